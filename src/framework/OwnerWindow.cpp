// Definitions of the owner-window state (see OwnerWindow.h).
#include "framework/OwnerWindow.h"

HINSTANCE g_hInstance = nullptr;
HWND g_hWnd = nullptr;
RECT g_MainWindowRect = {0, 0, 0, 0};
HFONT MainFontSet[MAIN_FONT_COUNT] = {};
HBRUSH g_DialogBrush = nullptr;
