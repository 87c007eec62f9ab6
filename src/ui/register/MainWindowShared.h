// Program-wide state of the main window that the rest of the program reads: the owner of
// every message box and dialog, its kept rectangle, its fonts and brushes, its controls.
#pragma once
#include <windows.h>

constexpr int FIRST_FIELD_ID = 1130;          // row fields 1130..1262
constexpr int OPENING_BALANCE_BOX_ID = 1263;
constexpr int ENDING_BALANCE_BOX_ID = 1264;
constexpr int GRID_ROWS = 19;
constexpr int GRID_COLUMNS = 7;
constexpr int EDIT_CONTROL_COUNT = 135;       // 133 row fields and the two boxes
constexpr int MAIN_FONT_COUNT = 6;

extern HINSTANCE g_hInstance;                 // the program's module
extern HWND g_hWnd;                           // the main window; owner of every message box and dialog
extern RECT g_MainWindowRect;                 // kept window rectangle, updated when moved or sized
extern HFONT MainFontSet[MAIN_FONT_COUNT];    // created once at start-up, deleted at exit
extern HBRUSH g_DialogBrush;                  // white stock brush for dialog and static backgrounds
extern int g_XOffset;                         // horizontal offset of the fixed layout
extern HWND g_FieldHandles[EDIT_CONTROL_COUNT];  // indexed by control id - 1130
extern HWND g_hScrollBar;

// "Tarvellan - [name]" with an account open, "Tarvellan" without.
void SetTitle(HWND window, bool withAccount);

// Range 0..count-1 over the records of the current view; position at the focused record.
void UpdateScrollBar();
