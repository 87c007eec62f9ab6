// The command dispatch of the main window: one case per command, each calling one operation,
// with the checks that must pass first; the View and Date Format commands.
#include "app/MenuCommands.h"

#include "accessories/AboutBox.h"
#include "accessories/Calculator.h"
#include "accessories/HelpPage.h"
#include "accounts/BalanceAccount.h"
#include "accounts/CreateAccount.h"
#include "accounts/DeleteAccount.h"
#include "accounts/DeleteTransaction.h"
#include "accounts/EditAccountInfo.h"
#include "accounts/ExportAccount.h"
#include "accounts/ImportAccount.h"
#include "accounts/LastImport.h"
#include "accounts/NewTransaction.h"
#include "accounts/OpenAccount.h"
#include "data/OpenAccountState.h"
#include "accounts/PasswordCommands.h"
#include "accounts/PrintRegister.h"
#include "accounts/RenameAccount.h"
#include "register/UserAction.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "framework/UserSeam.h"
#include "register/CloseCheck.h"
#include "register/EditGrid.h"
#include "register/FindCommand.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "register/PreCommandChecks.h"
#include "register/RegisterRefresh.h"
#include "app/StartupDialog.h"
#include "values/DateEntry.h"

namespace {
constexpr char DELETE_QUESTION[] = "Are you sure?";
constexpr char DELETE_TITLE[] = "Delete Transaction";
constexpr int ROWS_ABOVE_EMPTY_ROW = 18;

bool Guarded() { return CheckForErrors(g_hWnd); }

void PostClose() { PostMessageA(g_hWnd, WM_CLOSE, 0, 0); }

// The last records of the view are shown with the 19th row empty; focusField -1 keeps the field.
void ShowLastRecordsOfView(int focusField) {
  if (!AccountIsOpen) return;
  g_Register.RecomputeBalances();
  const int visible = g_Register.visibleCount();
  g_Register.SetTopAtVisibleIndex(visible >= ROWS_ABOVE_EMPTY_ROW ? visible - ROWS_ABOVE_EMPTY_ROW : 0);
  g_Grid.RefillRows(g_Register.top());
  g_Grid.FocusCell(lastFilledRow, focusField);
  UpdateScrollBar();
}

// The empty row the grid adds to a view that shows no record (every row reconciled) belongs to
// that view alone: the view chosen next shows its own records, and gets such a row only when it
// has none either. The check before the command refuses it with anything typed in it, so nothing
// typed is lost.
void DropRowToTypeIn() {
  TransactionNode* last = g_Register.last();
  if (!IsRowToTypeIn(g_Register, last)) return;
  for (TransactionNode*& shown : nodeTable) {
    if (shown == last) shown = nullptr;
  }
  g_Register.Unlink(last);
}

void ChooseView(int command) {
  MarkViewItem(command);
  DropRowToTypeIn();
  g_Register.SetView(command == CMD_VIEW_ALL ? RegisterView::All : RegisterView::Current);
  ShowLastRecordsOfView(DATE_FLD);
}

// The dates are shown again in the new order; the options file gets it when the program ends.
void ChooseDateFormat(int command) {
  SetMenuCheck(CMD_DATE_FORMAT_FIRST + g_DateEntry.format(), false);
  g_DateEntry.SetDateFormat(command - CMD_DATE_FORMAT_FIRST);
  SetMenuCheck(CMD_DATE_FORMAT_FIRST + g_DateEntry.format(), true);
  ShowLastRecordsOfView(-1);
}

void AskAndDeleteTransaction() {
  const int answer = ShowMessageBox(g_hWnd, DELETE_QUESTION, DELETE_TITLE, MB_YESNO | MB_ICONQUESTION);
  if (answer == IDYES) DeleteTransaction();
  else g_Grid.FocusCell(-1, -1);
}

void InsertDate() {
  g_GridEvent = GridEvent{EVENT_INSERT_DATE, {0, 0, 0}, SUBTYPE_NONE, KEY_CODE_NONE, 0};
  g_Grid.ProcessEvent(&g_GridEvent);
}

void OpenHelpPage() {
  RefreshRegister(true);
  ShowHelpPage(g_hWnd);
}

void OpenChosenAccount() {
  RequestedAccountPath[0] = '\0';
  OpenAccount();
}

// Commands that need every check to pass and then show the register again.
void RunThenRefresh(void (*operation)()) {
  if (!Guarded()) return;
  operation();
  RefreshRegister(true);
}

// The account commands. When one is cancelled the check before it may have dropped the blank
// row the register showed: the rows are shown again, so there is always a row to type in.
void RunThenShowRows(void (*operation)()) {
  if (!Guarded()) return;
  operation();
  RefreshRegister(false);
}

void Calculator() { StartCalculator(g_hWnd); }

// When the open account was the one deleted, the Account dialog leads to another.
void DeleteAccountAndChooseAnother() {
  if (DeleteAccount()) RunAccountDialog(g_hWnd);
}

// With no account open (after an open that failed on a damaged file) there is no row to check,
// and deleting that file is what the user needs.
void DeleteChosenAccount() {
  if (!AccountIsOpen) {
    DeleteAccountAndChooseAnother();
    return;
  }
  if (!g_Grid.TailCheck()) return;
  RunThenShowRows(DeleteAccountAndChooseAnother);
}
}  // namespace

void PrepareMenu(HMENU menu) { UpdateUndoImportItem(menu); }

bool RunCommand(int id) {
  const UserAction action;
  switch (id) {
    case CMD_ABOUT: RunThenRefresh(ShowAboutBox); return true;
    case CMD_QUIT: PostClose(); return true;
    case CMD_CREATE_ACCOUNT: RunThenShowRows(CreateAccount); return true;
    case CMD_OPEN_ACCOUNT: RunThenShowRows(OpenChosenAccount); return true;
    case CMD_DELETE_ACCOUNT: DeleteChosenAccount(); return true;
    case CMD_NEW_TRANSACTION:
      if (CheckForErrorBeforeFind(g_hWnd)) NewTransaction();
      return true;
    case CMD_DELETE_TRANSACTION: AskAndDeleteTransaction(); return true;
    case CMD_BALANCE: RunThenRefresh(BalanceAccount); return true;
    case CMD_VIEW_ALL:
    case CMD_VIEW_CURRENT:
      if (Guarded()) ChooseView(id);
      return true;
    case CMD_HELP:
      if (Guarded()) OpenHelpPage();
      return true;
    case CMD_INSERT_DATE: InsertDate(); return true;
    case CMD_CALCULATOR: RunThenRefresh(Calculator); return true;
    case CMD_EXIT:
      if (!MayCloseOpenAccount(g_hWnd, CLOSE_ANYWAY_TITLE)) return true;
      PostClose();
      g_Grid.FocusCell(-1, -1);
      return true;
    case CMD_DATE_MMDDYY:
    case CMD_DATE_DDMMYY:
    case CMD_DATE_YYMMDD:
    case CMD_DATE_YYDDMM:
      if (g_Grid.DiscardBlankTail() && Guarded()) ChooseDateFormat(id);
      return true;
    case CMD_FIND:
      if (CheckForErrorBeforeFind(g_hWnd)) RunFindCommand();
      return true;
    case CMD_EXPORT_ACCOUNT: RunThenRefresh(ExportAccountData); return true;
    case CMD_IMPORT_ACCOUNT: RunThenRefresh(ImportAccountData); return true;
    case CMD_UNDO_IMPORT: RunThenRefresh(UndoLastImport); return true;
    case CMD_PRINT: RunThenRefresh(PrintRegister); return true;
    case CMD_RENAME_ACCOUNT: RenameOpenAccount(); return true;
    case CMD_CREATE_PASSWORD: RunThenShowRows(CreatePassword); return true;
    case CMD_CHANGE_PASSWORD: RunThenShowRows(ChangePassword); return true;
    case CMD_REMOVE_PASSWORD: RunThenShowRows(RemovePassword); return true;
    case CMD_ACCOUNT_INFO: RunThenRefresh(EditAccountInfo); return true;
    default: return false;
  }
}
