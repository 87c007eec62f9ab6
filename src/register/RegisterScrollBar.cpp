// UpdateScrollBar: the register scroll bar's range and position over the current view.
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/MainWindowShared.h"
#include "register/RegisterScrollBarCore.h"

namespace {
// Under Wine setting the position redraws the bar at once, even to the position it has: most
// keys move the focus within the page, so the bar is set only when it shows something else.
bool ShowsAlready(const ScrollState& state) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  if (!GetScrollInfo(g_hScrollBar, SB_CTL, &info)) return false;
  return info.nMin == 0 && info.nMax == state.rangeEnd && info.nPos == state.position;
}
}  // namespace

void UpdateScrollBar() {
  const ScrollState state =
      ComputeScrollState(g_Register.visibleCount(), g_Grid.m_Focus, g_Register.topIndex());
  g_ScrollBarMaximum = state.maximum;
  if (g_hScrollBar != nullptr && ShowsAlready(state)) return;
  SetScrollRange(g_hScrollBar, SB_CTL, 0, state.rangeEnd, FALSE);
  SetScrollPos(g_hScrollBar, SB_CTL, state.position, TRUE);
}
