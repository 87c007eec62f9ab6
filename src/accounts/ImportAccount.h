// File > Import Account Data: a bank's statement file chosen in the standard Open dialog, read
// from its content, shown in the preview, and the rows the user kept added to the open account
// with one save.
#pragma once
#include <windows.h>
#include <commdlg.h>

constexpr char IMPORT_TITLE[] = "Import Account Data";
constexpr char IMPORT_FILTER[] =
    "Bank statements (*.ofx;*.qfx;*.qif;*.csv;*.txt)\0*.ofx;*.qfx;*.qif;*.csv;*.txt\0All files (*.*)\0*.*\0";
constexpr char IMPORT_NOT_A_STATEMENT_FORMAT[] =
    "Tarvellan cannot read %s.\nIt is not an OFX, QFX, QIF or CSV bank statement.";
constexpr char IMPORT_INVESTMENT_FORMAT[] =
    "%s is an investment statement. Tarvellan keeps checking accounts.";
constexpr char IMPORT_TOO_LARGE_FORMAT[] =
    "%s is larger than 64 MB. Tarvellan reads bank statements up to 64 MB.";
constexpr char IMPORT_UNREADABLE_FORMAT[] = "Unable to read %s.";
constexpr char IMPORT_DONE_FORMAT[] = "Imported %d transactions from %s.\n%d were already in the register.";

// Asks for the file (in the folder of the last import, else Downloads, else Documents), reads
// it, shows the preview and, on Import, backs the account up, adds the rows and saves. Cancel
// at any step writes nothing. Does nothing without an open account.
void ImportAccountData();

// The Open dialog: tests replace it to answer as a user would.
using OpenFileDialogSeam = BOOL(WINAPI*)(LPOPENFILENAMEA dialog);
extern OpenFileDialogSeam g_OpenFileDialogSeam;
void ResetOpenFileDialogSeam();
