// Opening a web address with the user's default handler (the shell's open action, shown
// normally), through a seam that tests replace to see what would have been opened.
#pragma once
#include <windows.h>

using ShellOpenSeam = void (*)(HWND owner, const char* address);

extern ShellOpenSeam g_ShellOpenSeam;

// Opens address through the seam; a failure of the shell is not reported.
void OpenWithShell(HWND owner, const char* address);

// Puts the program's own seam (ShellExecuteA) back.
void ResetShellOpenSeam();
