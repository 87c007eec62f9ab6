// Print inside the program: the "Printing" dialog with the page and the main window disabled
// while the job runs, Cancel aborting the job, and "Unable to print." for no printer or a job the
// printer refuses, with the register left as it was.
#include "accounts/PrintRegister.h"

#include <cderr.h>

#include "accounts/AccountTestSupport.h"
#include "accounts/print/TestPrinter.h"

namespace accounts_test {
namespace {

// What the scripted print dialog hands back.
enum class Printer { Test, Memory, None, Cancelled };
Printer g_Printer = Printer::Test;

// What the user saw of the "Printing" dialog when pressing its Cancel.
struct PrintingSeen {
  bool pressed = false;
  std::string page, sending, spooler;
  bool mainEnabled = true;
};
PrintingSeen g_Seen;
HWND g_Main = nullptr;

BOOL CALLBACK FindPrinting(HWND window, LPARAM found) {
  char title[32] = "";
  GetWindowTextA(window, title, sizeof title);
  if (std::strcmp(title, "Printing") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Presses Cancel once the dialog shows a page.
void CALLBACK PressCancel(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindPrinting, reinterpret_cast<LPARAM>(&dialog));
  if (dialog == nullptr || g_Seen.pressed || TextOf(dialog, IDC_PRINTING_FILE).empty()) return;
  g_Seen.pressed = true;
  g_Seen.page = TextOf(dialog, IDC_PRINTING_FILE);
  g_Seen.sending = TextOf(dialog, IDC_LABEL_0);
  g_Seen.spooler = TextOf(dialog, IDC_LABEL_1);
  g_Seen.mainEnabled = IsWindowEnabled(g_Main) != FALSE;
  KillTimer(nullptr, timer);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

bool AnswerPrintDialog(PRINTDLGA& dialog, DWORD& error) {
  EXPECT_EQ(dialog.hwndOwner, g_Main);
  EXPECT_TRUE(dialog.Flags & PD_RETURNDC);
  error = 0;
  switch (g_Printer) {
    case Printer::Test:
      dialog.hDC = CreateDCA("WINSPOOL", test_printer::PRINTER_NAME, nullptr, nullptr);
      break;
    case Printer::Memory: dialog.hDC = CreateCompatibleDC(nullptr); break;
    case Printer::None: error = PDERR_NODEFAULTPRN; return false;
    case Printer::Cancelled: return false;
  }
  EXPECT_NE(dialog.hDC, nullptr);
  SetTimer(nullptr, 0, 1, PressCancel);
  return true;
}

class PrintRegisterTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    printed_ = folder_ + "printed.ps";
    ASSERT_EQ(test_printer::InstallPrinter(printed_), "");
    std::vector<TransactionRecord> rows;
    for (int i = 1; i <= 150; ++i)
      rows.push_back(Row("1/5/09", "", ("Row " + std::to_string(i)).c_str(), 1, 0));
    WriteAccount(NEW_ACCOUNT_SLOT, "Household", rows);
    OpenSlot(NEW_ACCOUNT_SLOT);
    g_Main = main_;
    g_Seen = PrintingSeen();
    g_PrintDialogSeam = AnswerPrintDialog;
  }
  void TearDown() override {
    ResetPrintDialogSeam();
    AccountsTest::TearDown();
  }
  std::string printed_;
};

TEST_F(PrintRegisterTest, CancelInThePrintingDialogAbortsTheJob) {
  g_Printer = Printer::Test;
  const Bytes before = ReadBytes(Slot(NEW_ACCOUNT_SLOT));
  Expect(DLG_PRINT_RANGE, {Click(IDOK)});
  PrintRegister();
  ASSERT_TRUE(g_Seen.pressed);
  EXPECT_EQ(g_Seen.sending, "Sending");
  // The timer comes at the first page or a later one; 150 rows take three pages.
  EXPECT_TRUE(g_Seen.page == "Page 1" || g_Seen.page == "Page 2" || g_Seen.page == "Page 3") << g_Seen.page;
  EXPECT_EQ(g_Seen.spooler, "to print spooler.");
  EXPECT_FALSE(g_Seen.mainEnabled);
  EXPECT_TRUE(IsWindowEnabled(main_));
  HWND left = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindPrinting, reinterpret_cast<LPARAM>(&left));
  EXPECT_EQ(left, nullptr);
  EXPECT_TRUE(g_Messages.empty());
  EXPECT_FALSE(Exists(printed_)) << "a cancelled job reached the printer";
  EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), before);
}

TEST_F(PrintRegisterTest, NoPrinterOrARefusedJobSaysUnableToPrintAndACancelSaysNothing) {
  struct Case {
    Printer printer;
    bool told;
  };
  const Bytes before = ReadBytes(Slot(NEW_ACCOUNT_SLOT));
  for (const Case& c :
       {Case{Printer::None, true}, Case{Printer::Memory, true}, Case{Printer::Cancelled, false}}) {
    SCOPED_TRACE(static_cast<int>(c.printer));
    g_Printer = c.printer;
    g_Messages.clear();
    Expect(DLG_PRINT_RANGE, {Click(IDOK)});
    PrintRegister();
    if (c.told) {
      ASSERT_EQ(g_Messages.size(), 1u);
      EXPECT_EQ(g_Messages[0].text, "Unable to print.");
      EXPECT_EQ(g_Messages[0].title, "Print");
      EXPECT_EQ(g_Messages[0].owner, main_);
    } else {
      EXPECT_TRUE(g_Messages.empty());
    }
    EXPECT_TRUE(IsWindowEnabled(main_));
    EXPECT_FALSE(Exists(printed_));
    EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), before);
  }
}

}  // namespace
}  // namespace accounts_test
