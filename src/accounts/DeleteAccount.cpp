// Deleting an account: the list, the verification dialog (2) that deletes the account file
// and its account-info file, and what follows when the open account was the one deleted.
#include "accounts/DeleteAccount.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "accounts/ChooseAccount.h"
#include "framework/ModalDialogSupport.h"
#include "accounts/OpenAccount.h"
#include "data/OpenAccountState.h"
#include "data/AccountInfoCore.h"
#include "data/Options.h"
#include "framework/DialogRunner.h"

namespace {

struct DeleteVerification {
  const char* path;
};

// Failures are not reported: a file that stayed is listed again next time.
void DeleteAccountFiles(const char* path) {
  DeleteFileA(path);
  const std::string infoPath = InfoPathFor(path);
  if (!infoPath.empty()) DeleteFileA(infoPath.c_str());
}

INT_PTR OnVerifyInit(HWND dialog, LPARAM value) {
  PlaceDialog(dialog, DLG_DELETE_VERIFY, 0, 0);
  KeepDialogData(dialog, value);
  SetDlgItemTextA(dialog, IDC_DELETE_ACCOUNT_NAME, ChosenAccountName);
  SetDlgItemTextA(dialog, IDC_FILE_NAME, ChosenFileName);
  return TRUE;
}

INT_PTR OnVerifyCommand(HWND dialog, int id) {
  const DeleteVerification* verification = DialogData<DeleteVerification>(dialog);
  if (id == IDOK && verification != nullptr) {
    DeleteAccountFiles(verification->path);
    return EndWith(dialog, IDOK);
  }
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  return FALSE;
}

INT_PTR CALLBACK DeleteVerifyProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnVerifyInit(dialog, lParam);
    case WM_COMMAND: return OnVerifyCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

// The open account is gone: nothing may point at it any more.
void ForgetDeletedOpenAccount() {
  CloseAccount();
  std::memset(g_Options.record.recentPath, 0, sizeof g_Options.record.recentPath);
  RequestedAccountPath[0] = '\0';
}

}  // namespace

bool DeleteAccount() {
  char chosen[PATH_BUFFER_SIZE];
  if (!ChooseAccount(DELETE_ACCOUNT_PURPOSE, chosen)) return false;
  DeleteVerification verification = {chosen};
  if (RunModalDialog(g_hWnd, DLG_DELETE_VERIFY, DeleteVerifyProc, reinterpret_cast<LPARAM>(&verification)) !=
      IDOK)
    return false;
  if (std::strcmp(chosen, CurrentAccountPath) != 0) return false;
  ForgetDeletedOpenAccount();
  return true;
}
