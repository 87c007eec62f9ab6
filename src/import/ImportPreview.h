// The import preview: the dialog "Import Account Data" that shows what an import would do, row by
// row with its reason and the evidence of how the file was read, lets the user change how it is
// read and which rows go in; nothing is written before Import, which its caller carries out.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "data/TransactionList.h"
#include "import/ImportPlan.h"
#include "import/Statement.h"

// What the preview reads and decides; the caller applies session.plan at Import.
struct ImportSession {
  std::string bytes;  // the whole file
  std::string fileName;  // as shown (no folder)
  const TransactionList* list = nullptr;  // the register the rows are matched with
  DateFormat dateFormat = DATE_FORMAT_MDY;  // the register's, for its dates and as the fallback order
  ReadChoices choices;
  MappingChoices mapping;
  int statement = -1;  // -1: the file's first bank statement
  bool onlyDoubts = false;  // the list shows only possible duplicates and errors
  StatementFile file;
  ImportPlan plan;
};

// Reads the file with the session's choices and plans the chosen statement against the register.
void ReadAndPlan(ImportSession& session);

// Runs the preview over owner, for a session ReadAndPlan has read; IDOK when the user chose
// Import, IDCANCEL otherwise. Import calls carryOut once, with session.plan as the user left it,
// while the dialog still stands (disabled), and the dialog ends when it returns; what to tell the
// user after it is told once the dialog has gone. Goes through the modal dialog seam, so tests
// can answer it (carryOut is then called after the seam's IDOK).
INT_PTR RunImportPreview(HWND owner, ImportSession& session, const std::function<void()>& carryOut);
