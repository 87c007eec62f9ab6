// Delete Transaction: the focus row's record is unlinked from the register, the rows are shown
// again with the focus on the row above, and the account is saved at once.
#include "accounts/DeleteTransaction.h"

#include <windows.h>

#include "register/SaveAccount.h"
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

namespace {
// Deleting the record in the top row: the top moves to a record the view still shows.
void UnlinkTopRow(TransactionNode* node) {
  TransactionList& list = g_Register;
  if (node == list.first()) {
    list.Unlink(node);  // its successor becomes first and top
    list.SetTop(list.first());
  } else if (node == list.last()) {
    // The record before becomes the top, one place up in the view.
    list.Unlink(node);
    list.RecomputeBalances();
    const int topIndex = list.topIndex() > 0 ? list.topIndex() - 1 : 0;
    list.SetTopAtVisibleIndex(topIndex);
  } else {
    TransactionNode* next = nodeTable[1];
    list.Unlink(node);
    list.SetTop(next != nullptr ? next : list.top());
  }
}
}  // namespace

void DeleteTransaction() {
  if (!AccountIsOpen) return;
  const int32_t row = g_Grid.m_Focus;
  if (row < 0 || row >= GRID_ROWS) return;
  TransactionNode* node = nodeTable[row];
  if (node == nullptr) return;

  if (row == 0) {
    // The rule looks at the whole list: hidden reconciled rows count.
    if (g_Register.first() == g_Register.last()) {
      ShowMessageBox(g_hWnd, LAST_TRANSACTION_MESSAGE, DELETE_TRANSACTION_TITLE, MB_OK | MB_ICONINFORMATION);
      return;
    }
    UnlinkTopRow(node);
  } else {
    g_Register.Unlink(node);
  }

  for (auto& entry : nodeTable) entry = nullptr;
  g_Grid.RefillRows(g_Register.top());
  g_Grid.FocusCell(row - 1, DATE_FLD);
  SaveAccount();
  UpdateScrollBar();
}
