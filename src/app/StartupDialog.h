// The start-up dialog and the Account dialog: the loops that lead to an open account.
#pragma once
#include <windows.h>

// The start-up loop, run once from the main window's first paint: asks for the start-up
// password, then creates or opens an account, until one is open or the user quits.
void RunStartupDialog(HWND mainWindow);

// The Account dialog loop, run after the open account was deleted; asks no password.
void RunAccountDialog(HWND mainWindow);

// The number of account slots whose file exists, counted when a loop starts.
int CountExistingAccounts();
