// Saving the open account: the edited row settles into its place, then the account file and
// its account-info file are written whole.
#include "register/SaveAccount.h"

#include <windows.h>

#include "data/AccountBackups.h"
#include "data/OpenAccountState.h"
#include "register/UserAction.h"
#include "data/AccountFile.h"
#include "data/AccountInfo.h"
#include "data/DataFile.h"
#include "data/TransactionList.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

namespace {
constexpr char NO_OPEN_ACCOUNT_MESSAGE[] = "There is no open account to save.";
constexpr char FILE_ERROR_TITLE[] = "File Error";

TransactionNode* FocusRowNode() {
  const int row = g_Grid.m_Focus;
  return row >= 0 && row < GRID_ROWS ? nodeTable[row] : nullptr;
}
}  // namespace

void SaveAccount() {
  g_Register.SortEditedRow(FocusRowNode());
  RowsModified = false;
  if (!AccountIsOpen) {
    ShowMessageBox(g_hWnd, NO_OPEN_ACCOUNT_MESSAGE, FILE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Told once already in this action: the register keeps its changes for the next action.
  if (LastSaveFailed && SaveFailedInThisAction()) {
    RowsModified = true;
    return;
  }
  BackUpBeforeFirstSave(CurrentAccountPath);
  // A failed write has told the user and left the old file as it was. The register still holds
  // what the file lacks, so the next check, commit or exit saves again. A retry in an action
  // that has told of a failure already fails without a word: its caller asks what to do.
  ShowSaveFailures(!SaveFailureToldInThisAction());
  LastSaveFailed = !WriteAccountFile(CurrentAccountPath, OpenAccountHeader, g_Register);
  ShowSaveFailures(true);
  if (LastSaveFailed) {
    RowsModified = true;
    NoteFailedSave();
  }
  AcctInfoCreditCard info;
  info.Save(CurrentAccountPath);
  SettleBackupAfterSave(!LastSaveFailed);
}
