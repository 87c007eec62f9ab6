// The account lists of Open Existing Account (dialog 1) and Delete Existing Account (dialog 3),
// built from the account slots in slot order, and the disk check made before opening.
#include "accounts/ChooseAccount.h"

#include <windows.h>

#include <cstring>

#include "framework/ModalDialogSupport.h"
#include "data/OpenAccountState.h"
#include "data/AccountFile.h"
#include "data/DataFile.h"
#include "data/FileHandle.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "framework/DialogRunner.h"
#include "framework/UserSeam.h"

namespace {

// Offers the stored accounts in a modal list and hands back the one picked. ChooseAccount fills an
// AccountChooser on its stack from the account slots, and the dialog procedure reaches the same
// object through the dialog's data to fill the list and record the choice. After OK the chosen
// path goes to the caller and the account and file names go to shared variables. With no readable
// account the dialog is never shown.
constexpr char NO_ACCOUNTS_MESSAGE[] = "There are no accounts to select. Create an account first.";
constexpr char NO_ACCOUNTS_TITLE[] = "No Accounts Found";
constexpr char DISK_NOT_READY_MESSAGE[] = "The disk is not ready.";
constexpr char DISK_ERROR_TITLE[] = "Disk Error";

struct AccountEntry {
  char name[ACCOUNT_NAME_SIZE];
  char path[PATH_BUFFER_SIZE];
  char fileName[CHOSEN_FILE_NAME_SIZE];
};

// One use of an account list: its entries in slot order and what the user chose.
class AccountChooser {
 public:
  explicit AccountChooser(const char* purpose) : m_Purpose(purpose) {}
  AccountChooser(const AccountChooser&) = delete;
  AccountChooser& operator=(const AccountChooser&) = delete;

  // Every slot from 1 on whose file exists and whose header can be read.
  void AddSlots() {
    for (int slot = NEW_ACCOUNT_SLOT; slot < ACCOUNT_SLOT_COUNT; ++slot) AddSlot(slot);
  }
  int DialogNumber() const {
    return std::strcmp(m_Purpose, OPEN_ACCOUNT_PURPOSE) == 0 ? DLG_OPEN_ACCOUNT : DLG_DELETE_ACCOUNT;
  }
  int count() const { return m_Count; }
  // The index is not checked: callers stay below count(), or pass chosen() - 1 after making sure
  // chosen() is not 0.
  const AccountEntry& entry(int index) const { return m_Entries[index]; }
  // The chosen entry, counted from 1 as the list shows them; 0 before a choice.
  int chosen() const { return m_Chosen; }
  // Takes the list's index counted from 0, so index 2 is stored as 3. An index out of range leaves
  // the earlier choice standing.
  void Choose(int index) {
    if (index >= 0 && index < m_Count) m_Chosen = index + 1;
  }

 private:
  void AddSlot(int slot) {
    const char* path = AccountPathSlots[slot];
    if (path[0] == '\0' || !g_DataFile.FileExists(path)) return;
    ACCOUNTDATA header;
    if (!ReadAccountHeader(path, header)) return;  // its message has been shown
    // The count grows only after the header has been read, so skipped slots leave no gaps. If
    // slots 1 and 3 are usable, they become entries 0 and 1. One pass over the slots adds at most
    // one entry each, which the array has room for.
    AccountEntry& entry = m_Entries[m_Count++];
    // A foreign header may hold no terminator inside the name's field.
    CopyPrefix(entry.name, header.accountName, ACCOUNT_NAME_SIZE - 1);
    CopyText(entry.path, path);
    // Indexed by slot, not by entry, because the two numbers part as soon as a slot is skipped.
    CopyText(entry.fileName, ACCOUNT_FILE_NAMES[slot]);
  }

  const char* m_Purpose;
  AccountEntry m_Entries[ACCOUNT_SLOT_COUNT] = {};
  int m_Count = 0;
  int m_Chosen = 0;
};

void ShowChosenFileName(HWND dialog, const AccountChooser& chooser) {
  if (chooser.chosen() == 0) return;
  SetDlgItemTextA(dialog, IDC_FILE_NAME, chooser.entry(chooser.chosen() - 1).fileName);
}

void TakeSelection(HWND dialog, AccountChooser& chooser) {
  const LRESULT selected = SendDlgItemMessageA(dialog, IDC_ACCOUNT_LIST, LB_GETCURSEL, 0, 0);
  // With nothing selected the previous choice stays, at first the entry 0 picked in OnListInit.
  if (selected != LB_ERR) chooser.Choose(static_cast<int>(selected));
  ShowChosenFileName(dialog, chooser);
}

INT_PTR OnListInit(HWND dialog, LPARAM value) {
  AccountChooser* chooser = reinterpret_cast<AccountChooser*>(value);
  PlaceDialog(dialog, chooser->DialogNumber(), 0, 0);
  KeepDialogData(dialog, value);
  HWND list = GetDlgItem(dialog, IDC_ACCOUNT_LIST);
  // The list position is later used directly as the entry index, so the list box must not sort:
  // LB_ADDSTRING would then place names in another order than m_Entries.
  for (int i = 0; i < chooser->count(); ++i)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(chooser->entry(i).name));
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the first entry has to be chosen here as well.
  chooser->Choose(0);
  ShowChosenFileName(dialog, *chooser);
  SetFocus(list);
  return FALSE;  // the focus is set
}

INT_PTR OnListCommand(HWND dialog, int id, int code) {
  AccountChooser* chooser = DialogData<AccountChooser>(dialog);
  if (chooser == nullptr) return FALSE;
  if (id == IDC_ACCOUNT_LIST && code == LBN_SELCHANGE) {
    TakeSelection(dialog, *chooser);
    return TRUE;
  }
  // A double-click acts as OK. The selection is read again so that the choice matches the list at
  // the moment of closing.
  if ((id == IDC_ACCOUNT_LIST && code == LBN_DBLCLK) || id == IDOK) {
    TakeSelection(dialog, *chooser);
    return EndWith(dialog, IDOK);
  }
  if (id == IDCANCEL) return EndWith(dialog, IDCANCEL);
  return FALSE;
}

INT_PTR CALLBACK AccountListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnListInit(dialog, lParam);
    case WM_COMMAND: return OnListCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default: return FALSE;
  }
}

}  // namespace

bool ChooseAccount(const char* purpose, char (&chosenPath)[PATH_BUFFER_SIZE]) {
  AccountChooser chooser(purpose);
  chooser.AddSlots();
  if (chooser.count() == 0) {
    ShowMessageBox(g_hWnd, NO_ACCOUNTS_MESSAGE, NO_ACCOUNTS_TITLE, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  const INT_PTR result =
      RunModalDialog(g_hWnd, chooser.DialogNumber(), AccountListProc, reinterpret_cast<LPARAM>(&chooser));
  if (result != IDOK || chooser.chosen() == 0) return false;
  const AccountEntry& entry = chooser.entry(chooser.chosen() - 1);
  CopyText(chosenPath, entry.path);
  // The shared names are written only after a confirmed choice, so cancelling leaves their earlier
  // values.
  CopyText(ChosenAccountName, entry.name);
  CopyText(ChosenFileName, entry.fileName);
  return true;
}

bool DiskIsReady() {
  WIN32_FIND_DATAA found;
  const SearchHandle search(FindFirstFileA("*.*", &found));
  if (!search.valid()) {
    ShowMessageBox(g_hWnd, DISK_NOT_READY_MESSAGE, DISK_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}
