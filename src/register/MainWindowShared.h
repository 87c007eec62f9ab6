// Program-wide state of the main window that the register's code reads: its controls, its
// layout offset and its scroll range (the owner-window state lives in framework/OwnerWindow.h).
#pragma once
#include <windows.h>

#include "framework/OwnerWindow.h"
#include "register/RegisterLayout.h"

extern int g_XOffset;  // horizontal offset of the fixed layout
extern HWND g_FieldHandles[EDIT_CONTROL_COUNT];  // indexed by control id - 1130
extern HWND g_hScrollBar;
extern int g_ContentWidth;  // CONTENT_WIDTH: 800 less the two sizing frames
extern POINT g_MinTrackSize;  // the main window's minimum tracking size
extern int g_ScrollBarMaximum;  // the scroll bar's range end: visible records - 1

// "Tarvellan - [name]" with an account open, "Tarvellan" without.
void SetTitle(HWND window, bool withAccount);

// Range 0..count-1 over the records of the current view; position at the focused record.
void UpdateScrollBar();
