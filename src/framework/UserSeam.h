// The seams through which the program meets its user: every message box and every modal dialog.
// The program's seams call MessageBoxA and run the real dialog; tests replace them to see exactly
// what a user would get and to script the answer, without a window blocking the run.
#pragma once
#include <windows.h>

using MessageBoxSeam = int (*)(HWND owner, const char* text, const char* title, UINT flags);

extern MessageBoxSeam g_MessageBoxSeam;

// Shows a message box through the seam and returns the button chosen (IDOK, IDYES, ...).
int ShowMessageBox(HWND owner, const char* text, const char* title, UINT flags);

// Puts the program's own seam back (tests call it when they are done).
void ResetMessageBoxSeam();

// The modal dialog seam: RunModalDialog (DialogRunner.h) hands every call to it, with the
// owner, the dialog number (DLG_...), the dialog procedure and the initialisation value.
// A test of an account operation sets it to a function of its own that checks the dialog number,
// fills the data struct that initValue points to as the user would, and returns the result the
// dialog would have returned (IDOK, IDCANCEL, ...), so no dialog is shown:
//
//   INT_PTR AnswerNameDialog(HWND, int n, DLGPROC, LPARAM value) {
//     EXPECT_EQ(n, DLG_NEW_ACCOUNT_NAME);
//     CopyText(reinterpret_cast<NameDialogData*>(value)->name, "Household");
//     return IDOK;
//   }
//   g_ModalDialogSeam = AnswerNameDialog;  ...  ResetModalDialogSeam();
//
// A test that wants the real dialog with a scripted user can call RunModalDialogDirect itself.
using ModalDialogSeam = INT_PTR (*)(HWND owner, int dialogNumber, DLGPROC proc, LPARAM initValue);

extern ModalDialogSeam g_ModalDialogSeam;

// Puts the program's own modal dialog runner back.
void ResetModalDialogSeam();
