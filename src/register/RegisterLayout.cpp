// Placement of the register's controls from the cell table.
#include "register/RegisterLayout.h"

// Works on a copy of the table entry, so the offset never accumulates.
CellRect ControlCell(int index, int xOffset) {
  CellRect cell;
  // The boxes are tested first: 133 would otherwise divide into row 19, column 0.
  if (index == OPENING_BALANCE_BOX_INDEX) {
    cell = CELL_TABLE[CELL_OPENING_BOX];
  } else if (index == ENDING_BALANCE_BOX_INDEX) {
    cell = CELL_TABLE[CELL_ENDING_BOX];
  } else {
    cell = CELL_TABLE[ColumnOfIndex(index)];
    // Index 15 is row 2, so y = 27 + 48 = 75.
    cell.y += ROW_STEP * RowOfIndex(index);
  }
  cell.x += xOffset;
  return cell;
}

CellRect ScrollBarCell(int xOffset) {
  CellRect cell = CELL_TABLE[CELL_SCROLL_BAR];
  cell.x += xOffset;
  return cell;
}
