// Rename Open Account: the Rename Account dialog (11), the header's new name, the window
// title and the account file written with it.
#include "accounts/RenameAccount.h"

#include <cstring>
#include <new>
#include <vector>

#include "data/AccountBackups.h"
#include "accounts/NewAccountDialogs.h"
#include "data/OpenAccountState.h"
#include "data/DataFile.h"
#include "data/FileHandle.h"
#include "base/BoundedText.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"
#include "framework/UserSeam.h"
#include "register/MainWindowShared.h"

namespace {

struct RenameDialog {
  NewAccountText oldName;
  NewAccountText newName;
};

INT_PTR OnRenameInit(HWND dialog, LPARAM value) {
  const RenameDialog* rename = reinterpret_cast<const RenameDialog*>(value);
  PlaceDialog(dialog, DLG_RENAME_ACCOUNT, 0, 0);
  KeepDialogData(dialog, value);
  SetDlgItemTextA(dialog, IDC_OLD_NAME, rename->oldName);
  SendDlgItemMessageA(dialog, IDC_NEW_NAME, EM_LIMITTEXT, ACCOUNT_NAME_CHARS, 0);
  return TRUE;  // the dialog manager focuses the new name's box
}

// OK keeps the dialog open until the new name is not empty, as the create dialog does.
INT_PTR OnRenameCommand(HWND dialog, int id) {
  RenameDialog* rename = DialogData<RenameDialog>(dialog);
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  if (id != IDOK || rename == nullptr) return FALSE;
  GetDlgItemTextA(dialog, IDC_NEW_NAME, rename->newName, static_cast<int>(sizeof rename->newName));
  if (rename->newName[0] != '\0') return EndWith(dialog, IDOK);
  SetFocus(GetDlgItem(dialog, IDC_NEW_NAME));
  ShowMessageBox(dialog, NAME_REQUIRED_MESSAGE, NAME_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
  return TRUE;
}

INT_PTR CALLBACK RenameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnRenameInit(dialog, lParam);
    case WM_COMMAND: return OnRenameCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

// The account file as it is on disk; false after the "Unable to open account" message when it
// cannot be read whole.
bool ReadSavedAccount(std::vector<unsigned char>& bytes) {
  FileHandle file(CreateFileA(CurrentAccountPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size = {};
  bool read = file.valid() && GetFileSizeEx(file.get(), &size) &&
              size.QuadPart >= static_cast<LONGLONG>(sizeof(ACCOUNTDATA)) && size.QuadPart <= MAXDWORD;
  if (read) {
    try {
      bytes.resize(static_cast<std::size_t>(size.QuadPart));
      DWORD done = 0;
      read = ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
             done == bytes.size();
    } catch (const std::bad_alloc&) { read = false; }
  }
  if (read) return true;
  char message[PATH_BUFFER_SIZE + 64];
  FormatText(message, UNABLE_TO_OPEN_FORMAT, CurrentAccountPath);
  ShowMessageBox(g_hWnd, message, FILE_READ_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
  return false;
}

// The saved account with the new header. No check runs before a rename, so the row being typed
// may be half in the register; only the header is written, over the rows as they were saved,
// and the row is saved as usual once it is done.
bool WriteRenamedAccount() {
  std::vector<unsigned char> bytes;
  if (!ReadSavedAccount(bytes)) return false;
  BackUpBeforeFirstSave(CurrentAccountPath);
  std::memcpy(bytes.data(), &OpenAccountHeader, sizeof OpenAccountHeader);
  bool written = g_DataFile.OpenFileForWriting(CurrentAccountPath) != 0;
  if (written) {
    g_DataFile.WriteBlock(bytes.data(), static_cast<uint32_t>(bytes.size()));
    written = g_DataFile.CloseFile();
  }
  SettleBackupAfterSave(written);
  return written;
}

void SetAccountName(const char* name) {
  std::memset(OpenAccountHeader.accountName, 0, sizeof OpenAccountHeader.accountName);
  CopyText(OpenAccountHeader.accountName, name);
  SetTitle(g_hWnd, true);
}

}  // namespace

void RenameOpenAccount() {
  if (!AccountIsOpen) return;
  RenameDialog rename = {};
  CopyPrefix(rename.oldName, OpenAccountHeader.accountName, ACCOUNT_NAME_CHARS);
  const INT_PTR answer =
      RunModalDialog(g_hWnd, DLG_RENAME_ACCOUNT, RenameDialogProc, reinterpret_cast<LPARAM>(&rename));
  if (answer != IDOK) return;
  ACCOUNTDATA previous = OpenAccountHeader;
  SetAccountName(rename.newName);
  if (WriteRenamedAccount()) return;
  // The save has told the user; the window and the file keep the old name.
  OpenAccountHeader = previous;
  SetTitle(g_hWnd, true);
}
