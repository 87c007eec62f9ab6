// Account Info: the Checking Account Info dialog (21) filled from AccountInfoFields 0 to 6 in
// the boxes 2320 to 2326, read back into them on OK and written to the account-info file.
#include "accounts/EditAccountInfo.h"

#include <string>
#include <vector>

#include "data/AccountBackups.h"
#include "data/OpenAccountState.h"
#include "data/AccountInfo.h"
#include "data/AccountInfoCore.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"
#include "framework/UserSeam.h"

namespace {

// Box of text i: Financial Institution, Address, Phone, Account #, Account Type, Interest Rate,
// Notes.
constexpr int INFO_BOXES[ACCOUNT_INFO_FIELD_COUNT] = {
    IDC_INFO_INSTITUTION,  IDC_INFO_ADDRESS,       IDC_INFO_PHONE, IDC_INFO_ACCOUNT_NUMBER,
    IDC_INFO_ACCOUNT_TYPE, IDC_INFO_INTEREST_RATE, IDC_INFO_NOTES,
};

struct AccountInfoDialog {
  std::string texts[ACCOUNT_INFO_FIELD_COUNT];
};

// The whole text, however long: a stored text longer than a box takes is kept as it is.
std::string BoxText(HWND dialog, int id) {
  HWND box = GetDlgItem(dialog, id);
  const int length = GetWindowTextLengthA(box);
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(box, text.data(), length + 1);
  return std::string(text.data(), read > 0 ? static_cast<std::size_t>(read) : 0);
}

void FillBoxes(HWND dialog, const AccountInfoDialog& info) {
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) {
    SendDlgItemMessageA(dialog, INFO_BOXES[i], EM_LIMITTEXT, ACCOUNT_INFO_BOX_CHARS, 0);
    SetDlgItemTextA(dialog, INFO_BOXES[i], info.texts[i].c_str());
  }
}

void ReadBoxes(HWND dialog, AccountInfoDialog& info) {
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) info.texts[i] = BoxText(dialog, INFO_BOXES[i]);
}

INT_PTR OnInfoInit(HWND dialog, LPARAM value) {
  PlaceDialog(dialog, DLG_ACCOUNT_INFO, 0, 0);
  KeepDialogData(dialog, value);
  FillBoxes(dialog, *reinterpret_cast<const AccountInfoDialog*>(value));
  return TRUE;
}

INT_PTR OnInfoCommand(HWND dialog, int id) {
  AccountInfoDialog* info = DialogData<AccountInfoDialog>(dialog);
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  if (id != IDOK || info == nullptr) return FALSE;
  ReadBoxes(dialog, *info);
  return EndWith(dialog, IDOK);
}

INT_PTR CALLBACK AccountInfoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnInfoInit(dialog, lParam);
    case WM_COMMAND: return OnInfoCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

}  // namespace

void EditAccountInfo() {
  if (!AccountIsOpen) return;
  AccountInfoDialog info;
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) info.texts[i] = AccountInfoFields[i];
  const INT_PTR answer =
      RunModalDialog(g_hWnd, DLG_ACCOUNT_INFO, AccountInfoDialogProc, reinterpret_cast<LPARAM>(&info));
  if (answer != IDOK) return;
  AccountInfoDialog before;
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) {
    before.texts[i] = AccountInfoFields[i];
    AccountInfoFields[i] = info.texts[i];
  }
  // Only the account-info file: the check before the command has saved the rows, and a save of
  // the account file now would also write the blank row the register may show to type in.
  BackUpBeforeFirstSave(CurrentAccountPath);
  AcctInfoCreditCard record;
  const bool saved = record.Save(CurrentAccountPath);
  SettleBackupAfterSave(saved);
  if (saved) return;
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) AccountInfoFields[i] = before.texts[i];
  ShowMessageBox(g_hWnd, ACCOUNT_INFO_NOT_SAVED_MESSAGE, ACCOUNT_INFO_NOT_SAVED_TITLE,
                 MB_OK | MB_ICONINFORMATION);
}
