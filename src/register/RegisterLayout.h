// The main window's fixed layout: control identifiers, the cell table of the register and the
// frame geometry, in client pixels before the horizontal offset is added. Windows-free.
#pragma once

constexpr int FIRST_FIELD_ID = 1130;  // row fields 1130..1262
constexpr int OPENING_BALANCE_BOX_ID = 1263;
constexpr int ENDING_BALANCE_BOX_ID = 1264;
constexpr int GRID_ROWS = 19;
constexpr int GRID_COLUMNS = 7;
constexpr int ROW_FIELD_COUNT = GRID_ROWS * GRID_COLUMNS;  // 133
constexpr int EDIT_CONTROL_COUNT = ROW_FIELD_COUNT + 2;  // the row fields and the two boxes
constexpr int OPENING_BALANCE_BOX_INDEX = OPENING_BALANCE_BOX_ID - FIRST_FIELD_ID;  // 133
constexpr int ENDING_BALANCE_BOX_INDEX = ENDING_BALANCE_BOX_ID - FIRST_FIELD_ID;  // 134

constexpr int ROW_STEP = 24;  // row r lies ROW_STEP * r below row 0
constexpr int BASE_WINDOW_WIDTH = 800;
constexpr int DEFAULT_WINDOW_HEIGHT = 600;  // with BASE_WINDOW_WIDTH, the default window size
constexpr int CONTENT_HEIGHT = 546;
constexpr int HEADER_TOP = 3;
constexpr int HEADER_BOTTOM = 27;
constexpr int HEADER_LINE_Y = 26;
constexpr int ROWS_LINE_Y = 484;
constexpr int LABEL_TOP = 505;
constexpr int LABEL_BOTTOM = 529;
constexpr int MIN_TRACK_BASE_WIDTH = 790;

struct CellRect {
  int x;
  int y;
  int width;
  int height;
};

// Entries of CELL_TABLE: the seven columns of row 0, the two boxes and the scroll bar.
enum CellEntry {
  CELL_R = 0,
  CELL_DATE = 1,
  CELL_NUM = 2,
  CELL_DESCRIPTION = 3,
  CELL_PAYMENT = 4,
  CELL_DEPOSIT = 5,
  CELL_BALANCE = 6,
  CELL_OPENING_BOX = 7,
  CELL_ENDING_BOX = 8,
  CELL_SCROLL_BAR = 9,
  CELL_COUNT = 10
};

// Neighbouring columns overlap by one pixel so that their borders coincide.
constexpr CellRect CELL_TABLE[CELL_COUNT] = {
    {3, 27, 22, 22},   {24, 27, 67, 22},  {90, 27, 39, 22},   {128, 27, 385, 22}, {512, 27, 81, 22},
    {592, 27, 81, 22}, {672, 27, 91, 22}, {125, 507, 92, 20}, {550, 507, 92, 20}, {764, 27, 23, 457},
};

// A field's index is its identifier - FIRST_FIELD_ID: 0..132 the rows, 133 and 134 the boxes.
constexpr int FieldIdOf(int row, int column) { return FIRST_FIELD_ID + GRID_COLUMNS * row + column; }
constexpr int RowOfIndex(int index) { return index / GRID_COLUMNS; }  // 19 for the boxes
constexpr int ColumnOfIndex(int index) { return index % GRID_COLUMNS; }
constexpr bool IsBalanceIndex(int index) {
  return RowOfIndex(index) >= GRID_ROWS || ColumnOfIndex(index) == CELL_BALANCE;
}

// The client rectangle of edit control index 0..134, and of the scroll bar, with the horizontal
// offset added.
CellRect ControlCell(int index, int xOffset);
CellRect ScrollBarCell(int xOffset);

// 800 less the two sizing frames.
constexpr int ContentWidth(int frameWidth) { return BASE_WINDOW_WIDTH - 2 * frameWidth; }
// The offset that centres the content on a screen; integer division.
constexpr int CenteringOffset(int screenWidth, int contentWidth) { return (screenWidth - contentWidth) / 2; }
