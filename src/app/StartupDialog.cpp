// The start-up dialog (7) with its two pictures, the Account dialog (12), and the loops that
// run them until an account is open or the user quits.
#include "app/StartupDialog.h"

#include "accounts/CreateAccount.h"
#include "framework/ModalDialogSupport.h"
#include "accounts/OpenAccount.h"
#include "data/OpenAccountState.h"
#include "accounts/StartupPassword.h"
#include "data/DataFile.h"
#include "data/Options.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "framework/DialogRunner.h"
#include "framework/UserSeam.h"
#include "framework/GdiGuards.h"
#include "register/RegisterControls.h"

namespace {

constexpr char NO_ACCOUNT_TO_OPEN_MESSAGE[] = "You need to create an account to open.";
constexpr char OPEN_EXISTING_TITLE[] = "Open Existing Account";
constexpr char MOST_RECENT_TITLE[] = "Most Recently Used Account";
constexpr char NOTHING_RECENT_MESSAGE[] =
    "You have not recently opened an account. \n"
    "After you open an account and then quit, you will \n"
    "be able to open your most recently used account.";

constexpr POINT INTRO_PICTURE_AT = {24, 16};
constexpr POINT BANNER_PICTURE_AT = {10, 178};

// Loaded for this paint only, copied unchanged (no stretching) and freed again.
void PaintPicture(HDC dc, const char* name, POINT at) {
  OwnedGdiObject<HBITMAP> bitmap(LoadBitmapA(g_hInstance, name));
  if (bitmap.get() == nullptr) return;
  BITMAP size = {};
  if (GetObjectA(bitmap.get(), sizeof size, &size) == 0) return;
  ScopedMemoryDC memory(dc);
  if (memory.get() == nullptr) return;
  SelectGuard selected(memory.get(), bitmap.get());
  BitBlt(dc, at.x, at.y, size.bmWidth, size.bmHeight, memory.get(), 0, 0, SRCCOPY);
}

INT_PTR OnStartupPaint(HWND dialog) {
  PaintScope paint(dialog);
  PaintPicture(paint.dc(), INTRO_BITMAP_NAME, INTRO_PICTURE_AT);
  PaintPicture(paint.dc(), BANNER_BITMAP_NAME, BANNER_PICTURE_AT);
  return TRUE;
}

// With no account yet, Enter must create one: opening one only says there is none to open.
int DefaultButton(int tableDefault, LPARAM existingAccounts) {
  return existingAccounts == 0 ? IDC_STARTUP_CREATE : tableDefault;
}

// The default button moved from the table's to button (Enter and the bold frame go with it).
void MakeDefault(HWND dialog, int tableDefault, int button) {
  if (button == tableDefault) return;
  SendDlgItemMessageA(dialog, tableDefault, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageA(dialog, DM_SETDEFID, static_cast<WPARAM>(button), 0);
  SendDlgItemMessageA(dialog, button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

INT_PTR OnChoiceInit(HWND dialog, int dialogNumber, int tableDefault, LPARAM existingAccounts) {
  PlaceDialog(dialog, dialogNumber, 0, 0);
  const int button = DefaultButton(tableDefault, existingAccounts);
  MakeDefault(dialog, tableDefault, button);
  SetFocus(GetDlgItem(dialog, button));
  return FALSE;  // the focus is set
}

// Every button ends the dialog with its own number; Escape and closing the box give Quit.
INT_PTR OnChoiceCommand(HWND dialog, int id) {
  switch (id) {
    case IDC_STARTUP_CREATE:
    case IDC_STARTUP_OPEN:
    case IDC_STARTUP_RECENT:
    case IDCANCEL: return EndWith(dialog, id);
    default: return FALSE;
  }
}

// The dialogs' init value is the number of account files that exist.
INT_PTR CALLBACK StartupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnChoiceInit(dialog, DLG_STARTUP, IDC_STARTUP_RECENT, lParam);
    case WM_COMMAND: return OnChoiceCommand(dialog, LOWORD(wParam));
    case WM_PAINT: return OnStartupPaint(dialog);
    default: return FALSE;
  }
}

INT_PTR CALLBACK AccountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnChoiceInit(dialog, DLG_ACCOUNT, IDC_STARTUP_OPEN, lParam);
    case WM_COMMAND: return OnChoiceCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

void Tell(const char* message, const char* title) {
  ShowMessageBox(g_hWnd, message, title, MB_OK | MB_ICONINFORMATION);
}

void Quit(HWND mainWindow) { SendMessageA(mainWindow, WM_COMMAND, CMD_QUIT, 0); }

// A result that is none of the buttons (the dialog could not be shown) ends the loop like Quit,
// so that a failing dialog cannot keep the loop turning.
INT_PTR ChoiceOrQuit(INT_PTR result) {
  switch (result) {
    case IDC_STARTUP_CREATE:
    case IDC_STARTUP_OPEN:
    case IDC_STARTUP_RECENT: return result;
    default: return IDCANCEL;
  }
}

void CreateNewAccount() {
  CopyText(CurrentAccountPath, NEW_MARKER);
  CreateAccount();
}

void OpenExistingAccount(int existingAccounts) {
  if (existingAccounts == 0) {
    Tell(NO_ACCOUNT_TO_OPEN_MESSAGE, OPEN_EXISTING_TITLE);
    return;
  }
  RequestedAccountPath[0] = '\0';
  OpenAccount();
}

void OpenMostRecentAccount(int existingAccounts) {
  if (existingAccounts == 0) {
    Tell(NO_ACCOUNT_TO_OPEN_MESSAGE, MOST_RECENT_TITLE);
    return;
  }
  CopyPrefix(RequestedAccountPath, g_Options.record.recentPath, sizeof g_Options.record.recentPath - 1);
  if (RequestedAccountPath[0] == '\0') {
    Tell(NOTHING_RECENT_MESSAGE, MOST_RECENT_TITLE);
    return;
  }
  OpenAccount();
}

}  // namespace

int CountExistingAccounts() {
  int count = 0;
  for (int slot = NEW_ACCOUNT_SLOT; slot < ACCOUNT_SLOT_COUNT; ++slot)
    if (AccountPathSlots[slot][0] != '\0' && g_DataFile.FileExists(AccountPathSlots[slot])) ++count;
  return count;
}

void RunStartupDialog(HWND mainWindow) {
  if (AccountIsOpen) return;
  CopyText(CurrentAccountPath, NEW_MARKER);
  const int existingAccounts = CountExistingAccounts();
  for (;;) {
    const INT_PTR choice =
        ChoiceOrQuit(RunModalDialog(mainWindow, DLG_STARTUP, StartupDialogProc, existingAccounts));
    // Made behind the dialog when it was idle; a choice taken before that makes them now.
    EnsureRegisterControls(mainWindow, g_hInstance);
    if (choice == IDCANCEL) {
      Quit(mainWindow);
      return;
    }
    const int password = CheckStartupPassword(mainWindow);
    if (password == PASSWORD_QUIT) {
      Quit(mainWindow);
      return;
    }
    if (password == PASSWORD_CANCELLED) continue;
    if (choice == IDC_STARTUP_OPEN) OpenExistingAccount(existingAccounts);
    if (choice == IDC_STARTUP_CREATE) CreateNewAccount();
    if (choice == IDC_STARTUP_RECENT) OpenMostRecentAccount(existingAccounts);
    if (AccountIsOpen) return;
  }
}

void RunAccountDialog(HWND mainWindow) {
  CopyText(CurrentAccountPath, NEW_MARKER);
  const int existingAccounts = CountExistingAccounts();
  for (;;) {
    const INT_PTR choice =
        ChoiceOrQuit(RunModalDialog(mainWindow, DLG_ACCOUNT, AccountDialogProc, existingAccounts));
    if (choice == IDCANCEL) {
      Quit(mainWindow);
      return;
    }
    if (choice == IDC_STARTUP_CREATE) CreateNewAccount();
    if (choice == IDC_STARTUP_OPEN) OpenExistingAccount(existingAccounts);
    if (AccountIsOpen) return;
  }
}
