// The checks before a menu command and before the window closes: the row being edited is
// committed and, when rows were modified, every shown row is validated and the account saved.
#include "register/PreCommandChecks.h"

#include "register/SaveAccount.h"
#include "data/OpenAccountState.h"
#include "register/UserAction.h"
#include "data/TransactionList.h"
#include "base/Log.h"
#include "register/EditGrid.h"

bool CheckForErrors(HWND) {
  // With no account there is nothing to commit (and nothing to save).
  if (!AccountIsOpen) return true;
  // Dropping the blank row saves and so may the row check: a failing save is tried once.
  const UserAction action;
  if (!g_Grid.DiscardBlankTail()) return false;
  if (!g_Grid.CheckCurrentRow()) {
    LogMessage("CheckForErrors( hWnd )");
    return false;
  }
  // A save the row check has just tried and failed is not tried again at once: the user has
  // been told, and the next check or commit tries again.
  if (RowsModified && !LastSaveFailed) {
    if (!g_Grid.ValidateAll()) return false;
    SaveAccount();
  }
  return true;
}

bool CheckForErrorBeforeFind(HWND) {
  // A blank last row is kept: Find and New Transaction start from where the user is.
  if (!g_Grid.TailCheck()) return false;
  if (!g_Grid.CheckCurrentRow()) {
    LogMessage("CheckForErrorBeforeFind - CheckForErrors( hWnd )");
    return false;
  }
  if (!RowsModified || LastSaveFailed) return true;
  if (!g_Grid.ValidateAll()) return false;
  SaveAccount();
  g_Grid.RefillRows(g_Register.top());
  return true;
}
