// The print job: the "Printing" dialog, the abort procedure that keeps it answering and sees
// its Cancel, and the pages sent one by one between StartDoc and EndDoc (or AbortDoc).
#include "accounts/PrintJob.h"

#include <string>

#include "framework/ModalDialogSupport.h"
#include "accounts/PrintLayout.h"
#include "framework/DialogRunner.h"

namespace {
// One job runs at a time: the dialog and the Cancel seen by the abort procedure.
HWND g_PrintingDialog = nullptr;
bool g_PrintCancelled = false;

INT_PTR CALLBACK PrintingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: PlaceDialog(dialog, DLG_PRINTING, 0, 0); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) != IDCANCEL) return FALSE;
      g_PrintCancelled = true;
      EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
      return TRUE;
    default: return FALSE;
  }
}

// Called by GDI while it spools and by the page loop between pages: the dialog's messages are
// handled here, as no other loop runs meanwhile. False ends the job.
BOOL CALLBACK PrintAbortProc(HDC, int) {
  MSG message;
  while (!g_PrintCancelled && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the main loop, after the job
      g_PrintCancelled = true;
      break;
    }
    if (g_PrintingDialog != nullptr && IsDialogMessageA(g_PrintingDialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return g_PrintCancelled ? FALSE : TRUE;
}

// The dialog for the length of the job, with the main window disabled.
class PrintingDialogScope {
 public:
  PrintingDialogScope() {
    g_PrintCancelled = false;
    EnableWindow(g_hWnd, FALSE);
    g_PrintingDialog = CreateModelessDialog(g_hWnd, DLG_PRINTING, PrintingDialogProc, 0);
  }
  PrintingDialogScope(const PrintingDialogScope&) = delete;
  PrintingDialogScope& operator=(const PrintingDialogScope&) = delete;
  ~PrintingDialogScope() {
    // The main window first, so that it, not another program, is activated when the dialog goes.
    EnableWindow(g_hWnd, TRUE);
    if (g_PrintingDialog != nullptr) DestroyWindow(g_PrintingDialog);
    g_PrintingDialog = nullptr;
  }
  void ShowPage(int number) const {
    if (g_PrintingDialog == nullptr) return;
    const std::string text = "Page " + std::to_string(number);
    SetDlgItemTextA(g_PrintingDialog, IDC_PRINTING_FILE, text.c_str());
  }
};

PrintJobResult SendPages(HDC printer, const PrintDocument& document, const PrintingDialogScope& dialog) {
  const PrintLayout layout(printer, document);
  if (!layout.IsReady()) return PRINT_JOB_FAILED;
  const std::vector<PrintPage> pages =
      PlanPages(document.rows.size(), layout.RowsPerPage(), BalanceLinesOf(document));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    dialog.ShowPage(number);
    if (!PrintAbortProc(printer, 0)) return PRINT_JOB_CANCELLED;
    if (StartPage(printer) <= 0) return PRINT_JOB_FAILED;
    layout.DrawPage(pages[i], number, static_cast<int>(pages.size()));
    if (EndPage(printer) <= 0) return g_PrintCancelled ? PRINT_JOB_CANCELLED : PRINT_JOB_FAILED;
  }
  return PRINT_JOB_DONE;
}
}  // namespace

PrintJobResult RunPrintJob(HDC printer, const char* documentName, const PrintDocument& document) {
  const PrintingDialogScope dialog;
  SetAbortProc(printer, PrintAbortProc);
  DOCINFOA info = {};
  info.cbSize = sizeof info;
  info.lpszDocName = documentName;
  if (StartDocA(printer, &info) <= 0) return PRINT_JOB_FAILED;
  PrintJobResult result = SendPages(printer, document, dialog);
  if (result == PRINT_JOB_DONE && EndDoc(printer) <= 0) result = PRINT_JOB_FAILED;
  if (result != PRINT_JOB_DONE) AbortDoc(printer);
  return result;
}
