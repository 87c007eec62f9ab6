// The modeless Find dialog and the rule that closes it whenever the register needs the user.
#pragma once
#include <windows.h>

extern HWND FindDialogWindow;   // null while the dialog is closed

// Destroys the Find dialog if it is open; does nothing otherwise.
void CloseFindDialog();
