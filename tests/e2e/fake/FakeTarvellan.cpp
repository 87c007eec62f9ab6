// A small stand-in for Tarvellan.exe that the driver's own tests drive: the same window class,
// menu, accelerators, kinds of controls, dialogs, message boxes and files, with none of the
// program's logic. What it received shows in its status line (FAKE_STATUS_ID).
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FakeIds.h"
#include "resources/resource.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"

namespace {

constexpr int FIELD_COUNT = 14;  // two rows of seven
// Both tables are indexed by column, i % 7, so they must keep seven entries each. Field 9 is row
// 1, column 2: x 90, width 39, y 27 + 24 = 51.
constexpr int CELL_X[7] = {3, 24, 90, 128, 512, 592, 672};
constexpr int CELL_W[7] = {22, 67, 39, 385, 81, 81, 91};

HINSTANCE g_instance;
HWND g_main;
HWND g_scrollBar;
int g_exitCode;
// Set at the first WM_PAINT so that the start-up loop runs once per process.
bool g_painted;

// The format may use one or two %d; b is simply ignored when there is one. Text past 127
// characters is cut off.
void SetStatus(const char* format, int a, int b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  SetDlgItemTextA(g_main, FAKE_STATUS_ID, text);
}

// Returns the path without a trailing backslash, so callers can append "\\name" even to a drive
// root; empty when the lookup fails. The shell allocates the item list, and it has to be freed
// here.
std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  LPITEMIDLIST list = nullptr;
  if (SHGetSpecialFolderLocation(nullptr, csidl, &list) == S_OK) {
    SHGetPathFromIDListA(list, path);
    CoTaskMemFree(list);
  }
  std::string folder = path;
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

// Writes the bytes into <special folder>\QuenmarkGames\Tarvellan\<name>.
void WriteDataFile(int csidl, const char* name, const char* bytes, DWORD size) {
  std::string folder = SpecialFolder(csidl) + "\\QuenmarkGames";
  // CreateDirectoryA makes only the last level of a path, hence one call per folder, parent first.
  // Its result is ignored because the folder usually exists after an earlier run.
  CreateDirectoryA(folder.c_str(), nullptr);
  folder += "\\Tarvellan";
  CreateDirectoryA(folder.c_str(), nullptr);
  HANDLE file = CreateFileA((folder + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes, size, &written, nullptr);
  CloseHandle(file);
}

// A dialog template in memory: the header, then each control, every item DWORD-aligned.
class Template {
 public:
  // Position stays 0,0 because DS_CENTER places the dialog; cx and cy are dialog units. Neither
  // caller's style has DS_SETFONT, so no font data may follow the title.
  Template(DWORD style, const wchar_t* title, short cx, short cy) {
    Add(style | DS_MODALFRAME | DS_CENTER);
    Add(0);  // extended style
    // An index, not a pointer: words_ reallocates as it grows. Style and extended style take two
    // words each, so this is 4.
    countAt_ = words_.size();
    AddWord(0);  // control count, filled in as controls come
    AddWord(0);
    AddWord(0);
    AddWord(cx);
    AddWord(cy);
    AddWord(0);
    AddWord(0);  // no menu, the standard class
    AddText(title);
  }
  void Control(int id, const wchar_t* cls, const wchar_t* text, DWORD style, short x, short y, short cx,
               short cy) {
    // An odd number of 16-bit words means the next item would start off a DWORD boundary. The
    // title "Open Existing Account" takes 22 words with its zero, after 11 of header: 33, so one
    // word of padding goes in.
    if (words_.size() % 2) AddWord(0);
    Add(style | WS_CHILD | WS_VISIBLE);
    Add(0);
    AddWord(x);
    AddWord(y);
    AddWord(cx);
    AddWord(cy);
    AddWord(static_cast<WORD>(id));
    AddText(cls);
    AddText(text);
    AddWord(0);  // no creation data
    ++words_[countAt_];
  }
  // Blocks until the procedure calls EndDialog and returns the value given there, or -1 if the
  // dialog could not be created. g_main is the owner and stays disabled meanwhile.
  INT_PTR Run(DLGPROC proc) {
    return DialogBoxIndirectParamA(g_instance, reinterpret_cast<DLGTEMPLATE*>(words_.data()), g_main, proc,
                                   0);
  }

 private:
  void AddWord(WORD w) { words_.push_back(w); }
  void Add(DWORD d) {
    AddWord(LOWORD(d));
    AddWord(HIWORD(d));
  }
  void AddText(const wchar_t* text) {
    // The test comes after the write, so the terminating zero is stored too and an empty string
    // still yields one word.
    do AddWord(*text);
    while (*text++);
  }
  std::vector<WORD> words_;
  size_t countAt_ = 0;
};

// Serves both dialogs: only the account dialog has the list, so GetDlgItem tells them apart. The
// clicked button's id becomes the dialog's result; Esc arrives as a click on IDCANCEL.
INT_PTR CALLBACK ButtonsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (HWND list = GetDlgItem(dialog, IDC_ACCOUNT_LIST)) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Household"));
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Sample Account"));
        // Indexes start at 0 and the list has no LBS_SORT, so this selects "Sample Account".
        SendMessageA(list, LB_SETCURSEL, 1, 0);
      }
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) != IDC_ACCOUNT_LIST) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

int RunStartupDialog() {
  Template t(WS_POPUP | WS_BORDER, L"", 180, 110);
  t.Control(IDC_STARTUP_CREATE, L"BUTTON", L"Create &New Account", BS_PUSHBUTTON | WS_TABSTOP, 20, 10, 140,
            16);
  t.Control(IDC_STARTUP_OPEN, L"BUTTON", L"&Open Existing Account", BS_PUSHBUTTON | WS_TABSTOP, 20, 32, 140,
            16);
  t.Control(IDC_STARTUP_RECENT, L"BUTTON", L"Open Most &Recently Used Account", BS_DEFPUSHBUTTON | WS_TABSTOP,
            20, 54, 140, 16);
  t.Control(IDCANCEL, L"BUTTON", L"&Quit", BS_PUSHBUTTON | WS_TABSTOP, 20, 80, 140, 16);
  return static_cast<int>(t.Run(ButtonsProc));
}

int RunListDialog() {
  Template t(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Open Existing Account", 122, 99);
  t.Control(IDC_ACCOUNT_LIST, L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6, 17, 111,
            43);
  t.Control(IDOK, L"BUTTON", L"&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 26, 79, 31, 14);
  t.Control(IDCANCEL, L"BUTTON", L"&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 65, 79, 31, 14);
  t.Control(IDC_LABEL_0, L"STATIC", L"Account:", SS_LEFT, 6, 6, 33, 9);
  return static_cast<int>(t.Run(ButtonsProc));
}

// The start-up loop, as the real program runs it from its first paint.
void StartupLoop() {
  // Only creating an account or quitting leaves the loop; the other two answers show the start-up
  // dialog again.
  for (;;) {
    switch (RunStartupDialog()) {
      case IDC_STARTUP_CREATE:
        // The size is passed explicitly because the data holds a zero byte: four letters and three
        // more bytes make 7, where strlen would stop at 4.
        WriteDataFile(CSIDL_PERSONAL, "CHECK1.TVL", "FAKE\0\x01\xFF", 7);
        SetWindowTextA(g_main, "Tarvellan - [Fake]");
        SetFocus(GetDlgItem(g_main, FIRST_FIELD_ID + 1));
        return;
      case IDC_STARTUP_OPEN: SetStatus("list %d", RunListDialog()); break;
      case IDC_STARTUP_RECENT:
        MessageBoxA(g_main, "You need to create an account to open.", "Most Recently Used Account",
                    MB_OK | MB_ICONINFORMATION);
        break;
      // Also taken when the dialog fails with -1, so the loop cannot spin. The command is posted,
      // so the paint handler that runs this loop returns before it is handled.
      default: PostMessageA(g_main, WM_COMMAND, CMD_QUIT, 0); return;
    }
  }
}

void OnCommand(int id) {
  // Written first, so a command that has a result of its own, such as the message box answer,
  // replaces this text once it is known.
  SetStatus("command %d", id);
  HMENU menu = GetMenu(g_main);
  switch (id) {
    case CMD_VIEW_ALL:
    case CMD_VIEW_CURRENT:
      // Both items are set every time, which keeps exactly one of them checked.
      CheckMenuItem(menu, CMD_VIEW_ALL, id == CMD_VIEW_ALL ? MF_CHECKED : MF_UNCHECKED);
      CheckMenuItem(menu, CMD_VIEW_CURRENT, id == CMD_VIEW_CURRENT ? MF_CHECKED : MF_UNCHECKED);
      break;
    case CMD_DELETE_TRANSACTION:
      SetStatus("answer %d",
                MessageBoxA(g_main, "Are you sure?", "Delete Transaction", MB_YESNO | MB_ICONQUESTION));
      break;
    case CMD_PRINT: {  // starts "calc" from the search path, as the real calculator command
      STARTUPINFOA startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION child{};
      // A writable array, since CreateProcessA takes a non-const command line. With no application
      // name given, the system appends .exe and searches for the file.
      char commandLine[] = "calc";
      if (CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &child)) {
        SetStatus("child %d", static_cast<int>(child.dwProcessId));
        // Closing the handles does not end the child; the status line keeps its process id for the
        // reader.
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
      } else {
        SetStatus("no calc %d", static_cast<int>(GetLastError()));
      }
      break;
    }
    case CMD_QUIT:
    case CMD_EXIT: PostMessageA(g_main, WM_CLOSE, 0, 0); break;
  }
}

// Every code is reported, but a scroll bar does not move its own thumb, so line steps and a
// released thumb are applied here. Other codes leave the position alone.
void OnScroll(int code, int position) {
  SetStatus("vscroll %d %d", code, position);
  int now = GetScrollPos(g_scrollBar, SB_CTL);
  if (code == SB_LINEDOWN) SetScrollPos(g_scrollBar, SB_CTL, now + 1, TRUE);
  if (code == SB_LINEUP) SetScrollPos(g_scrollBar, SB_CTL, now - 1, TRUE);
  if (code == SB_THUMBPOSITION) SetScrollPos(g_scrollBar, SB_CTL, position, TRUE);
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  // Validates the window before the dialogs open; otherwise their message loops would keep
  // receiving WM_PAINT for it.
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  if (g_painted) return;
  // Must precede StartupLoop: its modal dialogs dispatch messages, and a repaint arriving then
  // would start a second loop inside the first.
  g_painted = true;
  StartupLoop();
}

// One variable is enough for all fields, as they share the EDIT class's procedure.
WNDPROC g_editProc;

// The fields report the wheel, as the real grid's fields handle it themselves.
LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEWHEEL) {
    // Returning without the edit's own procedure keeps the wheel from being passed on to the
    // parent. One notch towards the user reports -120.
    SetStatus("wheel %d %d", GetDlgCtrlID(field), GET_WHEEL_DELTA_WPARAM(wParam));
    return 0;
  }
  return CallWindowProcA(g_editProc, field, message, wParam, lParam);
}

void CreateControls(HWND window) {
  for (int i = 0; i < FIELD_COUNT; ++i) {
    int row = i / 7, column = i % 7;
    HWND field = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                                 CELL_X[column], 27 + 24 * row, CELL_W[column], 22, window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(FIRST_FIELD_ID + i)),
                                 g_instance, nullptr);
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc)));
  }
  g_scrollBar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 764, 27, 23, 457,
                                window, nullptr, g_instance, nullptr);
  SetScrollRange(g_scrollBar, SB_CTL, 0, 20, FALSE);
  CreateWindowExA(0, "STATIC", "ready", WS_CHILD | WS_VISIBLE, 3, 507, 300, 20, window,
                  reinterpret_cast<HMENU>(FAKE_STATUS_ID), g_instance, nullptr);
}

LRESULT CALLBACK FakeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Set here because CreateWindowExA has not returned to WinMain yet, while the controls made
      // next already belong to this window.
      g_main = window;
      CreateControls(window);
      return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_COMMAND:
      // Controls put their handle in lParam; without this test, focus changes in the fields would
      // overwrite the status line.
      if (lParam == 0) OnCommand(LOWORD(wParam));  // menus and accelerators, not notifications
      return 0;
    case WM_VSCROLL: OnScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam))); return 0;
    case WM_DESTROY:
      WriteDataFile(CSIDL_APPDATA, "Options.dta", "options", 7);
      // The code travels as WM_QUIT's wParam and becomes WinMain's return value.
      PostQuitMessage(g_exitCode);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Tab and Shift+Tab move between the fields, as the real grid lets them.
bool MoveFocusOnTab(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  int id = GetDlgCtrlID(msg.hwnd);
  if (GetParent(msg.hwnd) != g_main || id < FIRST_FIELD_ID || id >= FIRST_FIELD_ID + FIELD_COUNT)
    return false;
  // Going back adds 13 instead of subtracting 1, so the remainder never sees a negative number:
  // from field 0, (0 + 13) % 14 = 13; forward from field 13, 14 % 14 = 0.
  int step = (GetKeyState(VK_SHIFT) & 0x8000) ? FIELD_COUNT - 1 : 1;
  SetFocus(GetDlgItem(g_main, FIRST_FIELD_ID + (id - FIRST_FIELD_ID + step) % FIELD_COUNT));
  return true;
}

// Started as calc.exe, the stand-in is a calculator: a window that waits to be closed or killed.
bool IsCalculator() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  const char* name = std::strrchr(path, '\\');
  return name && lstrcmpiA(name + 1, "calc.exe") == 0;
}

// DefWindowProcA destroys the window on WM_CLOSE but posts no WM_QUIT, so the loop also checks
// that the window still exists.
int RunCalculator(HINSTANCE instance, int show) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "E2ECalculator";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, wc.lpszClassName, "Calculator", WS_OVERLAPPEDWINDOW, 40, 40, 200, 240,
                                nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG msg;
  while (IsWindow(window) && GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  g_instance = instance;
  if (IsCalculator()) return RunCalculator(instance, show);
  // 12 is the length of "--exit-code=", so "--exit-code=3" gives 3. Without the option the code
  // stays 0.
  if (const char* code = std::strstr(commandLine, "--exit-code=")) g_exitCode = std::atoi(code + 12);
  // A second copy brings the first to the front and ends with 17 (the driver's tests read it).
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "FakeTarvellan-single-instance");
  // Must directly follow CreateMutexA, which succeeds either way and tells an existing mutex only
  // through the last error.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    // Looked up by class alone, since the title changes once an account is created.
    if (HWND first = FindWindowA("CheckClass", nullptr)) SetForegroundWindow(first);
    return 17;
  }
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FakeWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAIN_ICON_NAME);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszMenuName = MAIN_MENU_NAME;
  wc.lpszClassName = "CheckClass";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "CheckClass", "Tarvellan", WS_OVERLAPPEDWINDOW, 100, 50, 800, 600, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return 0;
  ShowWindow(window, show);
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(ACCEL_TABLE_ID));
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // Either call returning true means the message is used up. The start-up dialogs run inside
    // DispatchMessageA below with their own loops, so neither applies while one is open.
    if (MoveFocusOnTab(msg) || TranslateAcceleratorA(window, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  CloseHandle(mutex);
  return static_cast<int>(msg.wParam);
}
