// UpdateScrollBar: the register scroll bar's range and position over the current view.
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/MainWindowShared.h"
#include "register/RegisterScrollBarCore.h"

namespace {
// The pixels the thumb covers along the bar, where the system puts it for the bar's range and
// position.
struct ThumbSpan {
  int top = 0;
  int bottom = 0;
  bool operator==(const ThumbSpan& other) const { return top == other.top && bottom == other.bottom; }
};

bool ReadThumb(ThumbSpan& span) {
  SCROLLBARINFO info = {};
  info.cbSize = sizeof info;
  if (!GetScrollBarInfo(g_hScrollBar, OBJID_CLIENT, &info)) return false;
  span.top = info.xyThumbTop;
  span.bottom = info.xyThumbBottom;
  return true;
}

// Under Wine setting the position redraws the whole bar at once (some 4 ms), even to the
// position it has, and even when the thumb stays on the same pixels, as it does for most moves
// of the focus in a long register. Such a position is set without a redraw, which would draw
// the same bar again; true when it was. While the thumb is dragged the bar draws it itself.
bool SetPositionUnseen(int position) {
  ThumbSpan before;
  if (GetCapture() == g_hScrollBar || !ReadThumb(before)) return false;
  SetScrollPos(g_hScrollBar, SB_CTL, position, FALSE);
  ThumbSpan after;
  if (ReadThumb(after) && after == before) return true;
  RedrawWindow(g_hScrollBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return true;
}
}  // namespace

void UpdateScrollBar() {
  const ScrollState state =
      ComputeScrollState(g_Register.visibleCount(), g_Grid.m_Focus, g_Register.topIndex());
  g_ScrollBarMaximum = state.maximum;
  if (g_hScrollBar != nullptr) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    if (GetScrollInfo(g_hScrollBar, SB_CTL, &info) && info.nMin == 0 && info.nMax == state.rangeEnd) {
      // Most keys move the focus within the page: a bar that shows the position already is left alone.
      if (info.nPos == state.position || SetPositionUnseen(state.position)) return;
    }
  }
  SetScrollRange(g_hScrollBar, SB_CTL, 0, state.rangeEnd, FALSE);
  SetScrollPos(g_hScrollBar, SB_CTL, state.position, TRUE);
}
