// File > Export Account Data: every row of the open account written as a QIF or a CSV file,
// chosen in the standard Save As dialog, through the safe save.
#pragma once
#include <windows.h>
#include <commdlg.h>

constexpr char EXPORT_TITLE[] = "Export Account Data";
constexpr char EXPORT_FAILED_FORMAT[] = "Unable to export to %s.";
constexpr char EXPORT_REPLACE_FORMAT[] = "%s already exists.\nDo you want to replace it?";
constexpr char EXPORT_FILTER[] = "QIF files (*.qif)\0*.qif\0CSV files (*.csv)\0*.csv\0";
constexpr DWORD EXPORT_QIF_FILTER = 1;  // nFilterIndex of each type
constexpr DWORD EXPORT_CSV_FILTER = 2;

// Asks for the file (the account's name proposed in the documents folder), writes it in the
// format of the type chosen, and tells the user when it could not be written. Cancel writes
// nothing. Does nothing without an open account.
void ExportAccountData();

// The Save As dialog: tests replace it to answer as a user would.
using SaveFileDialogSeam = BOOL(WINAPI*)(LPOPENFILENAMEA dialog);
extern SaveFileDialogSeam g_SaveFileDialogSeam;
void ResetSaveFileDialogSeam();
