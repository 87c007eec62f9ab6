// The About box (dialog 9): the program's icon, name and version, the maker's lines and the
// maker's web address as a hyperlink.
#pragma once
#include <windows.h>

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The About command: runs the box modally over the main window; its result is ignored.
void ShowAboutBox();
