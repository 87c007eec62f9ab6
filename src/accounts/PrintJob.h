// One print job on a printer's device context: the pages of a document sent to the spooler
// while the "Printing" dialog (table 8) shows the page and offers Cancel.
#pragma once
#include <windows.h>

#include "accounts/PrintRows.h"

enum PrintJobResult {
  PRINT_JOB_DONE = 0,
  PRINT_JOB_CANCELLED = 1,  // the user pressed Cancel: the job was aborted
  PRINT_JOB_FAILED = 2,  // the printer refused the job or a page: the job was aborted
};

// Prints document under the name documentName. The main window is disabled meanwhile.
PrintJobResult RunPrintJob(HDC printer, const char* documentName, const PrintDocument& document);
