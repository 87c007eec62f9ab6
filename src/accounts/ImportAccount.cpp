// Import Account Data: the Open dialog, the read, the refusals, the preview, and the import
// itself (backup, rows in their places, one save, the message).
#include "accounts/ImportAccount.h"

#include <cstring>
#include <string>
#include <utility>

#include "accounts/ImportFile.h"
#include "accounts/LastImport.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "base/DownloadsFolder.h"
#include "base/PathParts.h"
#include "data/AccountBackups.h"
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "framework/CommonDialogs.h"
#include "framework/OwnerWindow.h"
#include "framework/UserSeam.h"
#include "import/ImportApply.h"
#include "import/ImportPreview.h"
#include "register/SaveAccount.h"
#include "values/DateEntry.h"

OpenFileDialogSeam g_OpenFileDialogSeam = ShowOpenDialog;

void ResetOpenFileDialogSeam() { g_OpenFileDialogSeam = ShowOpenDialog; }

namespace {
PathBuffer g_LastImportFolder = "";  // while the program runs: where the last import came from

void RememberFolderOf(const char* path) {
  CopyText(g_LastImportFolder, path);
  char* slash = std::strrchr(g_LastImportFolder, '\\');
  if (slash != nullptr) *slash = '\0';
}

const char* StartFolder(PathBuffer& downloads) {
  if (g_LastImportFolder[0] != '\0') return g_LastImportFolder;
  if (FindDownloadsFolder(downloads)) return downloads;
  return DocumentsRoot[0] != '\0' ? DocumentsRoot : nullptr;
}

bool AskImportPath(PathBuffer& path) {
  path[0] = '\0';
  PathBuffer downloads;
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = g_hWnd;
  dialog.lpstrFilter = IMPORT_FILTER;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrInitialDir = StartFolder(downloads);
  dialog.lpstrTitle = IMPORT_TITLE;
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return g_OpenFileDialogSeam(&dialog) != FALSE;
}

void Tell(const char* format, const char* name) {
  char message[PATH_BUFFER_SIZE + 160];
  FormatText(message, format, name);
  ShowMessageBox(g_hWnd, message, IMPORT_TITLE, MB_OK | MB_ICONINFORMATION);
}

// The file's bytes, or the reason they cannot be imported told to the user.
bool ReadFileToImport(const char* path, std::string& bytes) {
  switch (ReadImportFile(path, bytes)) {
    case ImportFileRead::Read: return true;
    case ImportFileRead::TooLarge: Tell(IMPORT_TOO_LARGE_FORMAT, FileNameOf(path)); return false;
    default: Tell(IMPORT_UNREADABLE_FORMAT, path); return false;
  }
}

// A file that is no checking statement is refused before the preview.
bool RefusedAtOnce(const ImportSession& session) {
  if (session.file.investment) {
    Tell(IMPORT_INVESTMENT_FORMAT, session.fileName.c_str());
    return true;
  }
  if (session.file.format == StatementFormat::Unknown || session.file.statements.empty()) {
    Tell(IMPORT_NOT_A_STATEMENT_FORMAT, session.fileName.c_str());
    return true;
  }
  return false;
}

void TellImported(int added, const std::string& fileName, int already) {
  char message[PATH_BUFFER_SIZE + 160];
  FormatText(message, IMPORT_DONE_FORMAT, added, fileName.c_str(), already);
  ShowMessageBox(g_hWnd, message, IMPORT_TITLE, MB_OK | MB_ICONINFORMATION);
}

// What an import did, told once the preview has gone.
struct ImportDone {
  bool applied = false;
  ImportTotals totals;
};

// The import itself, while the preview still stands: the "before import" backup, the rows in
// their places, one save.
ImportDone CarryOut(ImportSession& session) {
  ImportDone outcome;
  outcome.totals = TotalsOf(session.plan);
  BackUpAccountNow(CurrentAccountPath, " before import");  // the account as it was, kept by the same rotation
  ApplyResult result = ApplyImportPlan(session.plan, g_Register);
  if (!result.applied) return outcome;
  RememberImport(CurrentAccountPath, session.fileName, std::move(result.undo));
  RowsModified = true;
  SaveAccount();  // a failed save tells the user, keeps the rows, and is tried again later
  outcome.applied = true;
  return outcome;
}

void TellOutcome(const ImportDone& outcome, const std::string& fileName) {
  if (!outcome.applied) {
    Tell(IMPORT_UNREADABLE_FORMAT, fileName.c_str());
    return;
  }
  TellImported(static_cast<int>(outcome.totals.added), fileName, static_cast<int>(outcome.totals.matches));
}
}  // namespace

void ImportAccountData() {
  if (!AccountIsOpen) return;
  PathBuffer path;
  if (!AskImportPath(path)) return;
  RememberFolderOf(path);
  ImportSession session;
  session.fileName = FileNameOf(path);
  if (!ReadFileToImport(path, session.bytes)) return;
  session.list = &g_Register;
  session.dateFormat = static_cast<DateFormat>(g_DateEntry.format());
  ReadAndPlan(session);
  if (RefusedAtOnce(session)) return;
  ImportDone outcome;
  if (RunImportPreview(g_hWnd, session, [&] { outcome = CarryOut(session); }) != IDOK) return;
  TellOutcome(outcome, session.fileName);
}
