// The register scroll bar: its arrows and page areas act as the keys of the focused field; a
// released thumb moves the window over the view.
#include <windows.h>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

namespace {
constexpr int32_t ROWS_BEFORE_SCROLLING = 17;

// The register field that has the keyboard focus; the grid's focus cell when none has it (the
// scroll bar may have taken the focus with the click).
int32_t FocusedFieldIndex(const EditGrid& grid) {
  HWND focus = GetFocus();
  for (int32_t index = 0; index < ROW_FIELD_COUNT; ++index) {
    if (focus != nullptr && g_FieldHandles[index] == focus) return index;
  }
  return GRID_COLUMNS * grid.m_Focus + grid.m_FocusField;
}

void SendKey(EditGrid& grid, int32_t keyCode) {
  g_GridEvent = MakeKeyEvent(keyCode, FocusedFieldIndex(grid));
  grid.ProcessEvent(&g_GridEvent);
}

// WM_VSCROLL carries the thumb's position in 16 bits, which cuts off the records past 65,535 of a
// long view; the scroll bar's own tracking position has all 32. A thumb message that no drag
// made (its tracking position differs in the low 16 bits) keeps the position it carries.
int32_t ThumbPosition(int32_t position16) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  if (g_hScrollBar == nullptr || !GetScrollInfo(g_hScrollBar, SB_CTL, &info)) return position16;
  return (info.nTrackPos & 0xFFFF) == (position16 & 0xFFFF) ? info.nTrackPos : position16;
}

void OnThumbReleased(EditGrid& grid, int32_t position) {
  g_GridEvent = GridEvent{EVENT_MOUSE, {0, 0, 0}, SUBTYPE_THUMB, KEY_CODE_NONE, position};
  if (grid.ProcessEvent(&g_GridEvent) == 0) return;
  int32_t target = position;
  if (position > ROWS_BEFORE_SCROLLING || g_Register.visibleCount() > ROWS_BEFORE_SCROLLING) {
    g_Register.RecomputeBalances();
    int32_t top = position;
    if (top > g_Register.visibleCount() - 1) top = g_Register.visibleCount() - 1;
    if (top < 0) top = 0;
    g_Register.SetTopAtVisibleIndex(top);
    grid.RefillRows(g_Register.top());
    target = 0;
  }
  grid.FocusCell(target, DATE_FLD);
  g_GridEvent.subType = SUBTYPE_NONE;  // the follow-up only updates the scroll bar
  grid.ProcessEvent(&g_GridEvent);
}
}  // namespace

void EditGrid::HandleScrollBar(int32_t request, int32_t position) {
  if (!AccountIsOpen) return;
  switch (request) {
    case SB_LINEUP: SendKey(*this, KEY_CODE_UP); break;
    case SB_LINEDOWN: SendKey(*this, KEY_CODE_DOWN); break;
    case SB_PAGEUP: SendKey(*this, KEY_CODE_PAGE_UP); break;
    case SB_PAGEDOWN: SendKey(*this, KEY_CODE_PAGE_DOWN); break;
    case SB_THUMBPOSITION: OnThumbReleased(*this, ThumbPosition(position)); break;
    default: break;
  }
}
