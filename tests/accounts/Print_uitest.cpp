// Print through the real program onto a PostScript printer in the test's Wine prefix, read back
// with Ghostscript: the Print Range dialog and its date checks, Cancel in either dialog, the
// heading, the rows of the range in order and no others, the balances, and the pages.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accounts/print/TestPrinter.h"
#include "data/ExportFixture.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "framework/DialogIds.h"

using namespace e2e;

namespace {

// Written into the account file, then awaited in the window title and looked for in each page's
// heading.
constexpr char NAME[] = "Household";

// count rows, one a day from 1 January 2009, "Row 001" onwards, each a payment of 1.00.
std::vector<TransactionRecord> DailyRows(int count) {
  // Month lengths of 2009, which has no leap day. The year in the date is fixed, so count must not
  // go above 365.
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<TransactionRecord> rows;
  int month = 1, day = 1;
  for (int i = 0; i < count; ++i) {
    char date[16];
    char description[16];
    FormatText(date, "%d/%d/09", month, day);
    // Three digits keep one row's text from being found inside another's, as "Row 1" would be
    // inside "Row 10".
    FormatText(description, "Row %03d", i + 1);
    rows.push_back(fixture::Row(date, "", description, 1, 0));
    if (++day > days[month - 1]) day = 1, ++month;
  }
  return rows;
}

std::string TodayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  FormatText(text, "%02d/%02d/%02d", now.wMonth, now.wDay, now.wYear % 100);
  return text;
}

// Where text first occurs in page, npos when it does not (Ghostscript may put several spaces
// where the page has a gap, so the texts looked for hold no gaps of their own).
std::size_t At(const std::string& page, const std::string& text) { return page.find(text); }

// Runs the program against a printer that writes to printed_. That file's existence is how the
// tests tell whether a job reached the printer, and its pages are what they read.
class Print : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    printed_ = profile().Root() + "\\printed.ps";
    // InstallPrinter gives back a description of the problem, empty when there is none; a failure
    // here keeps the test body from running.
    const std::string problem = test_printer::InstallPrinter(printed_);
    ASSERT_EQ(problem, "");
  }

  // The account file must be written before Launch so that the program finds it. Nothing is picked
  // in the list, so the account has to be the entry already selected there. The checks are EXPECT
  // with an if, because ASSERT cannot be used in a function that returns a value.
  App& OpenAccount(const std::vector<TransactionRecord>& rows) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(), fixture::AccountFileBytes(NAME, rows)));
    App& app = Launch();
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    if (startup) startup.Child(STARTUP_OPEN_EXISTING).Press();
    Window list = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(list);
    if (list) list.Child(IDOK).Press();
    EXPECT_TRUE(app.WaitForText(app.Main(), std::string("Tarvellan - [") + NAME + "]"));
    return app;
  }

  // Chooses Range with the two dates typed, and OK.
  void ChooseRange(App& app, const Window& dialog, const std::string& from, const std::string& to) {
    // Range comes first because the date boxes are disabled until it is chosen. Setting the window
    // text replaces all of it, so neither the suggested date nor an earlier bad one is left in the
    // box.
    dialog.Child(IDC_PRINT_RANGE).Press();
    SetWindowTextA(dialog.Child(IDC_PRINT_FROM).handle(), from.c_str());
    SetWindowTextA(dialog.Child(IDC_PRINT_TO).handle(), to.c_str());
    dialog.Child(IDOK).Press();
    (void)app;
  }

  // OK in the system's print dialog (the test printer is the default), then the job's end.
  std::vector<std::string> PrintOnTestPrinter(App& app) {
    Window system = app.WaitForDialog("Print");
    EXPECT_TRUE(system);
    if (!system) return {};
    system.Child(IDOK).Press();
    // The conditions are needed together: the file alone does not show that the command has
    // finished, and an enabled main window does not show that anything was printed. A message box,
    // such as a refusal to print, keeps the condition false.
    EXPECT_TRUE(
        app.WaitUntil([&] { return app.Main().IsEnabled() && !app.FindMessageBox() && FileExists(printed_); },
                      "the job written to " + printed_));
    std::vector<std::string> pages = test_printer::PagesOfPostScript(printed_, profile().Root());
    EXPECT_FALSE(pages.empty()) << "Ghostscript read no page of " << printed_;
    return pages;
  }

  std::string printed_;
};

TEST_F(Print, TheRangeDialogChecksItsDatesAndARangePrintsOnlyItsRows) {
  App& app = OpenAccount(export_fixture::Rows());

  // Cancel in either dialog prints nothing.
  app.Command(CMD_PRINT);
  Window dialog = app.WaitForDialog("Print Range");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog.Child(IDC_PRINT_ALL).IsChecked());
  EXPECT_FALSE(dialog.Child(IDC_PRINT_RANGE).IsChecked());
  EXPECT_FALSE(dialog.Child(IDC_PRINT_FROM).IsEnabled());
  EXPECT_FALSE(dialog.Child(IDC_PRINT_TO).IsEnabled());
  EXPECT_EQ(dialog.Child(IDC_PRINT_FROM).Text(), "01/01/09");
  EXPECT_EQ(dialog.Child(IDC_PRINT_TO).Text(), "01/31/09");
  dialog.Child(IDCANCEL).Press();
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  app.Command(CMD_PRINT);
  dialog = app.WaitForDialog("Print Range");
  ASSERT_TRUE(dialog);
  dialog.Child(IDOK).Press();
  Window system = app.WaitForDialog("Print");
  ASSERT_TRUE(system);
  system.Child(IDCANCEL).Press();
  ASSERT_TRUE(app.WaitUntilGone(system));
  EXPECT_FALSE(FileExists(printed_));

  // A date that does not parse keeps the dialog, with the focus in its box.
  app.Command(CMD_PRINT);
  dialog = app.WaitForDialog("Print Range");
  ASSERT_TRUE(dialog);
  dialog.Child(IDC_PRINT_RANGE).Press();
  EXPECT_TRUE(dialog.Child(IDC_PRINT_RANGE).IsChecked());
  EXPECT_TRUE(dialog.Child(IDC_PRINT_FROM).IsEnabled());
  EXPECT_TRUE(dialog.Child(IDC_PRINT_TO).IsEnabled());
  struct Bad {
    const char* from;
    const char* to;
    const char* name;
    int box;
  };
  for (const Bad& bad : {Bad{"13/45/09", "1/13/09", "Range From", IDC_PRINT_FROM},
                         Bad{"1/31/09", "1/13", "Range To", IDC_PRINT_TO}}) {
    SCOPED_TRACE(bad.name);
    ChooseRange(app, dialog, bad.from, bad.to);
    Window box = app.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.Title(), "Incorrect Date Format");
    EXPECT_EQ(
        box.MessageText().rfind(
            std::string("Enter a valid \"") + bad.name + "\" date in one of the following formats: ", 0),
        0u)
        << box.MessageText();
    ASSERT_TRUE(app.Answer(box, IDOK));
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(app.FocusId(), bad.box);
  }

  // From after To is taken the other way round.
  ChooseRange(app, dialog, "1/31/09", "1/13/09");
  const std::vector<std::string> pages = PrintOnTestPrinter(app);
  ASSERT_EQ(pages.size(), 1u);
  const std::string& page = pages[0];
  EXPECT_NE(At(page, NAME), std::string::npos) << page;
  EXPECT_NE(At(page, "From 01/13/09 to 01/31/09"), std::string::npos) << page;
  EXPECT_NE(At(page, "Printed " + TodayText()), std::string::npos) << page;
  std::size_t last = 0;
  for (const char* heading : {"R", "Date", "Num", "Description", "Payment", "Deposit", "Balance"}) {
    const std::size_t at = page.find(heading, last);
    EXPECT_NE(at, std::string::npos) << heading << " in\n" << page;
    last = at;
  }
  std::size_t previous = last;
  for (const char* row : {"01/13/09", "Smith, \"Bob\" & Co", "-250.76", "01/15/09", "Caf\xC3\xA9 Rouge",
                          "12.50", "-263.26", "01/31/09", "Salary", "999,999.99", "999,736.73"}) {
    const std::size_t at = page.find(row, previous);
    EXPECT_NE(at, std::string::npos) << row << " after the one before it in\n" << page;
    if (at != std::string::npos) previous = at;
  }
  EXPECT_EQ(At(page, "OPENING BALANCE"), std::string::npos) << page;
  EXPECT_EQ(At(page, "Note to self"), std::string::npos) << page;
  EXPECT_EQ(At(page, "-250.75"), std::string::npos) << page;
  // Under the range's last row its own balance, then the register's two, named as such.
  for (const char* line : {"Balance after 01/31/09: 999,736.73", "Register's Opening Balance: -263.25",
                           "Register's Ending Balance: 999,736.73"}) {
    const std::size_t at = page.find(line, previous);
    EXPECT_NE(at, std::string::npos) << line << " after the one before it in\n" << page;
    if (at != std::string::npos) previous = at;
  }
  EXPECT_NE(At(page, "Page 1 of 1"), std::string::npos) << page;
}

// Every row: the register's two balances under the last row with their own labels and no balance
// of a range.
TEST_F(Print, AllTransactionsEndWithTheTwoBalancesAsTheyAreLabelled) {
  App& app = OpenAccount(export_fixture::Rows());
  app.Command(CMD_PRINT);
  Window dialog = app.WaitForDialog("Print Range");
  ASSERT_TRUE(dialog);
  dialog.Child(IDOK).Press();
  const std::vector<std::string> pages = PrintOnTestPrinter(app);
  ASSERT_EQ(pages.size(), 1u);
  const std::string& page = pages[0];
  EXPECT_NE(At(page, "All transactions"), std::string::npos) << page;
  std::size_t previous = 0;
  for (const char* text : {"OPENING BALANCE", "Note to self", "999,736.73", "Opening Balance: -263.25",
                           "Ending Balance: 999,736.73", "Page 1 of 1"}) {
    const std::size_t at = page.find(text, previous);
    EXPECT_NE(at, std::string::npos) << text << " after the one before it in\n" << page;
    if (at != std::string::npos) previous = at;
  }
  EXPECT_EQ(At(page, "Register's"), std::string::npos) << page;
  EXPECT_EQ(At(page, "Balance after"), std::string::npos) << page;
}

TEST_F(Print, ARangeLongerThanAPageTakesTwoPagesEachWithItsHeading) {
  std::vector<TransactionRecord> rows = DailyRows(110);
  // A description wider than its column is cut short with an ellipsis.
  const std::string wide = "Row 050 " + std::string(80, 'W') + "X";
  CopyText(rows[49].description, wide.c_str());
  App& app = OpenAccount(rows);
  app.Command(CMD_PRINT);
  Window dialog = app.WaitForDialog("Print Range");
  ASSERT_TRUE(dialog);
  ChooseRange(app, dialog, "01/06/09", "04/10/09");  // rows 6 to 100
  const std::vector<std::string> pages = PrintOnTestPrinter(app);
  ASSERT_EQ(pages.size(), 2u);
  std::string all;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_NE(At(pages[i], NAME), std::string::npos);
    EXPECT_NE(At(pages[i], "From 01/06/09 to 04/10/09"), std::string::npos);
    EXPECT_NE(At(pages[i], "Description"), std::string::npos);
    EXPECT_NE(At(pages[i], "Page " + std::to_string(i + 1) + " of 2"), std::string::npos) << pages[i];
    all += pages[i];
  }
  std::size_t previous = 0;
  for (int row = 1; row <= 110; ++row) {
    char text[16];
    FormatText(text, "Row %03d", row);
    const std::size_t at = all.find(text);
    if (row < 6 || row > 100) {
      EXPECT_EQ(at, std::string::npos) << text << " is outside the range";
      continue;
    }
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_GT(at, previous) << text << " comes after the row before it";
    EXPECT_EQ(all.find(text, at + 1), std::string::npos) << text << " printed twice";
    if (at != std::string::npos) previous = at;
  }
  EXPECT_NE(At(pages[0], "Row 006"), std::string::npos);
  EXPECT_NE(At(pages[1], "Row 100"), std::string::npos);
  EXPECT_EQ(At(pages[0], "Ending Balance"), std::string::npos);
  EXPECT_NE(At(pages[1], "Balance after 04/10/09: -100.00"), std::string::npos) << pages[1];
  EXPECT_NE(At(pages[1], "Register's Ending Balance: -110.00"), std::string::npos) << pages[1];
  const std::size_t cut = At(pages[0], "Row 050 WWWW");
  ASSERT_NE(cut, std::string::npos) << pages[0];
  const std::size_t end = pages[0].find_first_not_of('W', cut + 8);
  ASSERT_NE(end, std::string::npos) << pages[0];
  EXPECT_EQ(pages[0].compare(end, 3, "\xE2\x80\xA6"), 0) << pages[0].substr(cut, 120);
  EXPECT_EQ(At(pages[0], "WX"), std::string::npos) << "the description's end is printed";
}

}  // namespace
