// The menu commands that act on the register through the real program: the two views, the date
// formats, Insert Date, the calculator, Help's page and Exit, each with the check before it.
#include "register/EditingTestSupport.h"

#include "resources/MakerSettings.h"

using namespace editing_test;
using e2e::CalculatorOnPath;
using e2e::FindCalculator;

namespace {

// Builds the text Insert Date should put in the field, from the local clock and with two digits
// for each part. On 5 March 2024, CMD_DATE_MMDDYY gives 03/05/24 and any other format gives
// 05/03/24.
std::string Today(int format) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  const int yy = now.wYear % 100;
  if (format == CMD_DATE_MMDDYY) FormatText(text, "%02d/%02d/%02d", now.wMonth, now.wDay, yy);
  else FormatText(text, "%02d/%02d/%02d", now.wDay, now.wMonth, yy);
  return text;
}

using EditingCommands = EditingTest;

TEST_F(EditingCommands, TheViewsShowTheirLastRecordsWithTheLastRowEmpty) {
  std::vector<TransactionRecord> rows = Items(25);
  // Items 20 to 24 are the ones the current view leaves out. That view therefore ends at item 19
  // in row 17 and starts at 19 - 17 = 2, while the view of all records ends at item 24 and starts
  // at 24 - 17 = 7.
  for (int k = 20; k < 25; ++k) rows[k] = Item(k, true);
  OpenWith(rows);
  EXPECT_EQ(Text(0, DESC_COL), "Item 2");
  EXPECT_EQ(Text(17, DESC_COL), "Item 19");

  app().Command(CMD_VIEW_ALL);
  EXPECT_EQ(Text(0, DESC_COL), "Item 7");
  EXPECT_EQ(Text(17, DESC_COL), "Item 24");
  EXPECT_EQ(RowText(18), "||||||");
  EXPECT_TRUE(FocusIs(17, DATE_COL));
  EXPECT_TRUE(app().MenuChecked(CMD_VIEW_ALL));
  EXPECT_FALSE(app().MenuChecked(CMD_VIEW_CURRENT));

  app().Command(CMD_VIEW_CURRENT);
  EXPECT_EQ(Text(0, DESC_COL), "Item 2");
  EXPECT_TRUE(app().MenuChecked(CMD_VIEW_CURRENT));
  EXPECT_FALSE(app().MenuChecked(CMD_VIEW_ALL));
}

TEST_F(EditingCommands, AnInvalidDateInTheFocusRowStopsTheViewAndFormatCommands) {
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)});
  const Bytes opened = FileBytes();
  // The date is typed but not yet committed, so it is the command itself that has to run the
  // check.
  app().Type("13/45/09");
  // The second command needs no new typing: the refused date stays in the field after the box is
  // answered, so both commands meet the same invalid row.
  for (int command : {CMD_VIEW_ALL, CMD_DATE_DDMMYY}) {
    SCOPED_TRACE(command);
    app().Command(command);
    EXPECT_TRUE(AnswerDateBox());
    EXPECT_TRUE(app().MenuChecked(CMD_VIEW_CURRENT));
    EXPECT_FALSE(app().MenuChecked(CMD_VIEW_ALL));
    EXPECT_TRUE(app().MenuChecked(CMD_DATE_MMDDYY));
    EXPECT_FALSE(app().MenuChecked(CMD_DATE_DDMMYY));
    EXPECT_EQ(Text(0, DATE_COL), "13/45/09");
  }
  // A refused row must not reach the account file, not even in part.
  EXPECT_EQ(FileBytes(), opened);
}

TEST_F(EditingCommands, ADateFormatRedrawsTheDatesAndReachesTheOptionsAtExit) {
  const TransactionRecord lunch = Row("12/15/09", "", "Lunch", 8, 0);
  OpenWith({lunch});
  app().Command(CMD_DATE_DDMMYY);
  EXPECT_EQ(Text(0, DATE_COL), "15/12/09");
  EXPECT_TRUE(app().MenuChecked(CMD_DATE_DDMMYY));
  EXPECT_FALSE(app().MenuChecked(CMD_DATE_MMDDYY));

  // Typed dates now read day first.
  app().Press("Down");
  // Read day first this is 3 January 2010, key 20100103. Month first would give 20100301, so the
  // key shows which order was used.
  app().Type("3/1/10");
  // Tab leaves the date field and Down leaves the row; after that the record can be read from the
  // file.
  app().Press("Tab Down");
  EXPECT_EQ(FileRecords().at(1).dateKey, std::string("20100103"));
  // Only the display follows the format. The stored key stays year, month, day, so the first
  // record is the same as before.
  EXPECT_EQ(FileRecords().at(0).dateKey, std::string("20091215"));

  // The options are read only after the program has ended, because the new format reaches them at
  // exit.
  EXPECT_EQ(app().Close(), 0u);
  const Bytes options = profile().Read(profile().OptionsFile()).value_or(Bytes{});
  // Stops the test on a missing or short file, which would make the index below run past the end.
  ASSERT_GE(options.size(), 8u);
  EXPECT_EQ(options[4], 1) << "dateFormat";
}

TEST_F(EditingCommands, InsertDateFillsTheDateFieldOnly) {
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)});
  app().Press("Alt+D");
  const std::string today = Today(CMD_DATE_MMDDYY);
  EXPECT_EQ(Text(0, DATE_COL), today);
  // The caret stands after the date, as if it had been typed.
  app().Press("Backspace");
  // Losing just the last character shows that the inserted date is not left selected; a selection
  // would have gone as a whole.
  EXPECT_EQ(Text(0, DATE_COL), today.substr(0, today.size() - 1));
  app().Type("1/2/09");
  // The whole content of the field is replaced, whatever was typed there, and holding Shift as
  // well makes no difference.
  app().Press("Alt+Shift+D");
  EXPECT_EQ(Text(0, DATE_COL), today);
  EXPECT_TRUE(NoMessageBox());

  ClickCell(0, DESC_COL);
  // Sent as a menu command with the focus in the description, so the refusal must leave both the
  // focus and the text alone.
  app().Command(CMD_INSERT_DATE);
  EXPECT_TRUE(AnswerBox("Incorrect Location", "You must have the cursor in the date field."));
  EXPECT_TRUE(FocusIs(0, DESC_COL));
  EXPECT_EQ(Text(0, DESC_COL), "Lunch");
}

TEST_F(EditingCommands, F2StartsTheCalculatorAfterSavingTheRowAndGivesTheFocusBack) {
  const std::string path = CalculatorOnPath(profile());
  // The rest of the test needs a real calculator window to find and close.
  ASSERT_FALSE(path.empty());
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)}, {"", "", {path}});
  ClickCell(0, DESC_COL);
  // Left uncommitted: no Tab or Down follows, so only F2 can bring "Dinner" into the file checked
  // below.
  app().Type("Dinner");
  app().Press("F2");
  // The calculator's window takes the foreground; once it is closed the user is back where he was.
  ASSERT_TRUE(app().WaitUntil([] { return bool(FindCalculator()); }, "the calculator's window"));
  EXPECT_TRUE(NoMessageBox());
  const Window calculator = FindCalculator();
  // Posting returns at once and does not wait for the other process, hence the wait for the window
  // to go.
  PostMessageA(calculator.handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(app().WaitUntilGone(calculator));
  // The activation that gives the focus back arrives after the calculator's window has gone.
  EXPECT_TRUE(app().WaitUntil([&] { return bool(FocusIs(0, DESC_COL)); }, "the focus back in the row"));
  EXPECT_EQ(RowText(0), "|12/15/09||Dinner|8.00||-8.00");
  EXPECT_EQ(Describe(FileRecords()),
            Describe(std::vector<TransactionRecord>{Row("12/15/09", "", "Dinner", 8, 0)}));
  EXPECT_TRUE(app().IsRunning()) << "the program does not wait for the calculator";
}

TEST_F(EditingCommands, WithoutACalculatorF2SaysSoAndTheRegisterStaysAsItWas) {
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)});
  ClickCell(0, DESC_COL);
  app().Press("F2");
  EXPECT_TRUE(AnswerBox("Error", "Unable to load calc.exe."));
  EXPECT_TRUE(FocusIs(0, DESC_COL));
  EXPECT_EQ(RowText(0), "|12/15/09||Lunch|8.00||-8.00");
}

TEST_F(EditingCommands, ExitSavesAPendingChangeFirstAndTheOptionsLast) {
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)});
  // Taken while the program is still running, to be compared with what the file holds after exit.
  const Bytes optionsAtStart = profile().Read(profile().OptionsFile()).value_or(Bytes{});
  ClickCell(0, DESC_COL);
  app().Type("Dinner");
  app().Command(CMD_EXIT);
  EXPECT_EQ(app().WaitForExit(), 0u);
  EXPECT_EQ(Describe(FileRecords()),
            Describe(std::vector<TransactionRecord>{Row("12/15/09", "", "Dinner", 8, 0)}));
  EXPECT_NE(profile().Read(profile().OptionsFile()).value_or(Bytes{}), optionsAtStart)
      << "the options (with the account just used) are written as the program ends";
  WIN32_FILE_ATTRIBUTE_DATA account = {}, options = {};
  ASSERT_TRUE(GetFileAttributesExA(AccountPath().c_str(), GetFileExInfoStandard, &account));
  ASSERT_TRUE(GetFileAttributesExA(profile().OptionsFile().c_str(), GetFileExInfoStandard, &options));
  // CompareFileTime gives -1 when the first time is earlier and 0 when both are equal. Equal times
  // pass too, since two quick writes can carry the same stamp.
  EXPECT_LE(CompareFileTime(&account.ftLastWriteTime, &options.ftLastWriteTime), 0);
}

TEST_F(EditingCommands, ExitWithARowThatCannotBeCommittedKeepsTheProgramOpen) {
  OpenWith({Row("12/15/09", "", "Lunch", 8, 0)});
  const Bytes opened = FileBytes();
  ClickCell(0, PAYMENT_COL);
  // The dollar sign makes the amount unacceptable, so the row cannot be committed on the way out.
  app().Type("$8");
  app().Command(CMD_EXIT);
  EXPECT_TRUE(
      AnswerBox("Amount Error", "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00."));
  // Gives the program time to act on the answered box; without it, IsRunning could be true merely
  // because an exit was still under way.
  app().Settle();
  EXPECT_TRUE(app().IsRunning());
  EXPECT_EQ(FileBytes(), opened);
}

}  // namespace
