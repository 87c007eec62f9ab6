// New Transaction and Delete Transaction through the real program: where the new row goes and
// how it is sorted once dated, which row keeps the focus after a deletion, the last-row rule,
// and the file written at once.
#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

const TransactionRecord OPENING = Row("12/1/08", "", "OPENING BALANCE", 0, 500, true);

class Transactions : public EditingTest {
 protected:
  // Delete Transaction, answering its question.
  ::testing::AssertionResult Delete(int answer = IDYES) {
    app().Command(CMD_DELETE_TRANSACTION);
    return AnswerBox("Delete Transaction", "Are you sure?", answer);
  }
};

TEST_F(Transactions, ANewRowGoesAboveTheFocusRowAndIsSortedOnceDated) {
  const TransactionRecord a = Row("1/5/09", "", "A", 1, 0), b = Row("1/9/09", "", "B", 2, 0);
  OpenWith({OPENING, a, b});
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  app().Command(CMD_NEW_TRANSACTION);
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  EXPECT_EQ(Text(0, DESC_COL), "A");
  EXPECT_EQ(RowText(1).substr(0, 6), "||||||");
  EXPECT_EQ(Text(2, DESC_COL), "B");

  app().Type("1/2/09");
  app().Press("Tab Tab");
  app().Type("New");
  app().Press("Down");
  EXPECT_EQ(Text(0, DESC_COL), "New");
  EXPECT_EQ(Text(1, DESC_COL), "A");
  EXPECT_EQ(Text(2, DESC_COL), "B");
  EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, Row("1/2/09", "", "New", 0, 0), a, b}));
}

// Leaving the new row's empty date refuses it; a menu command that reaches the window while the
// date message is still up (posted, as the user cannot choose one then) is dropped, so the
// focus is back in that row's date once the message is answered and nothing was saved.
TEST_F(Transactions, ACommandPostedDuringTheDateMessageLeavesTheFocusInTheUndatedRow) {
  for (int command : {CMD_VIEW_ALL, CMD_VIEW_CURRENT}) {
    SCOPED_TRACE(command);
    OpenWith(Items(5));
    const Bytes opened = FileBytes();
    ClickCell(2, DESC_COL);
    app().Command(CMD_NEW_TRANSACTION);
    ClickCell(2, PAYMENT_COL);
    app().Command(command);
    EXPECT_TRUE(AnswerDateBox());
    EXPECT_TRUE(NoMessageBox());
    EXPECT_TRUE(FocusIs(2, DATE_COL));
    EXPECT_EQ(RowText(2), "||||||-2.00");
    EXPECT_EQ(Text(3, DESC_COL), "Item 2");
    EXPECT_EQ(FileBytes(), opened);
    app().Type("1/2/09");
    app().Press("Tab Tab");
    app().Type("New");
    app().Press("Down");
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(Text(2, DESC_COL), "New");
    EXPECT_EQ(app().Close(), 0u);
  }
}

// A click in another column of the new row answers its empty date with the date message and lets
// a command leave the row, undated, among the records. The next check that commits every row
// shown refuses it: the focus goes to its date, so that the date the user types there gets the
// command through.
TEST_F(Transactions, AnUndatedNewRowLeftBehindGetsTheFocusWhenTheCheckRefusesIt) {
  OpenWith(Items(5));
  ClickCell(2, DESC_COL);
  app().Command(CMD_NEW_TRANSACTION);
  ClickCell(2, PAYMENT_COL);
  EXPECT_TRUE(AnswerDateBox());
  app().Command(CMD_VIEW_ALL);
  EXPECT_TRUE(NoMessageBox());
  ASSERT_TRUE(FocusIs(5, DATE_COL));
  ASSERT_EQ(RowText(2).substr(0, 6), "||||||");

  ClickCell(5, DESC_COL);
  app().Press("End");
  app().Type("x");
  app().Command(CMD_VIEW_CURRENT);
  EXPECT_TRUE(AnswerDateBox());
  EXPECT_TRUE(FocusIs(2, DATE_COL));
  app().Type("12/31/08");
  app().Command(CMD_VIEW_CURRENT);
  EXPECT_TRUE(NoMessageBox());
  EXPECT_TRUE(app().MenuChecked(CMD_VIEW_CURRENT));
  std::vector<TransactionRecord> rows = Items(5);
  CopyText(rows[4].description, "Item 4x");
  rows.insert(rows.begin(), Row("12/31/08", "", "", 0, 0));
  EXPECT_EQ(Describe(FileRecords()), Describe(rows));
}

TEST_F(Transactions, NewTransactionOnTheEmptyBlankRowDoesNothing) {
  OpenWith({OPENING, Row("1/5/09", "", "A", 1, 0)});
  app().Press("Down");
  app().Command(CMD_NEW_TRANSACTION);
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  EXPECT_EQ(Text(0, DESC_COL), "A");
  EXPECT_EQ(RowText(2), "||||||");
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(Transactions, DeletingInRowFiveLeavesTheFocusOnRowFourAndSavesAtOnce) {
  OpenWith(Items(8));
  ClickCell(5, DESC_COL);
  EXPECT_TRUE(Delete());
  EXPECT_TRUE(FocusIs(4, DATE_COL));
  EXPECT_EQ(Text(5, DESC_COL), "Item 6");
  std::vector<TransactionRecord> rest = Items(8);
  rest.erase(rest.begin() + 5);
  EXPECT_EQ(Describe(FileRecords()), Describe(rest));
}

TEST_F(Transactions, DeletingTheLastRecordShownInTheTopRowShowsTheOneBefore) {
  OpenWith(Items(20));
  app().Scroll(SB_THUMBPOSITION, 19);
  ASSERT_EQ(Text(0, DESC_COL), "Item 19");
  EXPECT_TRUE(Delete());
  EXPECT_EQ(Text(0, DESC_COL), "Item 18");
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  EXPECT_EQ(Describe(FileRecords()), Describe(Items(19)));
}

TEST_F(Transactions, NoLeavesTheRegisterAndTheFocusAsTheyWere) {
  OpenWith(Items(3));
  const Bytes opened = FileBytes();
  ClickCell(1, DESC_COL);
  EXPECT_TRUE(Delete(IDNO));
  EXPECT_TRUE(FocusIs(1, DESC_COL));
  EXPECT_EQ(Text(1, DESC_COL), "Item 1");
  EXPECT_EQ(FileBytes(), opened);
}

TEST_F(Transactions, TheLastRemainingRowIsNeverDeleted) {
  const TransactionRecord only = Row("1/5/09", "", "Only", 1, 0);
  for (int command : {CMD_VIEW_CURRENT, CMD_VIEW_ALL}) {  // the rule holds in either view
    SCOPED_TRACE(command);
    OpenWith({only});
    app().Command(command);
    EXPECT_TRUE(Delete());
    EXPECT_TRUE(
        AnswerBox("Delete Transaction",
                  "An account needs at least one transaction.\nThe transaction you are trying to delete "
                  "is the last remaining transaction.\nEnter another transaction if you want to delete "
                  "this transaction."));
    EXPECT_EQ(Text(0, DESC_COL), "Only");
    EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{only}));
    EXPECT_EQ(app().Close(), 0u);
  }
}

TEST_F(Transactions, TheEmptyRowOfANewAccountIsDeletedAndComesBack) {
  OpenWith({OPENING});
  EXPECT_EQ(RowText(0), "||||||500.00");
  EXPECT_TRUE(Delete());
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(RowText(0), "||||||500.00");
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  ASSERT_FALSE(FileRecords().empty());
  EXPECT_EQ(Describe(FileRecords().front()), Describe(OPENING));
}

// Every row reconciled: the Current view shows only the empty row the grid adds to type in. The
// All view shows the records and nothing else, with the focus on the last one, both when the
// account is just opened and after that empty row was deleted and the account opened again.
TEST_F(Transactions, TheAllViewOfAReconciledAccountShowsOnlyItsRecords) {
  const TransactionRecord paid = Row("12/3/08", "", "Paid", 250, 0, true);
  for (bool deleteEmptyRowFirst : {false, true}) {
    SCOPED_TRACE(deleteEmptyRowFirst ? "after Delete Transaction and a new start" : "just opened");
    OpenWith({OPENING, paid});
    ASSERT_EQ(RowText(0), "||||||250.00");
    if (deleteEmptyRowFirst) {
      EXPECT_TRUE(Delete());
      EXPECT_TRUE(NoMessageBox());
      EXPECT_EQ(RowText(0), "||||||250.00");
      EXPECT_EQ(app().Close(), 0u);
      OpenExisting();
      ASSERT_EQ(RowText(0), "||||||250.00");
    }
    app().Command(CMD_VIEW_ALL);
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(Text(0, DESC_COL), "OPENING BALANCE");
    EXPECT_EQ(Text(1, DESC_COL), "Paid");
    EXPECT_EQ(RowText(2), "||||||");
    EXPECT_TRUE(FocusIs(1, DATE_COL));
    app().Press("Down");  // the row to type the next transaction in, below the last record
    EXPECT_TRUE(NoMessageBox());
    EXPECT_TRUE(FocusIs(2, DATE_COL));
    app().Press("Up");
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(RowText(2), "||||||");

    app().Command(CMD_VIEW_CURRENT);
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(RowText(0), "||||||250.00");
    EXPECT_EQ(RowText(1), "||||||");
    EXPECT_EQ(app().Close(), 0u);
    EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, paid}));
  }
}

}  // namespace
