// What the account operations' Win32 tests share: a stand-in main window with the register's
// controls and the program's menu, account slots in a scratch folder, a recorder of message
// boxes and a scripted user who answers the real modal dialogs through their procedures.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accounts/OpenAccount.h"
#include "data/OpenAccountState.h"
#include "data/Options.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "support/AccountFileBuilder.h"
#include "framework/DialogRunner.h"
#include "framework/DialogTables.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "register/RegisterControls.h"
#include "values/DateEntry.h"

namespace accounts_test {

using Bytes = std::vector<std::uint8_t>;
using fixture::Row;

// ---- message boxes ----

struct ShownMessage {
  HWND owner;
  std::string text;
  std::string title;
  UINT flags;
  int focusId;  // the control that had the keyboard focus when the box came up
};

// Boxes pile up here in the order they came. SetUp and OpenSlot empty the list, so after OpenSlot
// a test sees just what its own steps raised.
inline std::vector<ShownMessage> g_Messages;

// Stands in for the real message box through g_MessageBoxSeam. It returns at once with IDOK, so
// the calling code goes on as if the user had pressed OK.
inline int RecordMessageBox(HWND owner, const char* text, const char* title, UINT flags) {
  g_Messages.push_back({owner, text, title, flags, GetDlgCtrlID(GetFocus())});
  return IDOK;
}

// ---- the scripted user ----

using DialogAction = std::function<void(HWND dialog)>;

struct DialogVisit {
  int dialogNumber;
  std::vector<DialogAction> actions;  // one per turn; a refused OK leaves the dialog for the next
};

inline std::vector<DialogVisit> g_Script;  // the visits still to come
inline std::vector<int> g_DialogsShown;  // every dialog number the program asked for
inline DialogVisit g_CurrentVisit;
inline std::size_t g_NextAction = 0;

// An EnumThreadWindows callback: "#32770" is the window class Windows gives its dialog boxes. A
// dialog that exists but is not yet visible is passed over. FALSE ends the search at the first
// match, whose handle is left where found points.
inline BOOL CALLBACK FindShownDialog(HWND window, LPARAM found) {
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  if (std::strcmp(className, "#32770") == 0 && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The timer's callback, run by the message loop of the open modal dialog, which is how the script
// goes on while RunScriptedDialog waits inside that dialog. Each tick plays one action, so the
// dialog can handle its messages between two of them.
inline void CALLBACK PlayNextAction(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, reinterpret_cast<LPARAM>(&dialog));
  // No dialog is up yet: the action is not used up and the next tick tries again.
  if (dialog == nullptr) return;
  if (g_NextAction < g_CurrentVisit.actions.size()) {
    // The index moves on before the action runs, because an action may close the dialog or run a
    // message loop in which the timer ticks again. The same action is then not played twice.
    g_CurrentVisit.actions[g_NextAction++](dialog);
    return;
  }
  ADD_FAILURE() << "dialog " << g_CurrentVisit.dialogNumber << " is still open after its script";
  // Without this the modal loop would go on waiting for a user and the test run would hang.
  EndDialog(dialog, IDCANCEL);
}

// Replaces the modal dialog runner through g_ModalDialogSeam. It takes the next visit from
// g_Script, starts the timer that plays its actions and runs the real dialog procedure until the
// dialog closes. The result is the dialog's own, so the calling code takes its usual path.
inline INT_PTR RunScriptedDialog(HWND owner, int dialogNumber, DLGPROC proc, LPARAM value) {
  g_DialogsShown.push_back(dialogNumber);
  // Dialogs must come in the order of the Expect calls. One that does not match is never opened
  // and counts as cancelled. The visit at the front stays in the script, so TearDown reports it as
  // well unless a later dialog uses it up.
  if (g_Script.empty() || g_Script.front().dialogNumber != dialogNumber) {
    ADD_FAILURE() << "dialog " << dialogNumber << " was not expected here";
    return IDCANCEL;
  }
  g_CurrentVisit = g_Script.front();
  g_Script.erase(g_Script.begin());
  g_NextAction = 0;
  // A timer without a window gets its id from the system, so the returned value, not the 0 passed
  // in, is what KillTimer needs.
  const UINT_PTR timer = SetTimer(nullptr, 0, 1, PlayNextAction);
  const INT_PTR result = RunModalDialogDirect(owner, dialogNumber, proc, value);
  KillTimer(nullptr, timer);
  // A dialog that closes early fails the test too: with three actions scripted and the second one
  // closing it, the message reads "closed after 2 of its 3".
  if (g_NextAction < g_CurrentVisit.actions.size())
    ADD_FAILURE() << "dialog " << dialogNumber << " closed after " << g_NextAction << " of its "
                  << g_CurrentVisit.actions.size() << " scripted actions";
  return result;
}

// Queues one visit. Call it before the operation that opens the dialog, since the operation does
// not return until its modal dialogs are closed.
inline void Expect(int dialogNumber, std::vector<DialogAction> actions) {
  g_Script.push_back({dialogNumber, std::move(actions)});
}

inline std::string TextOf(HWND dialog, int id) {
  char text[1024] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Replaces the whole text of the entry. The text is captured by value because the action runs
// later, when the caller's string may be gone.
inline DialogAction Type(int id, std::string text) {
  return [id, text](HWND dialog) { SetDlgItemTextA(dialog, id, text.c_str()); };
}
// Sends the dialog the notification a pressed button would send. It goes straight to the dialog,
// so neither the focus nor a disabled button stops it.
inline DialogAction Click(int id) {
  return [id](HWND dialog) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  };
}
// Types text into the entry and presses OK.
inline std::vector<DialogAction> Enter(int id, std::string text) { return {Type(id, text), Click(IDOK)}; }
// LB_SETCURSEL does not make the list box notify its parent, so LBN_SELCHANGE is sent by hand,
// after the selection is in place for the handler to read.
inline DialogAction SelectListItem(int listId, int index) {
  return [listId, index](HWND dialog) {
    SendDlgItemMessageA(dialog, listId, LB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, listId)));
  };
}
// Sends the notification alone and selects nothing: put SelectListItem before it when a certain
// entry is meant.
inline DialogAction DoubleClickList(int listId) {
  return [listId](HWND dialog) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, listId)));
  };
}

// ---- files ----

inline Bytes ReadBytes(const std::string& path) {
  // A file that is missing or cannot be opened gives empty bytes, just as an empty file does; use
  // Exists to tell them apart.
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Keeps a file open with no sharing, as another program could, until it goes.
class FileHeldOpen {
 public:
  // Share mode 0 makes other attempts to open or delete the file fail while this object lives. The
  // file must exist already; check held() before relying on the block.
  explicit FileHeldOpen(const std::string& path)
      : m_File(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~FileHeldOpen() {
    if (held()) CloseHandle(m_File);
  }
  // A copy would close the same handle a second time.
  FileHeldOpen(const FileHeldOpen&) = delete;
  FileHeldOpen& operator=(const FileHeldOpen&) = delete;
  bool held() const { return m_File != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_File;
};

// ---- the environment ----

inline std::vector<int> g_MainCommands;  // WM_COMMAND ids that reached the stand-in main window

// A WM_COMMAND from a menu has lParam 0, one from a control carries the control's window handle.
// The first kind is recorded for the tests, the second is passed to g_Grid so that the register
// fields work as in the program.
inline LRESULT CALLBACK StandInMainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands only: the register fields notify their parent through WM_COMMAND too.
  if (message == WM_COMMAND && lParam == 0) g_MainCommands.push_back(LOWORD(wParam));
  if (message == WM_COMMAND && lParam != 0) g_Grid.OnFieldNotification(LOWORD(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

// Each test starts with no account open, empty options, no files, and its own slots.
class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    // The process id keeps test processes that run at the same time out of each other's files.
    folder_ = std::string(temp) + "tarvellan-accounts-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder_.c_str(), nullptr);
    // Files may be left from an earlier run that ended before its TearDown.
    RemoveFiles();
    std::memcpy(savedSlots_, AccountPathSlots, sizeof savedSlots_);
    for (int slot = 0; slot < ACCOUNT_SLOT_COUNT; ++slot)
      FormatText(AccountPathSlots[slot], "%s%s", folder_.c_str(), ACCOUNT_FILE_NAMES[slot]);
    savedOptions_ = g_Options.record;
    std::memset(&g_Options.record, 0, sizeof g_Options.record);
    MakeMainWindow();
    g_Messages.clear();
    g_Script.clear();
    g_DialogsShown.clear();
    g_MainCommands.clear();
    g_MessageBoxSeam = RecordMessageBox;
    g_ModalDialogSeam = RunScriptedDialog;
    g_DateEntry.SetDateFormat(0);
    ResetAccountState();
  }

  void TearDown() override {
    EXPECT_TRUE(g_Script.empty()) << g_Script.size() << " scripted dialogs were never shown";
    // Closes the account while the window and both seams are still in place, before anything it
    // may use is taken down.
    ResetAccountState();
    ResetMessageBoxSeam();
    ResetModalDialogSeam();
    // Destroys the child controls as well, so the fonts deleted below are no longer in use by
    // them.
    DestroyWindow(main_);
    std::memcpy(g_FieldHandles, savedFields_, sizeof savedFields_);
    g_hScrollBar = savedScrollBar_;
    g_hWnd = savedMain_;
    g_MainWindowRect = savedRect_;
    g_DialogBrush = savedBrush_;
    g_hInstance = savedInstance_;
    for (int i = 0; i < MAIN_FONT_COUNT; ++i) {
      DeleteObject(MainFontSet[i]);
      MainFontSet[i] = savedFonts_[i];
    }
    g_Options.record = savedOptions_;
    std::memcpy(AccountPathSlots, savedSlots_, sizeof savedSlots_);
    RemoveFiles();
    RemoveDirectoryA(folder_.c_str());
  }

  std::string Slot(int slot) const { return AccountPathSlots[slot]; }
  std::string InfoFile(const std::string& name) const { return folder_ + name; }
  void WriteAccount(int slot, const std::string& name, const std::vector<TransactionRecord>& rows = {}) {
    WriteBytes(Slot(slot), fixture::AccountFileBytes(name.c_str(), rows));
  }
  // Opens the account of a slot without a list, as the most recently used one is opened.
  void OpenSlot(int slot) {
    // OpenAccount takes no argument: the path has to be in RequestedAccountPath before the call.
    CopyText(RequestedAccountPath, AccountPathSlots[slot]);
    OpenAccount();
    // A failed ASSERT here leaves OpenSlot but not the test that called it, and the messages are
    // then kept.
    ASSERT_TRUE(AccountIsOpen);
    g_Messages.clear();
  }
  std::string Title() const {
    char title[128] = "";
    GetWindowTextA(main_, title, sizeof title);
    return title;
  }
  std::string Field(int row, int column) const {
    // The handles lie row by row, so the first cell of row 1 comes right after the last column of
    // row 0.
    char text[128] = "";
    GetWindowTextA(g_FieldHandles[row * GRID_COLUMNS + column], text, sizeof text);
    return text;
  }
  std::string Box(int id) const {
    // Takes a control id, not an index: FIRST_FIELD_ID + 3 reads handle 3.
    char text[128] = "";
    GetWindowTextA(g_FieldHandles[id - FIRST_FIELD_ID], text, sizeof text);
    return text;
  }
  bool MenuChecked(int id) const {
    return (GetMenuState(GetMenu(main_), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }

  HWND main_ = nullptr;
  std::string folder_;

 private:
  // Saves every global it is about to replace, then builds the window, fonts, tables and controls.
  // A global newly replaced here needs its own saved copy and a line in TearDown.
  void MakeMainWindow() {
    savedMain_ = g_hWnd;
    savedRect_ = g_MainWindowRect;
    savedBrush_ = g_DialogBrush;
    savedInstance_ = g_hInstance;
    std::memcpy(savedFields_, g_FieldHandles, sizeof savedFields_);
    savedScrollBar_ = g_hScrollBar;
    for (int i = 0; i < MAIN_FONT_COUNT; ++i) savedFonts_[i] = MainFontSet[i];
    g_hInstance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StandInMainProc;
    wc.hInstance = g_hInstance;
    wc.lpszClassName = "AccountsTestMain";
    RegisterClassA(&wc);  // an earlier test may have registered it
    main_ = CreateWindowExA(0, "AccountsTestMain", "Tarvellan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 40, 800,
                            600, nullptr, LoadMenuA(g_hInstance, "CheckMenu"), g_hInstance, nullptr);
    g_hWnd = main_;
    GetWindowRect(main_, &g_MainWindowRect);
    g_DialogBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // Negative heights ask for a character height rather than a cell height. The first three fonts
    // are bold; index 2 is bold Arial at -13, index 4 is MS Sans Serif at -12 with default weight.
    static const int heights[MAIN_FONT_COUNT] = {-11, -12, -13, -11, -12, -13};
    for (int i = 0; i < MAIN_FONT_COUNT; ++i)
      MainFontSet[i] = CreateFontA(heights[i], 0, 0, 0, i < 3 ? FW_BOLD : 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   i == 4 ? "MS Sans Serif" : "Arial");
    BuildDialogTables();
    CreateRegisterControls(main_, g_hInstance);
  }

  void ResetAccountState() {
    CloseAccount();
    CurrentAccountPath[0] = '\0';
    RequestedAccountPath[0] = '\0';
    RowsModified = false;
    std::memset(&OpenAccountHeader, 0, sizeof OpenAccountHeader);
  }

  void RemoveFiles() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
      // Skips "." and ".." along with real subfolders, which would keep RemoveDirectoryA from
      // removing the folder.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const std::string path = folder_ + found.cFileName;
        // DeleteFileA refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }

  char savedSlots_[ACCOUNT_SLOT_COUNT][PATH_BUFFER_SIZE];
  OptionsRecord savedOptions_;
  HWND savedMain_ = nullptr;
  RECT savedRect_ = {};
  HBRUSH savedBrush_ = nullptr;
  HINSTANCE savedInstance_ = nullptr;
  HWND savedFields_[EDIT_CONTROL_COUNT] = {};
  HWND savedScrollBar_ = nullptr;
  HFONT savedFonts_[MAIN_FONT_COUNT] = {};
};

}  // namespace accounts_test
