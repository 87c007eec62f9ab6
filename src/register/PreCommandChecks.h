// The checks that run before menu commands and before the main window closes: the row being
// edited is committed and, when rows were modified, validated and saved.
#pragma once
#include <windows.h>

// True when a menu command may run (and the window may close with an account open).
bool CheckForErrors(HWND window);
// True when Find or New Transaction may run; a blank last row is kept.
bool CheckForErrorBeforeFind(HWND window);
