// The command dispatch of the main window: one case per command, each calling one operation,
// with the checks that must pass first; the View and Date Format commands and their check marks.
#include "ui/register/MenuCommands.h"

#include "accessories/AboutBox.h"
#include "accessories/HelpPage.h"
#include "accounts/BalanceAccount.h"
#include "accounts/CreateAccount.h"
#include "accounts/DeleteAccount.h"
#include "accounts/DeleteTransaction.h"
#include "accounts/EditAccountInfo.h"
#include "accounts/ExportAccount.h"
#include "accounts/NewTransaction.h"
#include "accounts/OpenAccount.h"
#include "accounts/OpenAccountState.h"
#include "accounts/PasswordCommands.h"
#include "accounts/PrintRegister.h"
#include "accounts/RenameAccount.h"
#include "accounts/UserAction.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "resources/resource.h"
#include "shell/BoundedText.h"
#include "ui/framework/UserSeam.h"
#include "ui/register/CloseCheck.h"
#include "ui/register/EditGrid.h"
#include "ui/register/FindCommand.h"
#include "ui/register/GridState.h"
#include "ui/register/MainWindowShared.h"
#include "ui/register/PreCommandChecks.h"
#include "values/DateEntry.h"

namespace {
constexpr char CALCULATOR_COMMAND[] = "calc";
constexpr char CALCULATOR_FAILED_MESSAGE[] = "Unable to load calc.exe.";
constexpr char CALCULATOR_FAILED_TITLE[] = "Error";
constexpr char DELETE_QUESTION[] = "Are you sure?";
constexpr char DELETE_TITLE[] = "Delete Transaction";
constexpr int ROWS_ABOVE_EMPTY_ROW = 18;

bool StartProcess(const char* commandLine) {
  char command[64];
  if (!CopyText(command, commandLine)) return false;
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // The calculator runs on its own; nothing waits for it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Guarded() { return CheckForErrors(g_hWnd); }

void PostClose() { PostMessageA(g_hWnd, WM_CLOSE, 0, 0); }

void SetMenuCheck(int command, bool checked) {
  HMENU menu = GetMenu(g_hWnd);
  if (menu != nullptr) CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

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

// With no account open (after an open that failed on a damaged file) there is no row to check,
// and deleting that file is what the user needs.
void DeleteChosenAccount() {
  if (!AccountIsOpen) {
    DeleteAccount();
    return;
  }
  if (g_Grid.TailCheck()) RunThenShowRows(DeleteAccount);
}
}  // namespace

ProcessStartSeam g_ProcessStartSeam = StartProcess;

void ResetProcessStartSeam() { g_ProcessStartSeam = StartProcess; }

void MarkViewItem(int command) {
  SetMenuCheck(command == CMD_VIEW_ALL ? CMD_VIEW_CURRENT : CMD_VIEW_ALL, false);
  SetMenuCheck(command, true);
}

void RefreshRegister(bool refocus) {
  if (!AccountIsOpen) return;
  g_Register.RecomputeBalances();
  int top = g_Register.topIndex();
  if (top > g_Register.visibleCount() - 1) top = g_Register.visibleCount() - 1;
  g_Register.SetTopAtVisibleIndex(top < 0 ? 0 : top);
  g_Grid.RefillRows(g_Register.top());
  if (refocus) g_Grid.FocusCell(-1, -1);
  UpdateScrollBar();
}

void StartCalculator(HWND owner) {
  if (g_ProcessStartSeam(CALCULATOR_COMMAND)) return;
  ShowMessageBox(owner, CALCULATOR_FAILED_MESSAGE, CALCULATOR_FAILED_TITLE, MB_OK | MB_ICONINFORMATION);
}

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
    case CMD_PRINT: RunThenRefresh(PrintRegister); return true;
    case CMD_RENAME_ACCOUNT: RenameOpenAccount(); return true;
    case CMD_CREATE_PASSWORD: RunThenShowRows(CreatePassword); return true;
    case CMD_CHANGE_PASSWORD: RunThenShowRows(ChangePassword); return true;
    case CMD_REMOVE_PASSWORD: RunThenShowRows(RemovePassword); return true;
    case CMD_ACCOUNT_INFO: RunThenRefresh(EditAccountInfo); return true;
    default: return false;
  }
}
