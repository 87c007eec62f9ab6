// Program-wide state of the main window that the rest of the program reads: the owner of
// every message box and dialog, its kept rectangle, its fonts and brushes, its controls.
#pragma once
#include <windows.h>

#include "ui/register/RegisterLayout.h"

extern HINSTANCE g_hInstance;                 // the program's module
extern HWND g_hWnd;                           // the main window; owner of every message box and dialog
extern RECT g_MainWindowRect;                 // kept window rectangle, updated when moved or sized
extern HFONT MainFontSet[MAIN_FONT_COUNT];    // created once at start-up, deleted at exit
extern HBRUSH g_DialogBrush;                  // white stock brush for dialog and static backgrounds
extern int g_XOffset;                         // horizontal offset of the fixed layout
extern HWND g_FieldHandles[EDIT_CONTROL_COUNT];  // indexed by control id - 1130
extern HWND g_hScrollBar;
extern int g_ContentWidth;                    // CONTENT_WIDTH: 800 less the two sizing frames
extern POINT g_MinTrackSize;                  // the main window's minimum tracking size
extern int g_ScrollBarMaximum;                // the scroll bar's range end: visible records - 1

// Slot of MainFontSet used by the main window: headers, labels and all 135 edit controls.
constexpr int MAIN_WINDOW_FONT_SLOT = 5;

// "Tarvellan - [name]" with an account open, "Tarvellan" without.
void SetTitle(HWND window, bool withAccount);

// Range 0..count-1 over the records of the current view; position at the focused record.
void UpdateScrollBar();
