// Opening an account into the register and the window, and closing it again.
#include "accounts/OpenAccount.h"

#include "accounts/LastImport.h"

#include <cstring>

#include "data/AccountBackups.h"
#include "accounts/ChooseAccount.h"
#include "data/OpenAccountState.h"
#include "accounts/RegisterDisplay.h"
#include "data/AccountFile.h"
#include "data/AccountInfo.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "register/CloseCheck.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

namespace {

// With 18 or more rows the last ones are on screen and the 19th grid row stays empty.
constexpr int ROWS_ABOVE_EMPTY_ROW = 18;

void ForgetShownNodes() {
  for (TransactionNode*& node : nodeTable) node = nullptr;
}

// Lets the user choose the file when none was requested; false when not. Either way the path of
// the open account is back in CurrentAccountPath: its register may still have to be saved.
bool ChooseFileToOpen(char (&chosen)[PATH_BUFFER_SIZE]) {
  CopyText(RequestedAccountPath, CurrentAccountPath);
  CurrentAccountPath[0] = '\0';
  const bool wasChosen = DiskIsReady() && ChooseAccount(OPEN_ACCOUNT_PURPOSE, chosen);
  CopyText(CurrentAccountPath, RequestedAccountPath);
  return wasChosen;
}

void ShowOpenedRegister() {
  SelectCurrentView();
  ReportBalanceResult(g_Register.RecomputeBalances());
  const int visible = g_Register.visibleCount();
  const int top = visible >= ROWS_ABOVE_EMPTY_ROW ? visible - ROWS_ABOVE_EMPTY_ROW : 0;
  SetTitle(g_hWnd, true);
  g_Register.SetTopAtVisibleIndex(top);
  ForgetShownNodes();
  g_Grid.RefillRows(g_Register.top());
  g_Grid.m_FocusField = DATE_FLD;
  g_Grid.FocusCell(lastFilledRow, -1);
}

}  // namespace

void OpenAccount() {
  if (std::strcmp(RequestedAccountPath, NEW_MARKER) == 0) return;
  CloseFindDialog();
  char next[PATH_BUFFER_SIZE];
  if (RequestedAccountPath[0] != '\0') {
    CopyText(next, RequestedAccountPath);
  } else if (!ChooseFileToOpen(next)) {
    return;
  }
  // Changes a failed save could not write are saved, or given up by the user, before the close.
  if (!MayCloseOpenAccount(g_hWnd, OPEN_ACCOUNT_TITLE)) return;
  CopyText(CurrentAccountPath, next);
  CloseAccount();
  // A failed read has shown its message; no account is open and the path stays for the options.
  if (!ReadAccountFile(CurrentAccountPath, OpenAccountHeader, g_Register)) return;
  StartBackupSession(CurrentAccountPath);
  ShowOpenedRegister();
  AccountIsOpen = true;
  UpdateScrollBar();
  AcctInfoCreditCard info;
  info.LoadSaved(CurrentAccountPath);
}

void CloseAccount() {
  EndBackupSession();
  ForgetLastImport();  // its rows were this account's
  g_Grid.ClearGrid();
  ForgetShownNodes();
  SetTitle(g_hWnd, false);
  g_Register.Clear();
  AccountIsOpen = false;
  LastSaveFailed = false;
  g_Register.SetVisibleCount(0);
  UpdateScrollBar();
}
