// UpdateScrollBar: the register scroll bar's range and position over the current view.
#include "accounts/OpenAccountState.h"
#include "data/TransactionList.h"
#include "ui/register/EditGrid.h"
#include "ui/register/MainWindowShared.h"
#include "ui/register/ScrollPosition.h"

void UpdateScrollBar() {
  const ScrollState state =
      ComputeScrollState(g_Register.visibleCount(), g_Grid.m_Focus, g_Register.topIndex());
  g_ScrollBarMaximum = state.maximum;
  SetScrollRange(g_hScrollBar, SB_CTL, 0, state.rangeEnd, FALSE);
  SetScrollPos(g_hScrollBar, SB_CTL, state.position, TRUE);
}
