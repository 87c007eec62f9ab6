// New Transaction: the rows shown are committed and saved, then an empty row goes in above the
// focus row, with the focus on its date. It is sorted into place once it has a date.
#include "accounts/NewTransaction.h"

#include "register/SaveAccount.h"
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

void NewTransaction() {
  if (!AccountIsOpen) return;
  const int32_t row = g_Grid.m_Focus;
  if (row < 0 || row >= GRID_ROWS) return;
  EditRecord& focus = *g_Grid.editR[row];
  // A row without a valid date gets nothing above it; the check before the command said why.
  if (focus.DateStatus() != DATE_VALID) {
    g_Grid.RefillRows(g_Register.top());
    g_Grid.FocusCell(row, -1);
    return;
  }
  g_Grid.ValidateAll();
  if (RowsModified) SaveAccount();

  TransactionNode* below = nodeTable[row];
  if (below != nullptr && focus.CheckDate() == DATE_VALID) {
    TransactionNode* added = g_Register.InsertEmptyBefore(below);
    if (row == 0) g_Register.SetTop(added);
  }
  RowsModified = true;
  g_Grid.RefillRows(g_Register.top());
  g_Grid.FocusCell(row, DATE_FLD);
  UpdateScrollBar();
}
