// The find engine over a real register, with a recording stand-in for the grid and the
// message box: where each search lands, how the grid moves, and the "Cannot find" message.
#include "find/FindEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

using fixture::Row;

// Records what the engine does to the grid, the scroll bar, the message box and the focus.
class RecordingTarget : public FindTarget {
 public:
  bool GetFocusSelection(int* start, int* end) override {
    *start = selStart;
    *end = selEnd;
    return selEnd > selStart;
  }
  std::string GetFocusSelectedText() override { return selectedText; }
  void SelectInFocusCell(int start, int end) override { selections.push_back({start, end}); }
  void RefillRows(TransactionNode* start) override { refills.push_back(start); }
  void SetFocusIndexes(int row, int field) override {
    focusRow = row;
    focusField = field;
  }
  void UpdateScrollBar() override { ++scrollUpdates; }
  void ShowMessage(FindWindowHandle owner, const char* text, const char* title, unsigned flags) override {
    messageOwner = owner;
    messages.push_back(text);
    messageTitle = title;
    messageFlags = flags;
  }
  void GiveFocusTo(FindWindowHandle window) override { focusedWindow = window; }

  int selStart = 0, selEnd = 0;
  std::string selectedText;
  std::vector<std::pair<int, int>> selections;
  std::vector<TransactionNode*> refills;
  int focusRow = -1, focusField = -1;
  int scrollUpdates = 0;
  FindWindowHandle messageOwner = nullptr;
  std::vector<std::string> messages;
  std::string messageTitle;
  unsigned messageFlags = 0;
  FindWindowHandle focusedWindow = nullptr;
};

int kDialog, kOwner;  // their addresses stand for the two windows
FindWindowHandle const DIALOG = &kDialog;
FindWindowHandle const OWNER = &kOwner;

class FindEngineTest : public ::testing::Test {
 protected:
  FindEngineTest() : engine(list, target, dates) {}

  void Fill(const std::vector<TransactionRecord>& rows, RegisterView view = RegisterView::Current) {
    for (const TransactionRecord& row : rows) list.AppendRecord(row);
    list.SetView(view);
    list.RecomputeBalances();
  }

  void FillDescriptions(int count, int matchAt, const char* text) {
    std::vector<TransactionRecord> rows;
    for (int i = 0; i < count; ++i) {
      rows.push_back(Row("1/1/09", "", i == matchAt ? text : "groceries", 10, 0));
    }
    Fill(rows);
  }

  // The main window's steps for one "Find Next": the start from the focus, then the search.
  int FindNext(const std::string& text, int row, int field, int position, int matchCase = 0,
               int wholeWord = 0, const char* account = "C:\\CHECK1.TVL") {
    engine.SetSearchText(text);
    engine.SetOptions(matchCase, wholeWord);
    engine.SetStart(row, field, position);
    return engine.Search(DIALOG, OWNER, list.first(), list.view(), account);
  }

  // Where the last match is: view position, field and the selected range.
  void ExpectMatch(int position, int field, int start, int end) {
    EXPECT_TRUE(target.messages.empty()) << target.messages.front();
    EXPECT_EQ(position, engine.startRow());
    EXPECT_EQ(field, engine.field());
    EXPECT_EQ(field, target.focusField);
    ASSERT_FALSE(target.selections.empty());
    EXPECT_EQ(std::make_pair(start, end), target.selections.back());
  }

  TransactionList list;
  RecordingTarget target;
  DateEntry dates;
  FindEngine engine;
};

TEST_F(FindEngineTest, StartsWithNothingFoundAndAFreshRow) {
  EXPECT_EQ("", engine.GetSearchText());
  EXPECT_EQ(0, engine.matchCase());
  EXPECT_EQ(0, engine.wholeWord());
  EXPECT_EQ(-1, engine.startRow());
  EXPECT_EQ(FIND_ROW_DONE, engine.field());
  EXPECT_EQ(0, engine.matchPos());
  EXPECT_EQ(-1, engine.lastView());
  EXPECT_EQ("", engine.lastAccount());
}

TEST_F(FindEngineTest, CaseFoldingFollowsMatchCase) {
  Fill({Row("1/1/09", "", "Payment to garage", 50, 0), Row("1/2/09", "", "PAY BILL", 0, 0)});
  FindNext("PAY", 0, 1, 0);
  ExpectMatch(0, 3, 0, 3);

  FindNext("pay", 0, 3, 3);  // from the end of that match: the next row's upper-case PAY
  ExpectMatch(1, 3, 0, 3);

  FindNext("pAY", 0, 1, 0, /*matchCase=*/1);
  ASSERT_EQ(1u, target.messages.size());
  EXPECT_EQ("Cannot find \"pAY\"", target.messages[0]);
  EXPECT_EQ("Tarvellan", target.messageTitle);
  EXPECT_EQ(0x30u, target.messageFlags);  // MB_OK | MB_ICONEXCLAMATION
  EXPECT_EQ(OWNER, target.messageOwner);
  EXPECT_EQ(DIALOG, target.focusedWindow);
  EXPECT_EQ(std::make_pair(0, 3), target.selections.back());  // the last match selected again
}

TEST_F(FindEngineTest, WholeWordSkipsPartsOfWordsAndNumbers) {
  Fill({Row("1/1/09", "123", "payment", 0, 10), Row("1/2/09", "", "repay (pay)", 1234.12, 0)});
  FindNext("pay", 0, 1, 0, 0, /*wholeWord=*/1);
  ExpectMatch(1, 3, 7, 10);

  FindNext("12", 0, 1, 0, 0, 1);  // not the Num 123, but the end of 1,234.12
  ExpectMatch(1, 4, 6, 8);
}

TEST_F(FindEngineTest, AZeroAmountIsSearchedAsZeroPointZeroZero) {
  Fill({Row("1/1/09", "", "salary", 0, 2500)});
  FindNext("0.00", 0, 1, 0);
  ExpectMatch(0, 4, 0, 4);
}

TEST_F(FindEngineTest, TheReconciledMarkColumnStartsAtTheRowsDate) {
  Fill({Row("3/15/09", "", "", 0, 0), Row("3/16/09", "", "03", 0, 0)});
  FindNext("03", 0, 0, 5);  // the position is ignored for the mark column
  ExpectMatch(0, 1, 0, 2);
}

TEST_F(FindEngineTest, FieldsAreSearchedAsTheyAreShownEvenFromADamagedFile) {
  TransactionRecord damagedKey = Row("3/15/09", "", "", 0, 0);
  CopyText(damagedKey.dateKey, "2009zq15");
  Fill({damagedKey, Row("1/1/09", "", "", std::nan(""), 0)});
  FindNext("ZQ", 0, 1, 0);  // the key's bytes are shown as they are: zq/15/09
  ExpectMatch(0, 1, 0, 2);
  char shown[AMOUNT_TEXT_SIZE];  // what the register shows for an amount that is not a number
  FormatAmount(std::nan(""), shown, sizeof shown);
  FindNext(shown, 0, 1, 0);
  ExpectMatch(1, 4, 0, static_cast<int>(std::strlen(shown)));
}

TEST_F(FindEngineTest, AnEarlierMatchInTheStartFieldComesOnlyOnTheSecondPass) {
  Fill({Row("1/1/09", "", "rent and rent", 0, 0), Row("1/2/09", "", "food", 0, 0),
        Row("1/3/09", "", "rent", 0, 0)});
  FindNext("rent", 0, 3, 4);  // after the first "rent": the same field's second one
  ExpectMatch(0, 3, 9, 13);
  FindNext("rent", 0, 3, 13);  // a later row wins over the start of the start row
  ExpectMatch(2, 3, 0, 4);
  FindNext("rent", 2, 3, 4);  // nothing after: the second pass starts at the top
  ExpectMatch(0, 3, 0, 4);

  // A single row: its own earlier match is found on the second pass, without a message.
  TransactionList single;
  FindEngine alone(single, target, dates);
  TransactionRecord record{};
  CopyText(record.description, "rent");
  single.AppendRecord(record);
  single.RecomputeBalances();
  alone.SetSearchText("rent");
  alone.SetStart(0, 3, 4);
  target.messages.clear();
  EXPECT_EQ(1, alone.Search(DIALOG, OWNER, single.first(), single.view(), "A"));
  EXPECT_TRUE(target.messages.empty());
  EXPECT_EQ(0, alone.startRow());
  EXPECT_EQ(std::make_pair(0, 4), target.selections.back());
}

TEST_F(FindEngineTest, ReconciledRowsAreNeitherSearchedNorCountedInCurrent) {
  Fill({Row("1/1/09", "", "salary", 0, 100, true), Row("1/2/09", "", "groceries", 20, 0),
        Row("1/3/09", "", "salary", 0, 100)});
  FindNext("salary", 0, 1, 0);
  ExpectMatch(1, 3, 0, 6);  // the third record, second in the view

  list.SetView(RegisterView::All);
  list.RecomputeBalances();
  target.selections.clear();
  FindNext("salary", 0, 1, 0);
  ExpectMatch(0, 3, 0, 6);
  EXPECT_EQ(static_cast<int>(RegisterView::All), engine.lastView());
}

struct PageCase {
  int rows;
  int matchAt;
  int topIndexBefore;
  int expectedTopIndex;
  int expectedFocusRow;
};

TEST_F(FindEngineTest, TheFoundRowBecomesTheTopRowUnlessTheViewFitsOnOnePage) {
  const PageCase cases[] = {
      {17, 10, 0, 0, 10},  // fits: no scroll, the focus moves
      {17, 16, 0, 0, 16}, {18, 3, 0, 3, 0},  // 18 rows: scrolls even though row 3 was visible
      {40, 30, 0, 30, 0}, {40, 30, 22, 30, 0},
      {10, 2, 5, 0, 2},  // shrank while scrolled: shown from its top again
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, match at " << c.matchAt);
    list.Clear();
    target.refills.clear();
    FillDescriptions(c.rows, c.matchAt, "rent");
    list.SetTopAtVisibleIndex(c.topIndexBefore);
    FindNext("rent", 0, 1, 0);
    EXPECT_EQ(c.matchAt, engine.startRow());
    EXPECT_EQ(c.expectedTopIndex, list.topIndex());
    EXPECT_EQ(c.expectedFocusRow, target.focusRow);
    ASSERT_EQ(1u, target.refills.size());
    EXPECT_EQ(list.top(), target.refills[0]);
    const TransactionNode* shown = list.top();
    for (int row = 0; row < target.focusRow && shown != nullptr; ++row) shown = shown->next;
    ASSERT_NE(nullptr, shown);
    EXPECT_STREQ("rent", shown->record->description);  // the focus row shows the match
  }
  EXPECT_GT(target.scrollUpdates, 0);
}

TEST_F(FindEngineTest, AfterAnotherAccountOpensTheFirstSearchStartsAtItsTop) {
  Fill({Row("1/1/09", "", "rent", 0, 0), Row("1/2/09", "", "food", 0, 0), Row("1/3/09", "", "rent", 0, 0)});
  FindNext("rent", 2, 1, 0, 0, 0, "C:\\CHECK1.TVL");  // the first search of the run: at the focus
  ExpectMatch(2, 3, 0, 4);
  FindNext("rent", 2, 1, 0, 0, 0, "C:\\CHECK2.TVL");  // same focus, another account
  ExpectMatch(0, 3, 0, 4);
  EXPECT_EQ("C:\\CHECK2.TVL", engine.lastAccount());
}

TEST_F(FindEngineTest, TheDateIsSearchedInTheCurrentFormat) {
  Fill({Row("3/15/09", "", "", 0, 0)});
  FindNext("15/03", 0, 1, 0);
  EXPECT_EQ(1u, target.messages.size());  // shown as 03/15/09
  target.messages.clear();
  dates.SetDateFormat(DATE_FORMAT_DMY);
  FindNext("15/03", 0, 1, 0);
  ExpectMatch(0, 1, 0, 5);
}

TEST_F(FindEngineTest, AnEmptyRegisterSearchesNothing) {
  engine.SetSearchText("rent");
  engine.SetStart(3, 2, 1);
  EXPECT_EQ(0, engine.Search(DIALOG, OWNER, nullptr, RegisterView::Current, "A"));
  EXPECT_EQ(-1, engine.lastView());
  EXPECT_EQ("", engine.lastAccount());
  EXPECT_EQ(3, engine.startRow());
  EXPECT_TRUE(target.messages.empty());
  EXPECT_TRUE(target.refills.empty());
}

TEST_F(FindEngineTest, NotFoundLeavesTheGridAndResetsTheStart) {
  Fill({Row("1/1/09", "", "rent", 0, 0)});
  FindNext("xyz", 0, 3, 2);
  ASSERT_EQ(1u, target.messages.size());
  EXPECT_EQ("Cannot find \"xyz\"", target.messages[0]);
  EXPECT_TRUE(target.refills.empty());
  EXPECT_EQ(0, target.scrollUpdates);
  EXPECT_EQ(-1, engine.startRow());
  EXPECT_EQ(FIND_ROW_DONE, engine.field());
}

TEST_F(FindEngineTest, ASearchedColumnOutsideTheFiveFindsNothingInTheStartRow) {
  Fill({Row("1/1/09", "", "01/02", 0, 0), Row("1/2/09", "", "", 0, 0), Row("1/3/09", "", "01/02", 0, 0)});
  FindNext("01/02", 0, 6, 2);  // the balance column: the next row from the start of its date
  ExpectMatch(1, 1, 0, 5);
}

TEST_F(FindEngineTest, FindNextGoesOnAfterAMatchTheFieldCouldNotShow) {
  Fill({Row("1/1/09", "", "salary", 0, 2500), Row("1/2/09", "", "bonus", 0, 100)});
  FindNext("0.00", 0, 1, 0);
  ExpectMatch(0, 4, 0, 4);  // the empty payment field: its caret stays at 0
  // The grid reports the selection cut to the empty field; the next search starts after the match.
  EXPECT_EQ(4, engine.ResumePosition(0, 4, 0, 0));
  FindNext("0.00", 0, 4, engine.ResumePosition(0, 4, 0, 0));
  ExpectMatch(0, 5, 4, 8);  // 2,500.00
  FindNext("0.00", 0, 5, 8);
  ExpectMatch(1, 4, 0, 4);

  struct Case {
    int row, field, selectionEnd, shownLength, expected;
  } const cases[] = {
      {1, 4, 0, 0, 4},  // the match's own cell, cut: after the match
      {1, 4, 0, 3, 0},  // the cell shows text again and the caret is at its start
      {1, 5, 0, 0, 0},  // another field
      {0, 4, 0, 0, 0},  // another row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, engine.ResumePosition(c.row, c.field, c.selectionEnd, c.shownLength))
        << c.row << "," << c.field << " at " << c.selectionEnd << " of " << c.shownLength;
  }
  FindNext("xyz", 0, 1, 0);  // after "Cannot find" there is no match to go on after
  EXPECT_EQ(0, engine.ResumePosition(1, 4, 0, 0));
}

TEST_F(FindEngineTest, CaptureSelectionTakesANonEmptySelectionAsTheSearchText) {
  engine.SetSearchText("old");
  target.selStart = 5;
  target.selEnd = 9;
  target.selectedText = "rent";
  engine.CaptureSelection();
  EXPECT_EQ("rent", engine.GetSearchText());
  EXPECT_EQ(5, engine.selStart());
  EXPECT_EQ(9, engine.selEnd());
  engine.RestoreSelection();
  EXPECT_EQ(std::make_pair(5, 9), target.selections.back());

  target.selStart = target.selEnd = 3;  // a caret only: the text stays, the caret goes to 0
  target.selectedText = "";
  engine.CaptureSelection();
  EXPECT_EQ("rent", engine.GetSearchText());
  EXPECT_EQ(0, engine.restoreStart());
  EXPECT_EQ(0, engine.restoreEnd());
}

}  // namespace
