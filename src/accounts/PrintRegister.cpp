// Print: the range, the printer, the job, and the message when it cannot be done.
#include "accounts/PrintRegister.h"

#include <cderr.h>

#include <string>

#include "data/OpenAccountState.h"
#include "accounts/PrintJob.h"
#include "accounts/PrintRangeDialog.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "framework/CommonDialogs.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

namespace {
bool RunSystemPrintDialog(PRINTDLGA& dialog, DWORD& error) {
  const bool chosen = ShowPrintDialog(&dialog) != FALSE;
  error = chosen ? 0 : CommonDialogError();
  return chosen;
}

// What the print dialog hands back: the printer's device context and the settings blocks.
class ChosenPrinter {
 public:
  ChosenPrinter() = default;
  ChosenPrinter(const ChosenPrinter&) = delete;
  ChosenPrinter& operator=(const ChosenPrinter&) = delete;
  ~ChosenPrinter() {
    if (m_Dialog.hDC != nullptr) DeleteDC(m_Dialog.hDC);
    if (m_Dialog.hDevMode != nullptr) GlobalFree(m_Dialog.hDevMode);
    if (m_Dialog.hDevNames != nullptr) GlobalFree(m_Dialog.hDevNames);
  }
  // False with error 0 when cancelled.
  bool Choose(DWORD& error) {
    m_Dialog = {};
    m_Dialog.lStructSize = sizeof m_Dialog;
    m_Dialog.hwndOwner = g_hWnd;
    // PD_NOWARNING: without a printer the program's own message is the one shown.
    m_Dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOWARNING;
    m_Dialog.nCopies = 1;
    if (!g_PrintDialogSeam(m_Dialog, error)) return false;
    if (m_Dialog.hDC != nullptr) return true;
    error = PDERR_CREATEICFAILURE;
    return false;
  }
  HDC dc() const { return m_Dialog.hDC; }

 private:
  PRINTDLGA m_Dialog = {};
};

void TellPrintFailed() {
  ShowMessageBox(g_hWnd, PRINT_FAILED_MESSAGE, PRINT_TITLE, MB_OK | MB_ICONINFORMATION);
}

// The first and the last date of the register, proposed for a range.
void DatesOfRegister(PrintRange& range) {
  for (const TransactionNode* node = g_Register.first(); node != nullptr; node = node->next) {
    const char* key = node->record->dateKey;
    if (key[0] == '\0') continue;
    if (range.from[0] == '\0') CopyPrefix(range.from, key, DATE_KEY_SIZE - 1);
    CopyPrefix(range.to, key, DATE_KEY_SIZE - 1);
  }
}
}  // namespace

PrintDialogSeam g_PrintDialogSeam = RunSystemPrintDialog;

void ResetPrintDialogSeam() { g_PrintDialogSeam = RunSystemPrintDialog; }

void PrintRegister() {
  if (!AccountIsOpen) return;
  PrintRange range;
  DatesOfRegister(range);
  if (!AskPrintRange(range)) return;
  ChosenPrinter printer;
  DWORD error = 0;
  if (!printer.Choose(error)) {
    if (error != 0) TellPrintFailed();
    return;
  }
  DateKey today;
  TodayKey(today);
  const PrintDocument document =
      BuildPrintDocument(g_Register, OpenAccountHeader.accountName, range, g_DateEntry, today);
  const std::string name = std::string("Tarvellan - ") + document.accountName;
  if (RunPrintJob(printer.dc(), name.c_str(), document) == PRINT_JOB_FAILED) TellPrintFailed();
}
