// The name, ending-balance and date dialogs of a new account: one procedure, three checks.
#include "accounts/NewAccountDialogs.h"

#include "framework/ModalDialogSupport.h"
#include "base/BoundedText.h"
#include "framework/DialogRunner.h"
#include "framework/UserSeam.h"
#include "values/Amount.h"
#include "values/DateEntry.h"
#include "values/DateError.h"

namespace {

constexpr std::size_t STATEMENT_DATE_CHARS = 8;

// What differs between the three dialogs that share EntryDialogProc. text points to the caller's
// buffer, which supplies the initial entry and receives what is read back.
struct EntryDialog {
  int dialogNumber;
  NewAccountText* text;
  std::size_t charsRead;  // also the most the box takes, so nothing typed goes unread
  const char* hint;  // replaces the hint line on opening, or null
  bool (*accept)(HWND dialog, char* text);
};

void FocusEntry(HWND dialog) { SetFocus(GetDlgItem(dialog, IDC_ENTRY)); }

// The focus moves first, so the entry has it again once the message box closes.
void Refuse(HWND dialog, const char* message, const char* title) {
  FocusEntry(dialog);
  ShowMessageBox(dialog, message, title, MB_OK | MB_ICONINFORMATION);
}

bool AcceptName(HWND dialog, char* text) {
  if (text[0] != '\0') return true;
  Refuse(dialog, NAME_REQUIRED_MESSAGE, NAME_ERROR_TITLE);
  return false;
}

// The range check runs only on text that passed the character check. Both get the caller's buffer
// itself, so a change they make to the text stays in it.
bool AcceptBalance(HWND dialog, char* text) {
  if (!SignedAmountHasBadChars(text) && !OpeningAmountOutOfRange(text)) return true;
  Refuse(dialog, OPENING_AMOUNT_MESSAGE, AMOUNT_ERROR_TITLE);
  return false;
}

bool AcceptDate(HWND dialog, char* text) {
  char parsed[NEW_ACCOUNT_TEXT_SIZE];
  CopyText(parsed, text);  // ParseDate overwrites the separators
  if (g_DateEntry.ParseDate(parsed)) return true;
  FocusEntry(dialog);
  ShowDateError(dialog, DATE_ERROR_STATEMENT);
  return false;
}

INT_PTR OnEntryInit(HWND dialog, LPARAM value) {
  const EntryDialog* entry = reinterpret_cast<const EntryDialog*>(value);
  PlaceDialog(dialog, entry->dialogNumber, 0, 0);
  // WM_COMMAND does not carry the entry's address, so it is kept with the dialog for
  // OnEntryCommand.
  KeepDialogData(dialog, value);
  // This limits typing only, not text set by the program; a longer initial entry is cut when it is
  // read back.
  SendDlgItemMessageA(dialog, IDC_ENTRY, EM_LIMITTEXT, entry->charsRead, 0);
  SetDlgItemTextA(dialog, IDC_ENTRY, *entry->text);
  if (entry->hint != nullptr) SetDlgItemTextA(dialog, IDC_LABEL_1, entry->hint);
  return TRUE;  // the dialog manager focuses the entry and selects its text
}

INT_PTR OnEntryCommand(HWND dialog, int id) {
  const EntryDialog* entry = DialogData<EntryDialog>(dialog);
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  // The data is null for a command that arrives before WM_INITDIALOG has stored it.
  if (id != IDOK || entry == nullptr) return FALSE;
  // The buffer size given makes the read stop after charsRead characters.
  GetDlgItemTextA(dialog, IDC_ENTRY, *entry->text, static_cast<int>(entry->charsRead + 1));
  // A refused entry leaves the dialog open but is already in the caller's buffer, and a later
  // Cancel does not restore the old text. Callers should use the text only after IDOK.
  if (entry->accept(dialog, *entry->text)) EndDialog(dialog, IDOK);
  return TRUE;
}

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled apart from the switch because the answer to a colour request is a brush, not TRUE or
  // FALSE.
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnEntryInit(dialog, lParam);
    case WM_COMMAND: return OnEntryCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

// The dialog gets the address of this by-value parameter, which stays alive because the modal run
// ends before the function returns.
INT_PTR RunEntryDialog(EntryDialog entry) {
  return RunModalDialog(g_hWnd, entry.dialogNumber, EntryDialogProc, reinterpret_cast<LPARAM>(&entry));
}

}  // namespace

INT_PTR AskAccountName(NewAccountText& text) {
  return RunEntryDialog({DLG_NEW_ACCOUNT_NAME, &text, ACCOUNT_NAME_CHARS, nullptr, AcceptName});
}

INT_PTR AskEndingBalance(NewAccountText& text) {
  return RunEntryDialog({DLG_NEW_ACCOUNT_BALANCE, &text, OPENING_AMOUNT_CHARS, nullptr, AcceptBalance});
}

INT_PTR AskStatementDate(NewAccountText& text) {
  return RunEntryDialog({DLG_NEW_ACCOUNT_DATE, &text, STATEMENT_DATE_CHARS, STATEMENT_DATE_HINT, AcceptDate});
}
