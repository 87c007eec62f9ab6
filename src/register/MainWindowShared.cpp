// Definitions of the main window's program-wide state (see MainWindowShared.h).
#include "register/MainWindowShared.h"

int g_XOffset = 0;
HWND g_FieldHandles[EDIT_CONTROL_COUNT] = {};
HWND g_hScrollBar = nullptr;
int g_ContentWidth = BASE_WINDOW_WIDTH;
POINT g_MinTrackSize = {0, 0};
int g_ScrollBarMaximum = 0;
