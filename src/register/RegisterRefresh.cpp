// The register shown again after a command, and the View menu's check marks.
#include "register/RegisterRefresh.h"

#include <windows.h>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "resources/resource.h"

// Brings the rows, scroll bar and menu checks back in line with the register.
void SetMenuCheck(int command, bool checked) {
  HMENU menu = GetMenu(g_hWnd);
  if (menu != nullptr) CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MarkViewItem(int command) {
  SetMenuCheck(command == CMD_VIEW_ALL ? CMD_VIEW_CURRENT : CMD_VIEW_ALL, false);
  SetMenuCheck(command, true);
}

void RefreshRegister(bool refocus) {
  if (!AccountIsOpen) return;
  g_Register.RecomputeBalances();
  int top = g_Register.topIndex();
  // A shrunken view pulls the top back to its last record: top 40 with 30 visible gives 29. An
  // empty view gives -1, which the next line raises to 0.
  if (top > g_Register.visibleCount() - 1) top = g_Register.visibleCount() - 1;
  g_Register.SetTopAtVisibleIndex(top < 0 ? 0 : top);
  g_Grid.RefillRows(g_Register.top());
  if (refocus) g_Grid.FocusCell(-1, -1);
  // Comes last because it reads the focus row and top index settled above.
  UpdateScrollBar();
}
