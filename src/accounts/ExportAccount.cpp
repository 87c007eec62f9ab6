// Export Account Data: the Save As dialog, the format chosen by its type, the safe save and the
// message when the file could not be written.
#include "accounts/ExportAccount.h"

#include <cstring>
#include <string>

#include "accounts/ExportFileName.h"
#include "data/OpenAccountState.h"
#include "data/CsvExport.h"
#include "data/QifExport.h"
#include "data/SafeSave.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "framework/CommonDialogs.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

SaveFileDialogSeam g_SaveFileDialogSeam = ShowSaveAsDialog;

void ResetSaveFileDialogSeam() { g_SaveFileDialogSeam = ShowSaveAsDialog; }

namespace {
const char* ExtensionOf(DWORD filterIndex) { return filterIndex == EXPORT_CSV_FILTER ? "csv" : "qif"; }

// The chosen path, with the type's extension; false when the user cancelled.
bool AskExportPath(PathBuffer& path, DWORD& filterIndex) {
  path[0] = '\0';
  ProposeExportFileName(OpenAccountHeader.accountName, path);
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = g_hWnd;
  dialog.lpstrFilter = EXPORT_FILTER;
  dialog.nFilterIndex = EXPORT_QIF_FILTER;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrInitialDir = DocumentsRoot[0] != '\0' ? DocumentsRoot : nullptr;
  dialog.lpstrTitle = EXPORT_TITLE;
  // The default extension makes the dialog add the chosen type's extension before it asks
  // about replacing a file, so the question is about the file that will be written.
  dialog.lpstrDefExt = "qif";
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!g_SaveFileDialogSeam(&dialog)) return false;
  filterIndex = dialog.nFilterIndex;
  return true;
}

// The Save As dialog asked about the name as typed; with the type's extension added the file
// is another one, and the user is asked about it before it is replaced.
bool MayWriteAddedName(const char* path) {
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return true;
  const char* slash = std::strrchr(path, '\\');
  char question[PATH_BUFFER_SIZE + sizeof EXPORT_REPLACE_FORMAT];
  FormatText(question, EXPORT_REPLACE_FORMAT, slash != nullptr ? slash + 1 : path);
  return ShowMessageBox(g_hWnd, question, EXPORT_TITLE, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void TellExportFailed(const char* path) {
  char message[PATH_BUFFER_SIZE + sizeof EXPORT_FAILED_FORMAT];
  FormatText(message, EXPORT_FAILED_FORMAT, path);
  ShowMessageBox(g_hWnd, message, EXPORT_TITLE, MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void ExportAccountData() {
  if (!AccountIsOpen) return;
  PathBuffer path;
  DWORD filterIndex = EXPORT_QIF_FILTER;
  const char* extension = nullptr;
  for (;;) {
    if (!AskExportPath(path, filterIndex)) return;
    extension = ExtensionOf(filterIndex);
    if (HasExtension(path, extension)) break;
    if (!AddMissingExtension(path, extension)) {
      TellExportFailed(path);
      return;
    }
    if (MayWriteAddedName(path)) break;  // No: the Save As dialog again
  }
  const std::string bytes = extension[0] == 'c' ? CsvExport(g_Register) : QifExport(g_Register);
  if (!SaveWholeFile(path, bytes.data(), static_cast<uint32_t>(bytes.size()))) TellExportFailed(path);
}
