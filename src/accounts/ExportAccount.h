// File > Export Account Data: every row of the open account written as a QIF or a CSV file,
// chosen in the standard Save As dialog, through the safe save.
#pragma once
#include "accounts/ExportSaveAs.h"

constexpr char EXPORT_FAILED_FORMAT[] = "Unable to export to %s.";
constexpr char EXPORT_DAMAGED_FORMAT[] = "%d rows could not be exported because their amounts are damaged.";

// Asks for the file (AskExportPath), writes it in the format of the type chosen, and tells the
// user when it could not be written, or, once it is written, how many rows it left out because
// their amounts are damaged. Cancel writes nothing. Does nothing without an open account.
void ExportAccountData();
