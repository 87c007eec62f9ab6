// Balancing against a statement: the question, the statement dialog (table 10) and the report.
#include "accounts/BalanceAccount.h"

#include <windows.h>

#include "data/TransactionList.h"
#include "data/OpenAccountState.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

// Takes the user through checking the register against a bank statement: a yes/no question, a
// dialog for the statement balance, then a report. BalanceAccount drives the steps and leaves the
// outcome in BalanceState and StatementDifference. The dialog edits a buffer on its caller's stack
// and ends with OK only once the text is accepted, so the caller parses it without a second check.
int BalanceState = BALANCE_DECLINED;
Amount StatementDifference = 0;

namespace {
struct StatementDialogData {
  StatementText text;
};

void Tell(HWND owner, const char* text) {
  ShowMessageBox(owner, text, BALANCE_TITLE, MB_OK | MB_ICONINFORMATION);
}

INT_PTR OnInitDialog(HWND dialog, LPARAM value) {
  PlaceDialog(dialog, DLG_BALANCE, 0, 0);
  KeepDialogData(dialog, value);
  StatementDialogData* data = DialogData<StatementDialogData>(dialog);
  if (data != nullptr) SetDlgItemTextA(dialog, IDC_ENTRY, data->text);
  return TRUE;
}

// OK keeps the dialog open until the text is a statement balance.
INT_PTR OnOk(HWND dialog) {
  StatementDialogData* data = DialogData<StatementDialogData>(dialog);
  if (data == nullptr) return EndWith(dialog, IDCANCEL);
  data->text[0] = '\0';
  GetDlgItemTextA(dialog, IDC_ENTRY, data->text, static_cast<int>(sizeof data->text));
  // Acceptance also strips commas in place, so "1,234.50" reaches ParseDecimal as "1234.50".
  if (AcceptStatementText(data->text)) return EndWith(dialog, IDOK);
  SetFocus(GetDlgItem(dialog, IDC_ENTRY));
  ShowMessageBox(dialog, STATEMENT_AMOUNT_MESSAGE, AMOUNT_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
  return TRUE;
}

INT_PTR OnCommand(HWND dialog, int id) {
  if (id == IDOK) return OnOk(dialog);
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  return TRUE;
}

INT_PTR CALLBACK StatementDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

// The statement balance typed by the user; false when the dialog was cancelled.
bool AskStatementBalance(Amount& statement) {
  StatementDialogData data;
  CopyText(data.text, STATEMENT_START_TEXT);
  const INT_PTR result =
      RunModalDialog(g_hWnd, DLG_BALANCE, StatementDialogProc, reinterpret_cast<LPARAM>(&data));
  if (result != IDOK) return false;
  statement = ParseDecimal(data.text);
  return true;
}
}  // namespace

void BalanceAccount() {
  BalanceState = BALANCE_ASKING;
  const int answer = ShowMessageBox(g_hWnd, BALANCE_QUESTION, BALANCE_TITLE, MB_YESNO | MB_ICONINFORMATION);
  BalanceState = answer == IDYES ? BALANCE_ENTERING : BALANCE_DECLINED;
  if (BalanceState == BALANCE_DECLINED) {
    Tell(g_hWnd, BALANCE_HELP_HINT);
    return;
  }
  // Reset only after a Yes: declining the question keeps the difference of an earlier run, while
  // cancelling the dialog leaves 0.
  StatementDifference = 0;
  Amount statement = 0;
  if (!AskStatementBalance(statement)) {
    BalanceState = BALANCE_DECLINED;
    return;
  }
  StatementDifference = BalanceDifference(statement, g_Register.openingBalance());
  // Comparing with exactly 0 works because BalanceDifference turns anything under 0.001 into 0:
  // 250.00 against 249.9995 balances, 250.00 against 249.99 does not.
  BalanceState = StatementDifference == 0 ? BALANCE_BALANCED : BALANCE_NOT_BALANCED;
  BalanceReport report;
  BuildBalanceReport(StatementDifference, report);
  Tell(g_hWnd, report);
}
