// The main window's menu and accelerator commands: the table that turns each into its operation.
#pragma once
#include <windows.h>

// Carries out one command (the low word of WM_COMMAND's wParam). False for an identifier that
// is not a command of the program: the window gives the message to the default processing.
bool RunCommand(int id);

// Before a menu of the main window opens: its items enabled as the open account allows.
void PrepareMenu(HMENU menu);
