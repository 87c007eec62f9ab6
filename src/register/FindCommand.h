// The main window's side of Find: the Find command and the handling of the dialog's registered
// message, which hands the search to the program's find engine over the register grid.
#pragma once
#include <windows.h>

// The Find command after CheckForErrorBeforeFind has passed: a selection in the focused cell
// becomes the search text, the dialog opens, the cell gets its selection back.
void RunFindCommand();

// For every message the main window does not handle itself, before its default processing.
// True (with *result set) when it was the find message: the search has run.
bool HandleFindMessage(HWND mainWindow, UINT message, LRESULT* result);
