// Shows the dialogs of the control tables: modally (through the modal dialog seam of
// UserSeam.h, so tests can script a result) or modelessly.
#pragma once
#include <windows.h>

#include "framework/DialogIds.h"
#include "framework/PlaceDialog.h"

// Runs dialog n modally with proc, initValue arriving as WM_INITDIALOG's lParam; returns what
// the procedure gave EndDialog, -1 when the system could not create the dialog, or 0 after
// "Insufficient memory.". Goes through g_ModalDialogSeam.
INT_PTR RunModalDialog(HWND owner, int n, DLGPROC proc, LPARAM initValue);

// What RunModalDialog does when the seam is the program's own.
INT_PTR RunModalDialogDirect(HWND owner, int n, DLGPROC proc, LPARAM initValue);

// Creates dialog n modelessly; returns the dialog window, or null (after "Insufficient
// memory." when its template could not be built).
HWND CreateModelessDialog(HWND owner, int n, DLGPROC proc, LPARAM initValue);
