// The system's Open, Save As and Print dialogs, from the common-dialog library loaded the first time
// one of them is shown (the program's start does without it).
#pragma once
#include <windows.h>
#include <commdlg.h>

// GetOpenFileNameA; FALSE, as if cancelled, when the library cannot be loaded.
BOOL WINAPI ShowOpenDialog(LPOPENFILENAMEA dialog);

// GetSaveFileNameA; FALSE, as if cancelled, when the library cannot be loaded.
BOOL WINAPI ShowSaveAsDialog(LPOPENFILENAMEA dialog);

// PrintDlgA; FALSE when the library cannot be loaded, with CommonDialogError then telling
// CDERR_INITIALIZATION.
BOOL WINAPI ShowPrintDialog(LPPRINTDLGA dialog);

// CommDlgExtendedError: why the last of these dialogs returned FALSE (0 when cancelled).
DWORD CommonDialogError();
