// The "HotLinkText" window class: one line of blue, underlined text that opens its link with the
// shell when it is clicked. The text shown is the window text; the link is set by a message.
#pragma once
#include <windows.h>

constexpr char HOTLINK_CLASS_NAME[] = "HotLinkText";

// wParam: pointer to a zero-terminated address; lParam ignored; result 0. The control keeps its
// own copy and frees any earlier one.
constexpr UINT HOTLINK_SET_LINK = WM_USER + 1;

// Registers the class once: useButtonFace != 0 paints on the button-face colour with no class
// brush, 0 paints on white over the COLOR_MENU + 1 class brush. The result is not checked.
void RegisterHotLinkClass(HINSTANCE instance, const char* cursorName, int useButtonFace);

LRESULT CALLBACK HotLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
