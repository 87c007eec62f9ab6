// File > Print: the rows of a date range printed on a printer the user chooses.
#pragma once
#include <windows.h>
#include <commdlg.h>

constexpr char PRINT_TITLE[] = "Print";
constexpr char PRINT_FAILED_MESSAGE[] = "Unable to print.";

// The Print Range dialog, the system's print dialog, then the job with its "Printing" dialog.
// Cancel in either dialog prints nothing; no printer or a failed job shows "Unable to print.".
// Does nothing without an open account.
void PrintRegister();

// The system's print dialog: true with dialog.hDC set; false with error 0 when the user
// cancelled, or the dialog's extended error. Tests replace it to answer as a user would.
using PrintDialogSeam = bool (*)(PRINTDLGA& dialog, DWORD& error);
extern PrintDialogSeam g_PrintDialogSeam;
void ResetPrintDialogSeam();
