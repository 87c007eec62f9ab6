// The start-up password check: the password dialog (15), the incorrect-password dialog (16)
// and the loop between them.
#include "accounts/StartupPassword.h"

#include "accounts/PasswordEntry.h"
#include "data/Options.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"

namespace {

struct PasswordDialogData {
  char typed[PASSWORD_CHARS + 1];  // the first 8 typed characters
};

INT_PTR OnPasswordInit(HWND dialog, LPARAM data) {
  PlaceDialog(dialog, DLG_PASSWORD, 0, 0);
  KeepDialogData(dialog, data);
  return TRUE;
}

INT_PTR OnPasswordCommand(HWND dialog, int id) {
  PasswordDialogData* data = DialogData<PasswordDialogData>(dialog);
  if (id == IDOK && data != nullptr) {
    // The buffer's size makes the read stop after 8 characters.
    GetDlgItemTextA(dialog, IDC_PASSWORD, data->typed, sizeof data->typed);
    return EndWith(dialog, IDOK);
  }
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  return FALSE;
}

INT_PTR CALLBACK PasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnPasswordInit(dialog, lParam);
    case WM_COMMAND: return OnPasswordCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

INT_PTR OnIncorrectInit(HWND dialog) {
  PlaceDialog(dialog, DLG_PASSWORD_INCORRECT, 0, 0);
  return TRUE;
}

// Retry and Quit end the dialog with their own numbers; Escape gives Quit.
INT_PTR OnIncorrectCommand(HWND dialog, int id) {
  if (id == IDC_RETRY || id == IDCANCEL) return EndWith(dialog, id);
  return FALSE;
}

INT_PTR CALLBACK IncorrectPasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnIncorrectInit(dialog);
    case WM_COMMAND: return OnIncorrectCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

}  // namespace

bool StartupPasswordIsSet() { return g_Options.record.password[0] != '\0'; }

int CheckStartupPassword(HWND mainWindow) {
  if (!StartupPasswordIsSet()) return PASSWORD_PASSED;
  for (;;) {
    PasswordDialogData data = {};
    const INT_PTR entered =
        RunModalDialog(mainWindow, DLG_PASSWORD, PasswordDialogProc, reinterpret_cast<LPARAM>(&data));
    if (entered != IDOK) return PASSWORD_CANCELLED;
    if (IsStoredPassword(data.typed)) return PASSWORD_PASSED;
    // Escape or a dialog that could not be shown counts as Quit: only Retry asks again.
    if (RunModalDialog(mainWindow, DLG_PASSWORD_INCORRECT, IncorrectPasswordDialogProc, 0) != IDC_RETRY)
      return PASSWORD_QUIT;
  }
}
