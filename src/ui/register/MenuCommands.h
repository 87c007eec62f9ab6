// The main window's menu and accelerator commands, and the few operations they share.
#pragma once
#include <windows.h>

// Carries out one command (the low word of WM_COMMAND's wParam). False for an identifier that
// is not a command of the program: the window gives the message to the default processing.
bool RunCommand(int id);

// With an account open: the rows shown again from the top record, the focus back in its cell
// when refocus is true, and the scroll bar updated. Used after a dialog or another program.
void RefreshRegister(bool refocus);

// Starts the system calculator "calc"; "Unable to load calc.exe." over owner when it cannot.
void StartCalculator(HWND owner);

// The View menu's check mark on command (CMD_VIEW_ALL or CMD_VIEW_CURRENT), off the other item.
void MarkViewItem(int command);

// Starting another program: the seam tests replace to see what would have been started. True
// when the program was started.
using ProcessStartSeam = bool (*)(const char* commandLine);
extern ProcessStartSeam g_ProcessStartSeam;
void ResetProcessStartSeam();
