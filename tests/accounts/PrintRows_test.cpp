// What a print holds before it meets a printer: the rows of a range as the register shows them,
// the heading and balance texts, From and To either way round, and the rows' fall onto pages.
#include "accounts/PrintRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExportFixture.h"
#include "data/TransactionList.h"

namespace {

// Puts a bar between cells, so an empty cell shows as two bars in a row and a value in the wrong
// column fails the comparison.
std::string Joined(const PrintedRow& row) {
  std::string text;
  for (int c = 0; c < PRINT_COLUMNS; ++c) text += (c ? "|" : "") + row.cells[c];
  return text;
}

std::vector<std::string> Rows(const PrintDocument& document) {
  std::vector<std::string> rows;
  for (const PrintedRow& row : document.rows) rows.push_back(Joined(row));
  return rows;
}

class PrintRows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TransactionRecord& row : export_fixture::Rows()) list_.AppendRecord(row);
    // The view on screen does not matter: the balances are those of all the rows.
    list_.SetView(RegisterView::Current);
    // Has to follow the appends, since each balance is a running sum over the rows before it.
    list_.RecomputeBalances();
  }
  // The day of printing is passed in as a fixed key, which keeps the "Printed" text the same on
  // any day; format changes only how dates are shown.
  PrintDocument Print(const PrintRange& range, int format = DATE_FORMAT_MDY) {
    DateEntry dates;
    dates.SetDateFormat(format);
    return BuildPrintDocument(list_, "Household", range, dates, "20261221");
  }
  TransactionList list_;
};

TEST_F(PrintRows, AllPrintsEveryRowAsTheRegisterShowsIt) {
  const PrintDocument document = Print(PrintRange());
  EXPECT_EQ(document.accountName, "Household");
  EXPECT_EQ(document.rangeText, "All transactions");
  EXPECT_EQ(document.printedText, "Printed 12/21/26");
  EXPECT_EQ(Rows(document), (std::vector<std::string>{
                                "R|01/01/09||OPENING BALANCE|250.75||-250.75",
                                "|01/13/09|101|Smith, \"Bob\" & Co|0.01||-250.76",
                                "R|01/15/09||Caf\xE9 Rouge|12.50||-263.26",
                                "|||Note to self|||-263.26",
                                "|01/31/09||Salary||999,999.99|999,736.73",
                            }));
  EXPECT_EQ(document.rangeEndLine, "");
  EXPECT_EQ(document.openingLine, "Opening Balance: -263.25");
  EXPECT_EQ(document.endingLine, "Ending Balance: 999,736.73");
}

// The register adds an empty last row for the user to type in when its view shows none; it is
// not one of the account's rows.
TEST_F(PrintRows, TheEmptyRowOfferedToTypeInIsNotPrinted) {
  // Taken before the empty row is added, so the comparison shows that adding it changes nothing. A
  // missing date alone does not leave a row out: "Note to self" has none and prints under All.
  const std::vector<std::string> rows = Rows(Print(PrintRange()));
  list_.AppendEmpty();
  list_.RecomputeBalances();
  EXPECT_EQ(Rows(Print(PrintRange())), rows);
}

TEST_F(PrintRows, ARangeHoldsTheDatedRowsBetweenItsDaysEitherWayRound) {
  PrintRange range;
  range.all = false;
  CopyText(range.from, "20090131");
  CopyText(range.to, "20090113");
  OrderRange(range);
  EXPECT_STREQ(range.from, "20090113");
  EXPECT_STREQ(range.to, "20090131");
  const PrintDocument document = Print(range, DATE_FORMAT_DMY);
  EXPECT_EQ(document.rangeText, "From 13/01/09 to 31/01/09");
  EXPECT_EQ(document.printedText, "Printed 21/12/26");
  EXPECT_EQ(Rows(document), (std::vector<std::string>{
                                "|13/01/09|101|Smith, \"Bob\" & Co|0.01||-250.76",
                                "R|15/01/09||Caf\xE9 Rouge|12.50||-263.26",
                                "|31/01/09||Salary||999,999.99|999,736.73",
                            }));
}

// Under a range, its own balance after its last row, then the register's two, named as such.
TEST_F(PrintRows, ARangeEndsWithItsOwnBalanceThenTheRegistersLabelledAsSuch) {
  struct Case {
    const char* from;
    const char* to;
    std::size_t rows;
    const char* rangeEnd;
  };
  const Case cases[] = {
      {"20090113", "20090115", 2, "Balance after 01/15/09: -263.26"},
      // The last row is dated before To: the balance is the one after it, with its date.
      {"20090101", "20090120", 3, "Balance after 01/15/09: -263.26"},
      {"20090113", "20090131", 3, "Balance after 01/31/09: 999,736.73"},
      // No row in the range: the balance after the rows dated before it, at its To.
      {"20090114", "20090114", 0, "Balance after 01/14/09: -250.76"},
      {"20081201", "20081231", 0, "Balance after 12/31/08: 0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + ".." + c.to);
    PrintRange range;
    range.all = false;
    CopyText(range.from, c.from);
    CopyText(range.to, c.to);
    const PrintDocument document = Print(range);
    EXPECT_EQ(document.rows.size(), c.rows);
    EXPECT_EQ(document.rangeEndLine, c.rangeEnd);
    EXPECT_EQ(document.openingLine, "Register's Opening Balance: -263.25");
    EXPECT_EQ(document.endingLine, "Register's Ending Balance: 999,736.73");
  }
}

TEST_F(PrintRows, ABalanceBeyondTheDisplayLimitPrintsAsStars) {
  TransactionRecord big = {};
  CopyText(big.dateKey, "20090201");
  // The deposit alone has seven digits before the point, as many as the stars show; added to
  // 999,736.73 it makes 10,499,736.73, which needs eight.
  big.deposit = 9500000;
  list_.AppendRecord(big);
  const PrintDocument document = Print(PrintRange());
  EXPECT_EQ(document.rows.back().cells[6], "*,***,***.**");
  EXPECT_EQ(document.endingLine, "Ending Balance: *,***,***.**");
}

TEST(PrintCut, ATextTooWideEndsWithAnEllipsisAfterTheLongestStartThatFits) {
  struct Case {
    const char* text;
    int width;
    const char* cut;
  };
  const Case cases[] = {
      {"Salary", 6, "Salary"},
      {"Salary", 5, "Sala\x85"},
      {"Smith, Bob", 7, "Smith,\x85"},
      {"Ab   cd", 5, "Ab\x85"},
      {"Salary", 1, "\x85"},
      {"Salary", 0, "\x85"},
      {"", 0, ""},
      {"Caf\xE9 Rouge", 5, "Caf\xE9\x85"},
  };
  // One unit a byte, two for "W", so that widths are not simply lengths.
  const auto widthOf = [](const std::string& text) {
    int width = 0;
    for (char c : text) width += c == 'W' ? 2 : 1;
    return width;
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutToWidth(c.text, c.width, widthOf), c.cut) << c.text << " in " << c.width;
  EXPECT_EQ(CutToWidth("WWWW", 5, widthOf), "WW\x85");
}

TEST(PrintPages, RowsFillPagesAndTheBalancesFollowTheLastRow) {
  struct Case {
    std::size_t rows;
    int perPage;
    std::vector<PrintPage> pages;
  };
  // The balances take three lines. 7 rows and 3 lines just fill a page of 10; 8 rows would need
  // 11, so the balances get a page of their own with count 0 and first just past the last row. No
  // rows still give one page, and a perPage of 0 works as 1, so the plan always moves forward.
  const Case cases[] = {
      {0, 10, {{0, 0, true}}},
      {7, 10, {{0, 7, true}}},
      {8, 10, {{0, 8, false}, {8, 0, true}}},
      {10, 10, {{0, 10, false}, {10, 0, true}}},
      {25, 10, {{0, 10, false}, {10, 10, false}, {20, 5, true}}},
      {2, 0, {{0, 1, false}, {1, 1, false}, {2, 0, true}}},
  };
  for (const Case& c : cases) {
    const std::vector<PrintPage> pages = PlanPages(c.rows, c.perPage, 3);
    // Stops before the loop, which would otherwise index past the end of the shorter list.
    ASSERT_EQ(pages.size(), c.pages.size()) << c.rows << " rows at " << c.perPage;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].first, c.pages[i].first) << c.rows << " rows, page " << i;
      EXPECT_EQ(pages[i].count, c.pages[i].count) << c.rows << " rows, page " << i;
      EXPECT_EQ(pages[i].balances, c.pages[i].balances) << c.rows << " rows, page " << i;
    }
  }
}

}  // namespace
