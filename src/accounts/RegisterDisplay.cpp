// The view switch and the balance message shared by creating and opening an account.
#include "accounts/RegisterDisplay.h"

#include <windows.h>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "resources/resource.h"
#include "framework/UserSeam.h"
#include "register/RegisterRefresh.h"
#include "framework/OwnerWindow.h"

void SelectCurrentView() {
  g_Register.SetView(RegisterView::Current);
  MarkViewItem(CMD_VIEW_CURRENT);
}

void ReportBalanceResult(int result) {
  const char* message = BalanceErrorMessage(result);
  if (message == nullptr) return;
  CloseFindDialog();
  ShowMessageBox(g_hWnd, message, BALANCE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}
