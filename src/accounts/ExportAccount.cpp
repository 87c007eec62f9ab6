// Export Account Data: the format chosen by the Save As dialog's type, the safe save, and the
// messages when the file could not be written or rows were left out.
#include "accounts/ExportAccount.h"

#include "accounts/ExportFileName.h"
#include "data/OpenAccountState.h"
#include "data/CsvExport.h"
#include "data/QifExport.h"
#include "data/SafeSave.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "framework/OwnerWindow.h"
#include "framework/UserSeam.h"

namespace {
// An index that is neither the CSV nor the Windows-1252 one falls through to QIF with UTF-8 text.
ExportFile ExportOfType(DWORD filterIndex) {
  if (filterIndex == EXPORT_CSV_FILTER) return CsvExport(g_Register);
  const QifText text = filterIndex == EXPORT_QIF_WINDOWS_1252_FILTER ? QifText::Windows1252 : QifText::Utf8;
  return QifExport(g_Register, FieldText(OpenAccountHeader.accountName), text);
}

void TellExportFailed(const char* path) {
  // The format's size already counts the terminator and the two characters of %s, so a path of
  // full length still fits.
  char message[PATH_BUFFER_SIZE + sizeof EXPORT_FAILED_FORMAT];
  FormatText(message, EXPORT_FAILED_FORMAT, path);
  ShowMessageBox(g_hWnd, message, EXPORT_TITLE, MB_OK | MB_ICONINFORMATION);
}

void TellDamagedRows(int count) {
  // A 32-bit count takes at most 11 characters with its sign, so 16 spare bytes are enough.
  char message[sizeof EXPORT_DAMAGED_FORMAT + 16];
  FormatText(message, EXPORT_DAMAGED_FORMAT, count);
  ShowMessageBox(g_hWnd, message, EXPORT_TITLE, MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void ExportAccountData() {
  if (!AccountIsOpen) return;
  PathBuffer path;
  DWORD filterIndex = EXPORT_QIF_FILTER;
  if (!AskExportPath(path, filterIndex)) return;
  // Extends path in place, so the save and its failure message use the final name: "march" as CSV
  // becomes "march.csv", while "march.CSV" stays. The Save As hook leaves a path too long for this
  // to be refused here.
  if (!AddMissingExtension(path, ExportExtension(filterIndex))) {
    TellExportFailed(path);
    return;
  }
  const ExportFile file = ExportOfType(filterIndex);
  if (!SaveWholeFile(path, file.bytes.data(), static_cast<uint32_t>(file.bytes.size()))) {
    TellExportFailed(path);
    return;
  }
  // Reached only after a successful save, so a failed export shows one message, not two.
  if (file.damagedRows > 0) TellDamagedRows(file.damagedRows);
}
