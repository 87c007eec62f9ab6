// The program's message loop: the Find dialog first, then the accelerators, then dispatch.
#pragma once
#include <windows.h>

// Runs until the quit message and returns its wParam. accelerators may be null.
int RunMessageLoop(HWND mainWindow, HACCEL accelerators);
