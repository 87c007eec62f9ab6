// Balancing through the real program: the question, the statement dialog with its check, and
// the report for a balanced account, a difference either way and a difference too large.
#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

// The question, the statement dialog and the report all carry this title, so tests tell them apart
// by kind of window and by text.
constexpr char TITLE[] = "Balance Tarvellan";
constexpr char QUESTION[] =
    "Have you typed the letter \"R\" beside each transaction that is listed on your bank statement?";

// A test opens an account, calls StartBalancing to get past the question, passes the returned
// dialog to EnterStatement, and then answers the report or refusal that follows.
class Balancing : public EditingTest {
 protected:
  // The opening balance is 380.00: 500.00 and -120.00 reconciled, -30.00 not.
  void OpenThreeRows() {
    // The numbers in a Row are payment, then deposit, and the trailing true marks it reconciled.
    // Books lacks that mark, so its 30.00 stays out of the opening balance.
    OpenWith({Row("12/1/09", "", "OPENING BALANCE", 0, 500, true), Row("12/2/09", "", "Rent", 120, 0, true),
              Row("12/3/09", "", "Books", 30, 0)});
  }

  // Balance Tarvellan up to the statement dialog; null when it did not come.
  Window StartBalancing() {
    app().Command(CMD_BALANCE);
    Window box = app().WaitForMessageBox();
    // An empty Window is returned because ASSERT_TRUE cannot be used in a function with a result;
    // the callers assert on it.
    if (!box) return Window();
    EXPECT_EQ(box.Title(), TITLE);
    EXPECT_EQ(box.MessageText(), QUESTION);
    app().Answer(box, IDYES);
    return app().WaitForDialog(TITLE);
  }

  void EnterStatement(const Window& dialog, const std::string& text) {
    // Setting the text replaces the preset 0.00 outright, so there is nothing to select or clear
    // first.
    SetWindowTextA(dialog.Child(IDC_ENTRY).handle(), text.c_str());
    dialog.Child(IDOK).Press();
  }
};

TEST_F(Balancing, TheStatementIsComparedWithTheReconciledRows) {
  struct Case {
    const char* statement;
    const char* report;
  };
  // Each report follows from statement minus 380.00: 350.00 gives -30.00 and 1,380.00 gives
  // 1,000.00. The 0.0004 of the last case is below the tolerance.
  const Case cases[] = {
      {"380.00", "Your account balanced."},
      {"350.00", "Your account did not balance.\nThe difference is $  -30.00."},
      {"1,380.00", "Your account did not balance.\nThe difference is $  1,000.00."},
      {"380.0004", "Your account balanced."},
  };
  OpenThreeRows();
  // Taken after the account is open, so anything written by the opening itself is not blamed on
  // balancing.
  const Bytes opened = FileBytes();
  EXPECT_EQ(OpeningBox(), "380.00");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    Window dialog = StartBalancing();
    ASSERT_TRUE(dialog);
    // The entry starts at 0.00 in every round, so a statement typed earlier is not carried over.
    EXPECT_EQ(dialog.Child(IDC_ENTRY).Text(), "0.00");
    EnterStatement(dialog, c.statement);
    EXPECT_TRUE(AnswerBox(TITLE, c.report));
  }
  EXPECT_EQ(FileBytes(), opened) << "balancing changes nothing";
  EXPECT_TRUE(FocusIs(0, DATE_COL));
}

TEST_F(Balancing, ARefusedStatementKeepsTheDialogAndCancelEndsQuietly) {
  OpenThreeRows();
  Window dialog = StartBalancing();
  ASSERT_TRUE(dialog);
  EnterStatement(dialog, "12,345,678.90");
  EXPECT_TRUE(AnswerBox("Amount Error", "Enter a valid amount in the following\nformat 0,000,000.00."));
  // The dialog must outlive the refusal, because its Cancel button is pressed next. No report may
  // follow that Cancel.
  EXPECT_TRUE(dialog.Exists() && dialog.IsVisible());
  dialog.Child(IDCANCEL).Press();
  EXPECT_TRUE(app().WaitUntilGone(dialog));
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(Balancing, NoGivesOnlyTheHelpHint) {
  OpenThreeRows();
  app().Command(CMD_BALANCE);
  // Answering No skips the statement dialog altogether: the next box is the hint, and after it
  // nothing more comes.
  EXPECT_TRUE(AnswerBox(TITLE, QUESTION, IDNO));
  EXPECT_TRUE(AnswerBox(TITLE, "Select HELP for details on balancing your checking account."));
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(Balancing, ADifferenceBeyondTheDisplayLimitIsReportedWithoutANumber) {
  // The file is written directly with a single reconciled payment, which makes the opening balance
  // -10,000,000.01, beyond what can be displayed.
  ASSERT_TRUE(profile().Write(AccountPath(),
                              AccountBytes({Row("12/1/09", "", "OPENING BALANCE", 10000000.01, 0, true)})));
  Start();
  Window startup = app().WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
  Window list = app().WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  list.Child(IDOK).Press();
  // This warning comes up while the account is opening and has to be answered before the title can
  // change, so the opening is spelled out here step by step.
  EXPECT_TRUE(AnswerBox("Data Entry Error",
                        "The opening balance will be too large to display correctly. This transaction with "
                        "this amount cannot be reconciled (R)."));
  ASSERT_TRUE(app().WaitForText(app().Main(), "Tarvellan - [Household]"));

  Window dialog = StartBalancing();
  ASSERT_TRUE(dialog);
  // 9,999,999.99 - (-10,000,000.01) = 20,000,000.00. The statement itself is acceptable; only the
  // difference is too large.
  EnterStatement(dialog, "9999999.99");
  EXPECT_TRUE(
      AnswerBox(TITLE, "Your account did not balance. The difference is too large to display correctly."));
}

}  // namespace
