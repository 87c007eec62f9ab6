// The main window: class, creation and MainWndProc, one handler per message (see MainWindow.h).
#include "register/MainWindow.h"

#include "accessories/HotLinkText.h"
#include "data/OpenAccountState.h"
#include "data/Options.h"
#include "find/FindDialog.h"
#include "resources/resource.h"
#include "base/Log.h"
#include "framework/DialogTables.h"
#include "register/CloseCheck.h"
#include "register/EditGrid.h"
#include "register/FindCommand.h"
#include "framework/GdiGuards.h"
#include "register/MainFonts.h"
#include "register/MainPaint.h"
#include "register/MainWindowShared.h"
#include "register/RegisterControls.h"
#include "register/TitleBarCore.h"
#include "values/DateEntry.h"

namespace {
bool g_FirstPaintDone = false;
MainWindowHooks g_Hooks = {};

int ScreenCentringOffset() { return CenteringOffset(GetSystemMetrics(SM_CXSCREEN), g_ContentWidth); }

// The window is centred down the screen; a stored height taller than the screen (a smaller screen
// than last time, a damaged file) would put the caption above the top edge, out of the mouse's
// reach, so the top edge stays on the screen.
int CentredTop(int windowHeight) {
  const int top = (GetSystemMetrics(SM_CYSCREEN) - windowHeight) / 2;
  return top < 0 ? 0 : top;
}

// Whether a window of the stored size, placed where it starts, shows at least part of itself on
// the screen. Wide arithmetic: a damaged file may hold any 32-bit size.
bool StartsPartlyOnScreen(int width, int height) {
  const long long left = g_XOffset;
  const long long top = CentredTop(height);
  return left < GetSystemMetrics(SM_CXSCREEN) && top < GetSystemMetrics(SM_CYSCREEN) && left + width > 0 &&
         top + height > 0;
}

// A stored size below the minimum, or one that would start the window off the screen, hides the
// program and the start-up dialog centred over it, on this start and every later one (the size
// is stored again at exit): it gives way to the default size. The other options stay as stored.
void UseDefaultSizeWhenUnusable(OptionsRecord& options) {
  const bool tooSmall = options.windowWidth < g_MinTrackSize.x || options.windowHeight < g_MinTrackSize.y;
  if (!tooSmall && StartsPartlyOnScreen(options.windowWidth, options.windowHeight)) return;
  options.windowWidth = BASE_WINDOW_WIDTH;
  options.windowHeight = DEFAULT_WINDOW_HEIGHT;
}

void ComputeGeometry() {
  g_MinTrackSize.x = MIN_TRACK_BASE_WIDTH + 2 * GetSystemMetrics(SM_CYFRAME);
  g_MinTrackSize.y = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                     2 * GetSystemMetrics(SM_CYFRAME) + CONTENT_HEIGHT;
  g_ContentWidth = ContentWidth(GetSystemMetrics(SM_CXFRAME));
  g_XOffset = ScreenCentringOffset();
}

// A start-up show command is not a size type: read as one, "hidden" (0) would mean restored and
// "minimised" (2) maximised, while the window is shown as the options say. Those two leave the
// show state alone.
int ShowCommandAsSizeType(int showCommand) {
  return showCommand == SW_HIDE || showCommand == SW_SHOWMINIMIZED ? SIZE_MINIMIZED : showCommand;
}

void OnCreate(HWND window) {
  RegisterHotLinkClass(g_hInstance, HAND_CURSOR_NAME, 0);
  BuildDialogTables();
  g_DialogBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  CheckMenuItem(GetMenu(window), CMD_DATE_FORMAT_FIRST + g_DateEntry.format(), MF_BYCOMMAND | MF_CHECKED);
}

// A window whose creation failed never became the main window: its options are not saved.
void OnDestroy(HWND window) {
  if (window == g_hWnd) g_Options.SaveOptions(CurrentAccountPath);
  PostQuitMessage(0);
}

void OnSize(HWND window, WPARAM sizeType) {
  g_XOffset = sizeType == SIZE_RESTORED ? 0 : ScreenCentringOffset();
  g_Options.SetShowState(static_cast<int>(sizeType));
  GetWindowRect(window, &g_MainWindowRect);
  LayoutMainWindow();
}

// The window keeps its size: a dragged border gives back the kept rectangle.
LRESULT OnSizing(LPARAM lParam) {
  RECT* proposed = reinterpret_cast<RECT*>(lParam);
  LogMessage("WM_SIZING: Sizing left %i, top %i, right %i, bottom %i", static_cast<int>(proposed->left),
             static_cast<int>(proposed->top), static_cast<int>(proposed->right),
             static_cast<int>(proposed->bottom));
  *proposed = g_MainWindowRect;
  return TRUE;
}

LRESULT OnMoving(LPARAM lParam) {
  const RECT* proposed = reinterpret_cast<const RECT*>(lParam);
  g_MainWindowRect = *proposed;
  OptionsRecord& options = g_Options.record;
  options.windowLeft = proposed->left;
  options.windowTop = proposed->top;
  options.windowWidth = proposed->right - proposed->left;
  options.windowHeight = proposed->bottom - proposed->top;
  return TRUE;
}

void OnGetMinMaxInfo(LPARAM lParam) {
  reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = g_MinTrackSize;
}

void OnPaint(HWND window) {
  const bool first = !g_FirstPaintDone;
  g_FirstPaintDone = true;
  {
    PaintScope paint(window);
    SelectGuard font(paint.dc(), MainFontSet[MAIN_WINDOW_FONT_SLOT]);
    PaintFrame(paint.dc());
    PaintHeaders(paint.dc());
  }
  // The start-up dialog runs once, after the window has been drawn behind it.
  if (first && g_Hooks.runStartup != nullptr) g_Hooks.runStartup(window);
}

// A modal loop (the start-up dialog's first) has nothing left to do. Making the register's 135
// controls is most of the start under Wine, so they are made here, behind the start-up dialog,
// once everything on the screen is painted: the dialog shows and paints first.
void OnEnterIdle(HWND window) {
  if ((HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0) return;  // another idle follows the paint
  EnsureRegisterControls(window, g_hInstance);
}

void OnInitMenuPopup(HWND window) {
  CloseFindDialog();
  if (g_Hooks.prepareMenu != nullptr) g_Hooks.prepareMenu(GetMenu(window));
}

void OnClose(HWND window) {
  if (!MayCloseOpenAccount(window, CLOSE_ANYWAY_TITLE)) return;
  DestroyWindow(window);
}

LRESULT OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A register field tells of a change of its text or focus (EN_CHANGE, EN_SETFOCUS...).
  if (lParam != 0 && g_Grid.OnFieldNotification(LOWORD(wParam))) return 0;
  // A menu command that reaches a disabled window was not chosen by the user: a message box or
  // dialog is up, and running it now would commit the grid from inside the check that showed it.
  // Exit still ends the program from there.
  if (lParam == 0 && LOWORD(wParam) != CMD_EXIT && !IsWindowEnabled(window)) return 0;
  if (g_Hooks.runCommand != nullptr && g_Hooks.runCommand(LOWORD(wParam))) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

// Every message without a handler of its own: the Find dialog's registered message first.
LRESULT OnOtherMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleFindMessage(window, message, &result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

ATOM RegisterMainClass(HINSTANCE instance) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAIN_ICON_NAME);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  windowClass.lpszMenuName = MAIN_MENU_NAME;
  windowClass.lpszClassName = MAIN_CLASS_NAME;
  return RegisterClassA(&windowClass);
}

HWND CreateMainWindow(HINSTANCE instance, int showCommand, const MainWindowHooks& hooks) {
  g_Hooks = hooks;
  ComputeGeometry();
  CreateMainFonts();
  UseDefaultSizeWhenUnusable(g_Options.record);
  const OptionsRecord& options = g_Options.record;
  HWND window = CreateWindowExA(0, MAIN_CLASS_NAME, PROGRAM_TITLE, WS_OVERLAPPEDWINDOW, g_XOffset,
                                CentredTop(options.windowHeight), options.windowWidth, options.windowHeight,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  g_hWnd = window;
  LogMessage("g_hWnd %i", static_cast<int>(reinterpret_cast<INT_PTR>(window)));

  // The register's controls come later, at the first idle behind the start-up dialog (OnEnterIdle),
  // and at their offset of the shown window.
  ShowWindow(window, options.startShowState);
  g_Options.SetShowState(ShowCommandAsSizeType(showCommand));
  LogMessage("Main Window Handle %i", static_cast<int>(reinterpret_cast<INT_PTR>(window)));
  return window;
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    case WM_SIZE: OnSize(window, wParam); return 0;
    case WM_SIZING: return OnSizing(lParam);
    case WM_MOVING: return OnMoving(lParam);
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(lParam); return 0;
    case WM_SETFOCUS: g_Grid.FocusCell(-1, -1); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_CLOSE: OnClose(window); return 0;
    case WM_INITMENUPOPUP: OnInitMenuPopup(window); return 0;
    case WM_VSCROLL: g_Grid.HandleScrollBar(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_ENTERIDLE: OnEnterIdle(window); return 0;
    case WM_COMMAND: return OnCommand(window, message, wParam, lParam);
    default: return OnOtherMessage(window, message, wParam, lParam);
  }
}
