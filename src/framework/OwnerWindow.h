// The owner-window state every window layer reads: the program's module, the main window that
// owns every message box and dialog, its kept rectangle, its fonts and the dialogs' white brush.
#pragma once
#include <windows.h>

// Slots of MainFontSet: Arial bold 11, 12 and 13, Arial 11, MS Sans Serif 12, Arial 13.
constexpr int MAIN_FONT_COUNT = 6;
constexpr int BOLD_SMALL_FONT_SLOT = 0;
constexpr int BOLD_MEDIUM_FONT_SLOT = 1;
constexpr int BOLD_LARGE_FONT_SLOT = 2;
constexpr int SMALL_FONT_SLOT = 3;
constexpr int SANS_SERIF_FONT_SLOT = 4;
// Headers, labels and all 135 edit controls of the main window.
constexpr int MAIN_WINDOW_FONT_SLOT = 5;

extern HINSTANCE g_hInstance;  // the program's module
extern HWND g_hWnd;  // the main window; owner of every message box and dialog
extern RECT g_MainWindowRect;  // kept window rectangle, updated when moved or sized
extern HFONT MainFontSet[MAIN_FONT_COUNT];  // created once at start-up, deleted at exit
extern HBRUSH g_DialogBrush;  // white stock brush for dialog and static backgrounds
