// The Save As dialog of Export Account Data: the account's name proposed in the documents folder,
// the three types, and the chosen name checked before the dialog closes.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "base/DataFolders.h"

constexpr char EXPORT_TITLE[] = "Export Account Data";
constexpr char EXPORT_FILTER[] =
    "QIF files (*.qif)\0*.qif\0"
    "QIF files for older programs, Windows-1252 (*.qif)\0*.qif\0"
    "CSV files (*.csv)\0*.csv\0";
constexpr DWORD EXPORT_QIF_FILTER = 1;  // nFilterIndex of each type
constexpr DWORD EXPORT_QIF_WINDOWS_1252_FILTER = 2;
constexpr DWORD EXPORT_CSV_FILTER = 3;
constexpr char EXPORT_REPLACE_FORMAT[] = "%s already exists.\nDo you want to replace it?";
constexpr char EXPORT_NAME_REFUSED_FORMAT[] =
    "%s cannot be used as a file name.\nA file name cannot hold any of these characters: \\ / : * ? \" < > |";

// The extension of the type at filterIndex: "csv" or "qif".
const char* ExportExtension(DWORD filterIndex);

// Shows the Save As dialog, owned by the main window, with the account's name proposed in the
// documents folder and the first type chosen; path gets the name chosen and filterIndex its type.
// The dialog stays open, the user told, while the name chosen is one it changed from what was
// typed or one no file can have; and while the file the export will write (the chosen name with
// the type's extension added when it lacks it) exists and the user does not want it replaced.
// False when the user cancelled.
bool AskExportPath(PathBuffer& path, DWORD& filterIndex);

// The Save As dialog: tests replace it to answer as a user would.
using SaveFileDialogSeam = BOOL(WINAPI*)(LPOPENFILENAMEA dialog);
extern SaveFileDialogSeam g_SaveFileDialogSeam;
void ResetSaveFileDialogSeam();
