// The password dialogs with their procedure, the store of the start-up password and the
// rules the three password commands check typed passwords against.
#include "accounts/PasswordEntry.h"

#include <cstring>

#include "data/OpenAccountState.h"
#include "data/Options.h"
#include "base/BoundedText.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"
#include "framework/UserSeam.h"

namespace {

struct PasswordDialog {
  int dialogNumber;
  PasswordText* first;  // box 2300
  PasswordText* second;  // box 2301 of the Change Password dialog, or null
};

void LimitBox(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, PASSWORD_BOX_CHARS, 0); }

void ReadBox(HWND dialog, int id, PasswordText& text) {
  text[0] = '\0';
  GetDlgItemTextA(dialog, id, text, static_cast<int>(sizeof text));
}

INT_PTR OnPasswordInit(HWND dialog, LPARAM value) {
  const PasswordDialog* data = reinterpret_cast<const PasswordDialog*>(value);
  PlaceDialog(dialog, data->dialogNumber, 0, 0);
  KeepDialogData(dialog, value);
  LimitBox(dialog, IDC_PASSWORD);
  if (data->second != nullptr) LimitBox(dialog, IDC_NEW_PASSWORD);
  return TRUE;  // the dialog manager focuses the first box
}

INT_PTR OnPasswordCommand(HWND dialog, int id) {
  const PasswordDialog* data = DialogData<PasswordDialog>(dialog);
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  if (id != IDOK || data == nullptr) return FALSE;
  ReadBox(dialog, IDC_PASSWORD, *data->first);
  if (data->second != nullptr) ReadBox(dialog, IDC_NEW_PASSWORD, *data->second);
  return EndWith(dialog, IDOK);
}

INT_PTR CALLBACK PasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnPasswordInit(dialog, lParam);
    case WM_COMMAND: return OnPasswordCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

INT_PTR RunPasswordDialog(PasswordDialog dialog) {
  (*dialog.first)[0] = '\0';
  if (dialog.second != nullptr) (*dialog.second)[0] = '\0';
  return RunModalDialog(g_hWnd, dialog.dialogNumber, PasswordDialogProc, reinterpret_cast<LPARAM>(&dialog));
}

}  // namespace

INT_PTR AskPassword(int dialogNumber, PasswordText& typed) {
  return RunPasswordDialog({dialogNumber, &typed, nullptr});
}

INT_PTR AskOldAndNewPassword(PasswordText& oldTyped, PasswordText& newTyped) {
  return RunPasswordDialog({DLG_CHANGE_PASSWORD, &oldTyped, &newTyped});
}

bool PasswordLengthFits(const char* text) {
  const std::size_t length = std::strlen(text);
  return length >= 1 && length <= PASSWORD_CHARS;
}

bool IsStoredPassword(const char* text) {
  char stored[PASSWORD_CHARS + 1];
  CopyPrefix(stored, g_Options.record.password, PASSWORD_CHARS);  // never past the field
  return std::strcmp(stored, text) == 0;
}

bool StorePassword(const char* password) {
  char(&field)[PASSWORD_FIELD_SIZE] = g_Options.record.password;
  char previous[PASSWORD_FIELD_SIZE];
  std::memcpy(previous, field, sizeof field);
  std::memset(field, 0, sizeof field);
  CopyPrefix(field, password, PASSWORD_CHARS);
  // Written now, not at exit: a password set and then lost to a crash would leave the user
  // unprotected without knowing it, and one removed would come back and lock the user out.
  if (g_Options.SaveOptions(CurrentAccountPath)) return true;
  std::memcpy(field, previous, sizeof field);
  TellPasswordUser(PASSWORD_NOT_WRITTEN_MESSAGE, PASSWORD_ERROR_TITLE);
  return false;
}

void TellPasswordUser(const char* text, const char* title) {
  ShowMessageBox(g_hWnd, text, title, MB_OK | MB_ICONINFORMATION);
}
