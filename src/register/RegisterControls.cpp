// The register's child controls at their cells (see RegisterControls.h).
#include "register/RegisterControls.h"

#include "register/FieldProc.h"
#include "register/MainWindowShared.h"

namespace {
constexpr DWORD BASE_STYLE = WS_CHILD | WS_VISIBLE | WS_BORDER;

// Edit styles of the seven columns; the balance boxes are styled like the balance column. The
// typed columns scroll sideways so they take every character a record holds (four digits of a
// check number are wider than the Num cell in some fonts).
constexpr DWORD TYPED = ES_NOHIDESEL | ES_AUTOHSCROLL;
constexpr DWORD COLUMN_STYLES[GRID_COLUMNS] = {
    ES_CENTER | ES_UPPERCASE | TYPED,  // R
    ES_LEFT | TYPED,  // Date
    ES_RIGHT | TYPED,  // Num
    ES_LEFT | TYPED,  // Description
    ES_RIGHT | TYPED,  // Payment
    ES_RIGHT | TYPED,  // Deposit
    ES_RIGHT,  // Balance
};
constexpr DWORD BOX_STYLE = ES_RIGHT;

HWND CreateEdit(HWND parent, HINSTANCE instance, int index, DWORD style) {
  const CellRect cell = ControlCell(index, g_XOffset);
  return CreateWindowExA(0, "EDIT", "", BASE_STYLE | style, cell.x, cell.y, cell.width, cell.height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(FIRST_FIELD_ID + index)), instance,
                         nullptr);
}

void CreateRowFields(HWND parent, HINSTANCE instance) {
  for (int index = 0; index < ROW_FIELD_COUNT; ++index) {
    const int column = ColumnOfIndex(index);
    g_FieldHandles[index] = CreateEdit(parent, instance, index, COLUMN_STYLES[column]);
    if (column == CELL_R) SendMessageA(g_FieldHandles[index], EM_LIMITTEXT, 1, 0);
  }
}

void CreateBoxesAndScrollBar(HWND parent, HINSTANCE instance) {
  g_FieldHandles[OPENING_BALANCE_BOX_INDEX] =
      CreateEdit(parent, instance, OPENING_BALANCE_BOX_INDEX, BOX_STYLE);
  g_FieldHandles[ENDING_BALANCE_BOX_INDEX] =
      CreateEdit(parent, instance, ENDING_BALANCE_BOX_INDEX, BOX_STYLE);
  const CellRect cell = ScrollBarCell(g_XOffset);
  g_hScrollBar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, cell.x, cell.y,
                                 cell.width, cell.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), instance, nullptr);
  SetScrollRange(g_hScrollBar, SB_CTL, 0, 0, FALSE);
  SetScrollPos(g_hScrollBar, SB_CTL, 0, TRUE);
  g_ScrollBarMaximum = 0;
}

// The offset the controls stand at: a layout for the same offset moves nothing.
int g_PlacedOffset = 0;

bool g_ControlsCreated = false;

void MoveToCell(HWND control, const CellRect& cell) {
  MoveWindow(control, cell.x, cell.y, cell.width, cell.height, TRUE);
}
}  // namespace

void CreateRegisterControls(HWND parent, HINSTANCE instance) {
  g_ControlsCreated = true;
  g_PlacedOffset = g_XOffset;
  CreateRowFields(parent, instance);
  CreateBoxesAndScrollBar(parent, instance);
  for (int index = 0; index < EDIT_CONTROL_COUNT; ++index) { InstallFieldProc(g_FieldHandles[index], index); }
}

void LayoutMainWindow() {
  // Moving 135 controls is a good part of the start under Wine; most layouts change nothing.
  if (g_XOffset == g_PlacedOffset) return;
  g_PlacedOffset = g_XOffset;
  for (int index = 0; index < EDIT_CONTROL_COUNT; ++index) {
    if (g_FieldHandles[index] != nullptr) MoveToCell(g_FieldHandles[index], ControlCell(index, g_XOffset));
  }
  if (g_hScrollBar != nullptr) MoveToCell(g_hScrollBar, ScrollBarCell(g_XOffset));
}

void SetFieldFonts() {
  const WPARAM font = reinterpret_cast<WPARAM>(MainFontSet[MAIN_WINDOW_FONT_SLOT]);
  for (HWND control : g_FieldHandles) {
    if (control != nullptr) SendMessageA(control, WM_SETFONT, font, TRUE);
  }
}

void EnsureRegisterControls(HWND parent, HINSTANCE instance) {
  if (parent == nullptr || g_ControlsCreated) return;
  CreateRegisterControls(parent, instance);
  SetFieldFonts();
}
