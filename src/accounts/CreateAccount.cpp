// Creating an account: a free slot, the three dialogs, then the new file with its
// "OPENING BALANCE" row, opened in the Current view.
#include "accounts/CreateAccount.h"

#include <windows.h>

#include "accounts/NewAccountDialogs.h"
#include "accounts/NewAccountRecords.h"
#include "accounts/OpenAccount.h"
#include "register/SaveAccount.h"
#include "data/OpenAccountState.h"
#include "accounts/RegisterDisplay.h"
#include "data/AccountFile.h"
#include "data/AccountInfo.h"
#include "data/DataFile.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "framework/UserSeam.h"
#include "register/CloseCheck.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "values/DateEntry.h"
#include "values/Numbers.h"

namespace {

constexpr char ALL_SLOTS_TAKEN_MESSAGE[] =
    "Every account slot is in use. Delete an account to create a new one.";
constexpr char OUTSTANDING_TRANSACTIONS_MESSAGE[] =
    "You will now need to enter any outstanding transactions\n"
    "that are not shown on your last statement for this checking account.";

struct NewAccountAnswers {
  NewAccountText name;
  NewAccountText amount;
  NewAccountText date;
};

void Tell(const char* message) {
  ShowMessageBox(g_hWnd, message, CREATE_ACCOUNT_TITLE, MB_OK | MB_ICONINFORMATION);
}

// The three dialogs in order; false as soon as one is not answered with OK.
bool AskStatement(NewAccountAnswers& answers) {
  answers.name[0] = '\0';
  if (AskAccountName(answers.name) != IDOK) return false;
  CopyText(answers.amount, "0.00");
  if (AskEndingBalance(answers.amount) != IDOK) return false;
  char today[DATE_KEY_SIZE];
  TodayKey(today);
  CopyText(answers.date, g_DateEntry.DateKeyToText(today));
  return AskStatementDate(answers.date) == IDOK;
}

// When memory runs out the account stays open without its first row rather than fail on it.
void WriteFirstRow() {
  TransactionNode* first = g_Register.AppendEmpty();
  if (first == nullptr) return;
  FillOpeningBalanceRow(OpenAccountHeader, *first->record);
  g_Register.NoteRecordChanged();
}

// The All view at its top while the first row is shown and saved.
void ShowAllFromTheTop() {
  g_Register.SetView(RegisterView::All);
  g_Register.SetTopAtVisibleIndex(0);
  ReportBalanceResult(g_Register.RecomputeBalances());
  g_Grid.RefillRows(g_Register.top());
  g_Grid.m_FocusField = DATE_FLD;
  g_Grid.FocusCell(lastFilledRow, -1);
}

// The Current view: the reconciled first row is hidden, so the grid shows one empty row.
void ShowCurrentView() {
  SelectCurrentView();
  g_Register.SetTopAtVisibleIndex(g_Register.topIndex());
  g_Grid.RefillRows(g_Register.top());
  g_Grid.FocusCell(lastFilledRow, -1);
}

// Changes a failed save could not write are saved, or given up by the user, before the open
// account is closed for the new one; saved under the open account's path, not the new one's.
// False (the open account's path back in place) when the user keeps the account open.
bool MayCloseAccountFor(const char* openPath) {
  char newPath[PATH_BUFFER_SIZE];
  CopyText(newPath, CurrentAccountPath);
  CopyText(CurrentAccountPath, openPath);
  if (!MayCloseOpenAccount(g_hWnd, CREATE_ACCOUNT_TITLE)) return false;
  CopyText(CurrentAccountPath, newPath);
  return true;
}

}  // namespace

bool FindFreeAccountSlot() {
  for (int slot = NEW_ACCOUNT_SLOT; slot < ACCOUNT_SLOT_COUNT; ++slot) {
    if (slot == SAMPLE_SLOT || AccountPathSlots[slot][0] == '\0') continue;
    if (g_DataFile.FileExists(AccountPathSlots[slot])) continue;
    CopyText(CurrentAccountPath, AccountPathSlots[slot]);
    return true;
  }
  return false;
}

void CreateAccount() {
  CloseFindDialog();
  char previousPath[PATH_BUFFER_SIZE];
  CopyText(previousPath, CurrentAccountPath);
  CurrentAccountPath[0] = '\0';
  if (!FindFreeAccountSlot()) {
    CopyText(CurrentAccountPath, previousPath);
    Tell(ALL_SLOTS_TAKEN_MESSAGE);
    return;
  }
  NewAccountAnswers answers;
  if (!AskStatement(answers)) {
    CopyText(CurrentAccountPath, previousPath);
    return;
  }
  // Copied at once: the date object holds the statement date only until the next parse.
  char statementKey[DATE_KEY_SIZE];
  CopyText(statementKey, g_DateEntry.key());
  const StatementFacts statement = {answers.name, ParseDecimal(answers.amount), statementKey,
                                    static_cast<uint16_t>(g_DateEntry.year()),
                                    static_cast<uint16_t>(g_DateEntry.dayOfYear())};
  if (!MayCloseAccountFor(previousPath)) return;
  CloseAccount();
  OpenAccountHeader = BuildNewAccountHeader(statement);
  SetTitle(g_hWnd, true);
  WriteNewAccountFile(CurrentAccountPath, OpenAccountHeader);
  AccountIsOpen = true;
  Tell(OUTSTANDING_TRANSACTIONS_MESSAGE);
  WriteFirstRow();
  ShowAllFromTheTop();
  AcctInfoCreditCard info;
  info.LoadSaved(CurrentAccountPath);
  SaveAccount();
  ShowCurrentView();
  UpdateScrollBar();
}
