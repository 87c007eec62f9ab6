// The export's Save As dialog. Its own question about replacing a file would be about the name as
// typed, before the type's extension is added; a hook asks about the file that will be written
// instead, and refuses a name the dialog changed, before the dialog closes.
#include "accounts/ExportSaveAs.h"

#include "accounts/ExportFileName.h"
#include "data/OpenAccountState.h"
#include "base/BoundedText.h"
#include "base/PathParts.h"
#include "framework/CommonDialogs.h"
#include "framework/OwnerWindow.h"
#include "framework/UserSeam.h"

SaveFileDialogSeam g_SaveFileDialogSeam = ShowSaveAsDialog;

void ResetSaveFileDialogSeam() { g_SaveFileDialogSeam = ShowSaveAsDialog; }

const char* ExportExtension(DWORD filterIndex) { return filterIndex == EXPORT_CSV_FILTER ? "csv" : "qif"; }

namespace {
// The text of the dialog's name box without its folder; false when it cannot be read.
bool ReadTypedName(HWND saveAs, PathBuffer& typed) {
  typed[0] = '\0';
  const LRESULT size = SendMessageA(saveAs, CDM_GETSPEC, sizeof typed, reinterpret_cast<LPARAM>(typed));
  return size > 0 && size <= static_cast<LRESULT>(sizeof typed);
}

void TellNameRefused(HWND saveAs, const char* typed) {
  char message[PATH_BUFFER_SIZE + sizeof EXPORT_NAME_REFUSED_FORMAT];
  FormatText(message, EXPORT_NAME_REFUSED_FORMAT, typed);
  ShowMessageBox(saveAs, message, EXPORT_TITLE, MB_OK | MB_ICONEXCLAMATION);
}

bool MayReplace(HWND saveAs, const char* path) {
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return true;
  char question[PATH_BUFFER_SIZE + sizeof EXPORT_REPLACE_FORMAT];
  FormatText(question, EXPORT_REPLACE_FORMAT, FileNameOf(path));
  return ShowMessageBox(saveAs, question, EXPORT_TITLE, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool MayClose(HWND saveAs, const OPENFILENAMEA& chosen) {
  PathBuffer typed;
  if (ReadTypedName(saveAs, typed) && !DialogKeptTypedName(typed, chosen.lpstrFile)) {
    TellNameRefused(saveAs, typed);
    return false;
  }
  PathBuffer path;
  // A path the extension does not fit is the export's to refuse, with its own message.
  if (!CopyText(path, chosen.lpstrFile) || !AddMissingExtension(path, ExportExtension(chosen.nFilterIndex)))
    return true;
  return MayReplace(saveAs, path);
}

// The hook's own dialog is a child of the Save As dialog; a non-zero result of CDN_FILEOK keeps
// the Save As dialog open.
UINT_PTR CALLBACK SaveAsHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY) return 0;
  const auto* notify = reinterpret_cast<const OFNOTIFYA*>(lParam);
  if (notify->hdr.code != CDN_FILEOK || MayClose(GetParent(child), *notify->lpOFN)) return 0;
  SetWindowLongPtrA(child, DWLP_MSGRESULT, 1);
  return 1;
}
}  // namespace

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
  dialog.lpfnHook = SaveAsHook;
  dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR;
  if (!g_SaveFileDialogSeam(&dialog)) return false;
  filterIndex = dialog.nFilterIndex;
  return true;
}
