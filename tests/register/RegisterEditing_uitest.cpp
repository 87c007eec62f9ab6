// Editing the register through the real program: typing rows with the keyboard, the blank last
// row, the order of rows, amounts and the R field, and what reaches the account file.
#include "register/EditingTestSupport.h"

#include <cmath>

using namespace editing_test;

namespace {

const TransactionRecord OPENING = Row("12/1/09", "", "OPENING BALANCE", 0, 500, true);
const char* const AMOUNT_MESSAGE =
    "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00.";

using RegisterEditing = EditingTest;

TEST_F(RegisterEditing, ATypedRowIsSavedWhenTheFocusLeavesItAndShownAfterARestart) {
  OpenWith({OPENING});
  const Bytes opened = FileBytes();
  EXPECT_TRUE(FocusIs(0, DATE_COL));

  TypeRow("12/5/09", "101", "Groceries", "25.50");
  EXPECT_TRUE(FocusIs(0, DEPOSIT_COL));
  EXPECT_EQ(FileBytes(), opened) << "moving between the fields of one row never writes the file";

  app().Press("Down");
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  EXPECT_EQ(RowText(0), "|12/05/09|101|Groceries|25.50||474.50");
  EXPECT_EQ(RowText(1), "||||||474.50");
  const Bytes saved = AccountBytes({OPENING, Row("12/5/09", "101", "Groceries", 25.5, 0)});
  EXPECT_EQ(FileBytes(), saved);

  EXPECT_EQ(app().Close(), 0u);
  EXPECT_EQ(FileBytes(), saved) << "the blank row below the last record is not kept";

  OpenExisting();
  EXPECT_EQ(RowText(0), "|12/05/09|101|Groceries|25.50||474.50");
  EXPECT_EQ(OpeningBox(), "500.00");
  EXPECT_EQ(EndingBox(), "474.50");
}

TEST_F(RegisterEditing, EnterAndTabMoveAsTheRowsFieldsRequire) {
  OpenWith({OPENING});
  app().Type("12/5/09");
  app().Press("Tab Tab Tab Enter");
  EXPECT_TRUE(FocusIs(0, DEPOSIT_COL)) << "Enter with no payment goes to the deposit";
  app().Type("40");
  app().Press("Enter");
  EXPECT_TRUE(FocusIs(1, DATE_COL)) << "Enter in the deposit goes to the next row's date";
  app().Type("12/6/09");
  app().Press("Tab Tab Tab");
  app().Type("5");
  app().Press("Enter");
  EXPECT_TRUE(FocusIs(2, DATE_COL)) << "Enter with a payment goes to the next row's date";
  EXPECT_EQ(RowText(1), "|12/06/09|||5.00||535.00");

  ClickCell(1, DEPOSIT_COL);
  EXPECT_TRUE(FocusIs(1, DEPOSIT_COL));
  EXPECT_EQ(RowText(2), "||||||") << "the blank row left empty is gone";
  app().Press("Tab");
  EXPECT_TRUE(FocusIs(1, R_COL)) << "Tab in the deposit goes to the R field of the same row";
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(RegisterEditing, TheBlankLastRowComesWithDownAndGoesWhenLeftEmpty) {
  const TransactionRecord paid = Row("12/2/09", "", "Paper", 10, 0);
  OpenWith({OPENING, paid});
  const Bytes opened = FileBytes();
  EXPECT_TRUE(FocusIs(0, DATE_COL));

  app().Press("Down");
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  EXPECT_EQ(RowText(1), "||||||490.00");
  app().Press("Up");
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  EXPECT_EQ(RowText(1), "||||||");
  EXPECT_TRUE(NoMessageBox()) << "an empty blank row is left upwards without a word";

  // A command run from the empty blank row removes it first.
  app().Press("Down");
  app().Command(CMD_VIEW_ALL);
  EXPECT_EQ(RowText(0), "R|12/01/09||OPENING BALANCE||500.00|500.00");
  EXPECT_EQ(RowText(1), "|12/02/09||Paper|10.00||490.00");
  EXPECT_EQ(RowText(2), "||||||");
  EXPECT_EQ(FileBytes(), opened);

  // With a description but no date the row cannot be left.
  app().Press("Down");
  app().Type("12/3/09");
  app().Press("Tab Tab");
  app().Type("Coffee");
  ClickCell(2, DATE_COL);
  app().Press("Delete Tab");
  EXPECT_TRUE(AnswerDateBox());
  EXPECT_TRUE(FocusIs(2, DATE_COL));
  ClickCell(0, DESC_COL);
  EXPECT_TRUE(AnswerDateBox());
  EXPECT_TRUE(FocusIs(2, DATE_COL));
  app().Command(CMD_VIEW_CURRENT);
  EXPECT_TRUE(AnswerDateBox());
  EXPECT_TRUE(app().MenuChecked(CMD_VIEW_ALL)) << "the command did not run";
  EXPECT_EQ(FileBytes(), opened);
}

TEST_F(RegisterEditing, ClicksBelowTheDataAddTheBlankRowOrGoToTheLastRecord) {
  OpenWith(
      {OPENING, Row("12/2/09", "", "A", 1, 0), Row("12/3/09", "", "B", 2, 0), Row("12/4/09", "", "C", 3, 0)});
  ClickCell(0, DESC_COL);
  EXPECT_TRUE(FocusIs(0, DESC_COL));
  ClickCell(3, DESC_COL);
  EXPECT_TRUE(FocusIs(3, DATE_COL)) << "the first row below the data acts as Down from the last record";
  EXPECT_EQ(RowText(3), "||||||494.00");
  ClickCell(6, DESC_COL);
  EXPECT_TRUE(FocusIs(2, DATE_COL)) << "further down: the last record's date";
  EXPECT_EQ(RowText(3), "||||||");
  ClickCell(1, BALANCE_COL);
  EXPECT_TRUE(FocusIs(2, DATE_COL));
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(RegisterEditing, ACancelledCommandFromTheOnlyBlankRowLeavesARowToTypeIn) {
  OpenWith({OPENING});
  app().Command(CMD_OPEN_ACCOUNT);
  Window list = app().WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  list.Child(IDCANCEL).Press();
  ASSERT_TRUE(app().WaitUntilGone(list));
  EXPECT_EQ(RowText(0), "||||||500.00");

  ClickCell(0, DATE_COL);
  TypeRow("12/5/09", "", "Stamps", "3");
  app().Press("Down");
  EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, Row("12/5/09", "", "Stamps", 3, 0)}));

  app().Command(CMD_VIEW_ALL);
  EXPECT_EQ(Text(1, DESC_COL), "Stamps");
  EXPECT_EQ(RowText(2), "||||||") << "no empty row is left behind in the All view";
}

TEST_F(RegisterEditing, RowsOfOneDateSortByNumberWithUnnumberedRowsAfter) {
  OpenWith({OPENING});
  // A Num keeps its first four characters; one that is not a number sorts as no number.
  const char* const typed[][2] = {{"102", "Rent"}, {"101", "Phone"}, {"", "Cash"},
                                  {"103", "Gas"},  {"A12", "Shop"},  {"12345", "Big"}};
  for (const auto& row : typed) {
    TypeRow("12/5/09", row[0], row[1], "1");
    app().Press("Down");
  }
  EXPECT_EQ(Describe(FileRecords()),
            Describe({OPENING, Row("12/5/09", "101", "Phone", 1, 0), Row("12/5/09", "102", "Rent", 1, 0),
                      Row("12/5/09", "103", "Gas", 1, 0), Row("12/5/09", "1234", "Big", 1, 0),
                      Row("12/5/09", "", "Cash", 1, 0), Row("12/5/09", "A12", "Shop", 1, 0)}));
  EXPECT_EQ(Text(0, DESC_COL), "Phone");
  EXPECT_EQ(Text(3, NUM_COL), "1234");
  EXPECT_EQ(Text(4, DESC_COL), "Cash");
  EXPECT_TRUE(FocusIs(6, DATE_COL));
}

TEST_F(RegisterEditing, EntriesWiderThanTheirFieldsAreTypedWhole) {
  OpenWith({OPENING});
  // The cells scroll their text sideways: a four-digit check number and a description longer
  // than the cell is wide are taken whole, up to what the record holds.
  const std::string description =
      "Quarterly insurance premium for the house, the car and the boat, paid by cheque at the bank";
  ASSERT_GT(description.size(), 88u);
  TypeRow("12/5/09", "1234", description, "10");
  app().Press("Down");
  EXPECT_EQ(Describe(FileRecords()),
            Describe({OPENING, Row("12/5/09", "1234", description.substr(0, 88).c_str(), 10, 0)}));
  EXPECT_EQ(Text(0, NUM_COL), "1234");
}

TEST_F(RegisterEditing, AnEarlierDateMovesTheRowBeforeEveryLaterRow) {
  OpenWith({Row("12/1/08", "", "OPENING BALANCE", 0, 500, true), Row("2/3/09", "", "Feb 3", 1, 0),
            Row("2/10/09", "", "Feb 10", 1, 0), Row("3/1/09", "", "March", 1, 0)});
  EXPECT_TRUE(FocusIs(2, DATE_COL));
  app().Type("1/1/09");
  app().Press("Down");
  EXPECT_EQ(Text(0, DESC_COL), "March");
  EXPECT_EQ(Text(0, DATE_COL), "01/01/09");
  EXPECT_EQ(Describe(FileRecords()),
            Describe({Row("12/1/08", "", "OPENING BALANCE", 0, 500, true), Row("1/1/09", "", "March", 1, 0),
                      Row("2/3/09", "", "Feb 3", 1, 0), Row("2/10/09", "", "Feb 10", 1, 0)}));
}

// A year typed with four digits is that year. A date left as the register shows it keeps its
// stored key: committing the row never moves it to the year its two shown digits would give.
TEST_F(RegisterEditing, AFourDigitYearIsThatYearAndAnUnchangedDateKeepsItsStoredYear) {
  TransactionRecord old = Row("1/5/50", "", "Old", 1, 0);
  CopyText(old.dateKey, "19500105");
  old.year = 1950;
  OpenWith({old, OPENING});
  ClickCell(0, DESC_COL);
  app().Press("End");
  app().Type("x");
  app().Press("Down");
  TransactionRecord changed = old;
  CopyText(changed.description, "Oldx");
  EXPECT_EQ(Describe(FileRecords()), Describe({changed, OPENING}));
  EXPECT_EQ(Text(0, DATE_COL), "01/05/50");

  EXPECT_TRUE(FocusIs(1, DATE_COL));
  TypeRow("1/5/2009", "", "New", "5");
  app().Press("Down");
  const TransactionRecord typed = Row("1/5/09", "", "New", 5, 0);
  EXPECT_EQ(Describe(FileRecords()), Describe({changed, typed, OPENING}));
  EXPECT_EQ(Text(1, DATE_COL), "01/05/09");
  EXPECT_TRUE(NoMessageBox());
}

// A record redated from the top row and left upwards (a beep: nothing is above it) is saved in
// its new place, and the rows show the records where they now are: the next commit of the top
// row must not write the redated record over the one that took its place.
TEST_F(RegisterEditing, ARowRedatedAtTheTopAndLeftUpwardsIsShownInItsNewPlace) {
  const TransactionRecord a = Row("12/2/09", "", "A", 1, 0), b = Row("12/3/09", "", "B", 2, 0);
  OpenWith({OPENING, a, b});
  ClickCell(0, DATE_COL);
  app().Type("12/9/09");
  app().Press("Up");
  const TransactionRecord redated = Row("12/9/09", "", "A", 1, 0);
  EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, b, redated}));
  EXPECT_EQ(Text(0, DESC_COL), "B");
  EXPECT_EQ(Text(1, DESC_COL), "A");

  app().Press("Down");
  ClickCell(1, DESC_COL);
  app().Type("Ink");
  app().Press("Down");
  EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, b, Row("12/9/09", "", "Ink", 1, 0)}));
}

// In the Current view a row marked R and redated in one visit leaves the view; it is still
// sorted into its new place before the file is written.
TEST_F(RegisterEditing, ARowMarkedAndRedatedInTheCurrentViewIsSavedInDateOrder) {
  const TransactionRecord a = Row("12/2/09", "", "A", 1, 0), b = Row("12/3/09", "", "B", 2, 0),
                          c = Row("12/4/09", "", "C", 3, 0), d = Row("12/5/09", "", "D", 4, 0);
  for (const char* key : {"Down", "Up", "PageDown", "PageUp"}) {
    SCOPED_TRACE(key);
    OpenWith({OPENING, a, b, c, d});
    ClickCell(1, R_COL);
    app().Type("r");
    app().Press("Tab");
    app().Type("12/10/09");
    app().Press(key);
    EXPECT_EQ(Describe(FileRecords()), Describe({OPENING, a, c, d, Row("12/10/09", "", "B", 2, 0, true)}));
    EXPECT_EQ(Text(0, DESC_COL), "A");
    EXPECT_EQ(Text(1, DESC_COL), "C");
    EXPECT_EQ(Text(2, DESC_COL), "D");
    EXPECT_EQ(app().Close(), 0u);
  }
}

TEST_F(RegisterEditing, TypedAmountsAreCheckedAndStoredAsTyped) {
  struct Case {
    const char* typed;
    bool accepted;
    double stored;
    const char* shown;
  };
  const Case cases[] = {
      {"$12", false, 0, ""},
      {"-12", false, 0, ""},
      {"1000000", false, 0, ""},
      {"1,234.56", true, 1234.56, "1,234.56"},
      {"1 234.56", true, 1234.56, "1,234.56"},
      {"999999.99", true, 999999.99, "999,999.99"},
      {"12.346", true, 12.346, "12.35"},
  };
  OpenWith({Row("12/1/09", "", "OPENING BALANCE", 0, 999999.99, true)});
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app().Type("12/5/09");
    app().Press("Tab Tab Tab");
    app().Type(c.typed);
    app().Press("Tab");
    if (!c.accepted) {
      EXPECT_TRUE(AnswerBox("Amount Error", AMOUNT_MESSAGE));
      EXPECT_TRUE(FocusIs(row, PAYMENT_COL));
      // Back to the date: the rejected text is removed first.
      app().Press("Delete");
      ClickCell(row, DATE_COL);
      continue;
    }
    EXPECT_TRUE(FocusIs(row, DEPOSIT_COL));
    app().Press("Down");
    EXPECT_EQ(Text(row, PAYMENT_COL), c.shown);
    const std::vector<TransactionRecord> records = FileRecords();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(row + 2));
    EXPECT_EQ(records.back().payment, c.stored);
    EXPECT_EQ(records.back().deposit, 0);
    ++row;
  }
  // Committing the row again (a click into it and out) keeps the stored amount as typed.
  ClickCell(row - 1, DESC_COL);
  ClickCell(0, DESC_COL);
  EXPECT_EQ(FileRecords().back().payment, 12.346);
}

// With both amounts filled in, the row keeps the one of the field the user was in: where the key
// was pressed, or the field left by a click into another row.
TEST_F(RegisterEditing, AnAmountTypedOverTheOtherKeepsOnlyTheTypedOne) {
  struct Case {
    const char* name;
    double payment, deposit;  // stored before
    int column;  // typed into
    bool byClick;
    const char* shown;  // the row afterwards
    double keptPayment, keptDeposit;
  };
  const Case cases[] = {
      {"payment over a deposit, Tab", 0, 10, PAYMENT_COL, false, "|12/02/09||Refund|25.00||475.00", 25, 0},
      {"payment over a deposit, click", 0, 10, PAYMENT_COL, true, "|12/02/09||Refund|25.00||475.00", 25, 0},
      {"deposit over a payment, click", 10, 0, DEPOSIT_COL, true, "|12/02/09||Refund||25.00|525.00", 0, 25},
  };
  const TransactionRecord other = Row("12/3/09", "", "Other", 1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith({OPENING, Row("12/2/09", "", "Refund", c.payment, c.deposit), other});
    ClickCell(0, c.column);
    EXPECT_TRUE(FocusIs(0, c.column));
    app().Type("25");
    if (c.byClick) {
      ClickCell(1, DESC_COL);
    } else {
      app().Press("Tab");
      EXPECT_EQ(Text(0, DEPOSIT_COL), "") << "emptied as the row is committed";
      app().Press("Down");
    }
    EXPECT_EQ(RowText(0), c.shown);
    EXPECT_EQ(Describe(FileRecords()),
              Describe({OPENING, Row("12/2/09", "", "Refund", c.keptPayment, c.keptDeposit), other}));
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(app().Close(), 0u);
  }
}

// A negative opening balance beyond what a payment may be typed as (the account was created with
// -5,000,000.00) is what the register shows, not something typed: the row can be passed through
// and committed, and the program closed.
TEST_F(RegisterEditing, AStoredAmountBeyondTheTypedLimitIsNotRefused) {
  const TransactionRecord opening = Row("12/1/09", "", "OPENING BALANCE", 5000000, 0, true);
  const TransactionRecord rent = Row("12/2/09", "", "Rent", 100, 0);
  OpenWith({opening, rent});
  app().Command(CMD_VIEW_ALL);
  ClickCell(0, DESC_COL);
  app().Press("End");
  app().Type("!");
  app().Press("Down");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_TRUE(FocusIs(1, DESC_COL));
  EXPECT_EQ(RowText(0), "R|12/01/09||OPENING BALANCE!|5,000,000.00||-5,000,000.00");
  app().Press("Up Tab");
  EXPECT_TRUE(FocusIs(0, PAYMENT_COL));
  app().Type("5,000,001.00");
  app().Press("Tab");
  EXPECT_TRUE(AnswerBox("Amount Error", AMOUNT_MESSAGE)) << "a typed amount is still checked";
  EXPECT_EQ(Describe(FileRecords()),
            Describe({Row("12/1/09", "", "OPENING BALANCE!", 5000000, 0, true), rent}));
  app().Type("999999.99");
  app().Press("Tab");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(app().Close(), 0u);
  EXPECT_EQ(Describe(FileRecords()),
            Describe({Row("12/1/09", "", "OPENING BALANCE!", 999999.99, 0, true), rent}));
}

TEST_F(RegisterEditing, APaymentBeyondTheDisplayLimitKeepsTheFocus) {
  const TransactionRecord opening = Row("12/1/09", "", "OPENING BALANCE", 9999999, 0, true);
  OpenWith({opening});
  const Bytes opened = FileBytes();
  app().Type("12/5/09");
  app().Press("Tab Tab Tab");
  app().Type("1.00");
  app().Press("Tab");
  EXPECT_TRUE(AnswerBox("Data Entry Error", "The ending balance will be too large to display correctly."));
  EXPECT_TRUE(FocusIs(0, PAYMENT_COL));
  app().Press("Down");
  EXPECT_TRUE(AnswerBox("Data Entry Error", "The ending balance will be too large to display correctly."));
  EXPECT_TRUE(FocusIs(0, PAYMENT_COL));
  EXPECT_EQ(FileBytes(), opened);
}

// An account whose stored balances pass what the register can show (eleven payments of
// 999,999.99, or a damaged amount) is told so once, as it opens. After that its stored rows are no
// reason to refuse anything: the row holding the amount is edited and saved, a command runs, and
// Exit or the close box ends the program.
TEST_F(RegisterEditing, StoredBalancesBeyondTheDisplayKeepNoRowCommandOrCloseFromRunning) {
  struct Case {
    const char* name;
    double lastPayment;
    bool byExitCommand;  // else the close box
  };
  const Case cases[] = {{"eleven payments", 999999.99, true},
                        {"an infinite payment", HUGE_VAL, false},
                        {"a payment too large to write", 1e300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TransactionRecord> rows = {Row("12/1/09", "", "OPENING BALANCE", 0, 0, true)};
    for (int day = 2; day <= 11; ++day) {
      char date[16];
      FormatText(date, "12/%d/09", day);
      rows.push_back(Row(date, "", "Big", 999999.99, 0));
    }
    rows.push_back(Row("12/12/09", "", "Last", c.lastPayment, 0));
    ASSERT_TRUE(profile().Write(AccountPath(), AccountBytes(rows)));
    e2e::App& program = Start();
    Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    ASSERT_TRUE(startup);
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    Window list = program.WaitForDialog("Open Existing Account");
    ASSERT_TRUE(list);
    list.Child(IDOK).Press();
    EXPECT_TRUE(AnswerBox("Data Entry Error", "The ending balance will be too large to display correctly."));
    ASSERT_TRUE(program.WaitForText(program.Main(), "Tarvellan - [Household]"));

    ClickCell(10, DESC_COL);
    EXPECT_TRUE(FocusIs(10, DESC_COL));
    app().Press("End");
    app().Type("x");
    app().Press("Down");
    EXPECT_TRUE(NoMessageBox());
    EXPECT_TRUE(FocusIs(11, DATE_COL));
    const std::vector<TransactionRecord> saved = FileRecords();
    ASSERT_EQ(saved.size(), rows.size());
    EXPECT_STREQ(saved.back().description, "Lastx");
    EXPECT_EQ(saved.back().payment, c.lastPayment);
    ClickCell(2, PAYMENT_COL);
    EXPECT_TRUE(FocusIs(2, PAYMENT_COL));

    app().Command(CMD_VIEW_ALL);
    EXPECT_TRUE(NoMessageBox());
    EXPECT_TRUE(app().MenuChecked(CMD_VIEW_ALL)) << "the View command ran";
    if (c.byExitCommand) {
      app().Command(CMD_EXIT);
      EXPECT_EQ(app().WaitForExit(), 0u);
    } else {
      EXPECT_EQ(app().Close(), 0u);
    }
    EXPECT_EQ(FileRecords().size(), rows.size());
  }
}

TEST_F(RegisterEditing, MarkingARowThatTakesTheOpeningBalanceBeyondTheLimitIsRefused) {
  const std::vector<TransactionRecord> rows = {Row("12/1/09", "", "OPENING BALANCE", 9999999, 0, true),
                                               Row("12/2/09", "", "Refund", 0, 5),
                                               Row("12/3/09", "", "Fee", 5, 0)};
  OpenWith(rows);
  const Bytes opened = FileBytes();
  ClickCell(1, R_COL);
  app().Type("r");
  EXPECT_EQ(Text(1, R_COL), "R");
  app().Press("Tab");
  EXPECT_TRUE(AnswerBox("Data Entry Error",
                        "The opening balance will be too large to display correctly. This transaction with "
                        "this amount cannot be reconciled (R)."));
  EXPECT_EQ(FileBytes(), opened);
}

TEST_F(RegisterEditing, TheRFieldTakesOnlyRAndAMarkedRowLeavesTheCurrentView) {
  OpenWith({OPENING, Row("12/2/09", "", "A", 10, 0), Row("12/3/09", "", "B", 20, 0),
            Row("12/4/09", "", "C", 30, 0)});
  ClickCell(0, R_COL);
  EXPECT_TRUE(FocusIs(0, R_COL));

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2);
  std::memcpy(GlobalLock(block), "x", 2);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  app().Press("Ctrl+V");
  EXPECT_NE(Text(0, R_COL), "");
  app().Press("Tab");
  EXPECT_TRUE(AnswerBox("Entry Error", "You can only type the letter \"R\" in this field."));
  EXPECT_EQ(Text(0, R_COL), "");
  EXPECT_TRUE(FocusIs(0, R_COL));

  app().Type("r");
  EXPECT_EQ(Text(0, R_COL), "R");
  app().Press("Down");
  EXPECT_TRUE(FocusIs(0, R_COL)) << "the focus stays on the screen row";
  EXPECT_EQ(Text(0, DESC_COL), "B");
  EXPECT_EQ(Text(2, DESC_COL), "");
  EXPECT_EQ(OpeningBox(), "490.00");
  EXPECT_EQ(FileRecords().at(1).mark[0], 'R');
}

}  // namespace
