// The one seam through which every message box passes. The program's seam calls MessageBoxA;
// tests replace it to see exactly the owner, text, title and flags a user would get, and to
// script the answer, without a box blocking the run.
#pragma once
#include <windows.h>

using MessageBoxSeam = int (*)(HWND owner, const char* text, const char* title, UINT flags);

extern MessageBoxSeam g_MessageBoxSeam;

// Shows a message box through the seam and returns the button chosen (IDOK, IDYES, ...).
int ShowMessageBox(HWND owner, const char* text, const char* title, UINT flags);

// Puts the program's own seam back (tests call it when they are done).
void ResetMessageBoxSeam();
