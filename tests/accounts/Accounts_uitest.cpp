// The account operations through the real window: the create dialogs' refusals and Cancel, the
// account list, files that are not accounts, long and settled registers, and deleting accounts.
#include "accounts/AccountsUiSupport.h"

namespace accounts_ui {
namespace {

using e2e::STARTUP_CREATE_NEW;
using e2e::STARTUP_OPEN_EXISTING;
using e2e::STARTUP_QUIT;

// Tests put their account files into the profile first and then drive the real program by key
// presses, menu commands and dialog buttons, reading results back from titles, grid cells and
// boxes. They end by closing the window or pressing the quit button, and expect exit code 0. What
// the program keeps between runs, such as the recent account, is read from the options file after
// that exit.
class AccountsTest : public AccountsUiTest {
 protected:
  // Starts the program and opens the first account of the list from the start-up dialog.
  App& OpenFirstAccount(const std::string& title) {
    // The account files must be on disk before this call, since it launches the program and goes
    // straight to the list.
    App& app = Launch();
    PressStartup(app, STARTUP_OPEN_EXISTING);
    Window list = app.WaitForDialog("Open Existing Account");
    // A value-returning function cannot use ASSERT_TRUE, so a missing list is recorded here, the
    // answer is skipped, and the caller still gets a usable App.
    EXPECT_TRUE(list);
    // OK is given without moving the selection, so the account chosen is the one the list
    // preselects.
    if (list) app.Answer(list, IDOK);
    EXPECT_TRUE(app.WaitForText(app.Main(), title));
    return app;
  }
};

// One run covers both halves: an account is created with a wrong entry tried in each dialog, and
// that account then serves as the open one that Cancel must leave alone.
TEST_F(AccountsTest, TheCreateDialogsRefuseBadEntriesAndCancelChangesNothing) {
  App& app = Launch();
  PressStartup(app, STARTUP_CREATE_NEW);
  ASSERT_TRUE(WaitForPrompt(app, "Checking Account Name:"));
  // After the refusal the next name is typed straight away, which works only if the same dialog is
  // still open and has the focus.
  EnterText(app, "");
  ASSERT_TRUE(AnswerBox(app, "Name Error", "Account must have a name."));
  EnterText(app, "Overdrawn");
  ASSERT_TRUE(WaitForPrompt(app, "Ending Balance:"));
  // The limits are not symmetric: 1000000 is refused here, while -1000000 is accepted a few lines
  // below.
  EnterText(app, "1000000");
  ASSERT_TRUE(AnswerBox(app, "Amount Error", "Enter a valid amount in the following\nformat 000,000.00."));
  // Selects the refused text so that the next entry replaces it. Without this the box would hold
  // both, as in 1000000-1000000.
  app.Press("Home Shift+End");
  EnterText(app, "-1000000");
  ASSERT_TRUE(WaitForPrompt(app, "Date:"));
  // Well formed, but February has no 30th day, so the refusal comes from the calendar and not from
  // the layout of the text.
  EnterText(app, "2/30/09");
  // The text has the form MM/DD/YY, so offsets 0, 3 and 6 pick out month, day and year. For
  // 12/21/26 the three examples in the message read 12/21/26, 12 21 26 and 122126.
  const std::string today = TodayText();
  ASSERT_TRUE(AnswerBox(app, "Incorrect Date Format",
                        "Enter a valid date in one of the following formats: \n\n"
                        "    MM/DD/YY (i.e. " +
                            today +
                            ") - leading zeros not required\n"
                            "    MM DD YY (i.e. " +
                            today.substr(0, 2) + " " + today.substr(3, 2) + " " + today.substr(6, 2) +
                            ") - leading zeros not required\n"
                            "    MMDDYY (i.e. " +
                            today.substr(0, 2) + today.substr(3, 2) + today.substr(6, 2) +
                            ") - leading zeros required"));
  app.Press("Home Shift+End");
  EnterText(app, "1/5/09");
  ASSERT_TRUE(AnswerBox(app, "Create New Account", ""));
  ASSERT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Overdrawn]"));
  // The balance was typed without separators; the box shows it with commas and two decimals.
  EXPECT_EQ(Box(app, OPENING_BALANCE_BOX_ID), "-1,000,000.00");

  // From the File menu, Cancel in any of the three dialogs leaves the open account as it was.
  const char* prompts[] = {"Checking Account Name:", "Ending Balance:", "Date:"};
  // Answer i belongs to prompt i. When cancelled is 2, the name and the balance are entered and
  // the date dialog is the one cancelled; when it is 0, no dialog is answered before the Cancel.
  const char* answers[] = {"Second", "10", "1/6/09"};
  for (int cancelled = 0; cancelled < 3; ++cancelled) {
    SCOPED_TRACE(cancelled);
    app.Command(CMD_CREATE_ACCOUNT);
    for (int step = 0; step < cancelled; ++step) {
      ASSERT_TRUE(WaitForPrompt(app, prompts[step]));
      EnterText(app, answers[step]);
    }
    Window dialog = WaitForPrompt(app, prompts[cancelled]);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
    EXPECT_EQ(app.Main().Title(), "Tarvellan - [Overdrawn]");
    EXPECT_EQ(Box(app, OPENING_BALANCE_BOX_ID), "-1,000,000.00");
    // CHECK2.TVL is the file a second account would get, so its absence shows that an abandoned
    // creation wrote no account.
    EXPECT_FALSE(profile().Exists(profile().AccountFile("CHECK2.TVL")));
  }
  EXPECT_EQ(app.Close(), 0u);
}

// The files are written in the opposite order to the one expected, so the list cannot pass by
// following the order of creation.
TEST_F(AccountsTest, TheListShowsTheAccountsInSlotOrderWithTheFirstChosen) {
  WriteAccount("SAMPLE.TVL", "Sample Account");
  WriteAccount("CHECK1.TVL", "Household");
  App& app = Launch();
  PressStartup(app, STARTUP_OPEN_EXISTING);
  Window list = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListItems(),
            (std::vector<std::string>{"Household", "Sample Account"}));
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListSelection(), 0);
  // The file name beside the list belongs to the selected entry, so it is checked before and after
  // the selection moves.
  EXPECT_EQ(list.Child(IDC_FILE_NAME).Text(), "CHECK1.TVL");
  app.Press("Down");
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListSelection(), 1);
  // The file name follows the selection, so the test waits for the new text instead of reading it
  // once.
  EXPECT_TRUE(app.WaitForText(list.Child(IDC_FILE_NAME), "SAMPLE.TVL"));
  ASSERT_TRUE(app.Answer(list, IDCANCEL));
  ASSERT_TRUE(Startup(app));  // cancelled: the start-up dialog again, nothing open
  EXPECT_EQ(app.Main().Title(), "Tarvellan");

  PressStartup(app, STARTUP_OPEN_EXISTING);
  Window again = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(again);
  // This time the second account is taken by keyboard alone: Down selects it and Enter accepts the
  // dialog.
  app.Press("Down Enter");
  EXPECT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Sample Account]"));
  EXPECT_EQ(app.Close(), 0u);
  // Read after the close, so this is what the program left on disk. It must name the account
  // chosen last, not the first one in the list.
  EXPECT_EQ(RecentPathIn(profile().Read(profile().OptionsFile())), profile().AccountFile("SAMPLE.TVL"));
}

TEST_F(AccountsTest, AFileThatIsNotAnAccountIsRefused) {
  // 200 equal bytes under an account's file name: the file is found and listed, but its content
  // cannot pass as an account.
  ASSERT_TRUE(profile().Write(profile().AccountFile(), Bytes(200, 0x41)));
  App& app = Launch();
  PressStartup(app, STARTUP_OPEN_EXISTING);
  Window list = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  ASSERT_TRUE(app.Answer(list, IDOK));
  ASSERT_TRUE(
      AnswerBox(app, "File Type Error", "This is not a Tarvellan file or the file has been damaged."));
  // The refusal leads back to the start-up dialog, and the title and the first row show that
  // nothing of the bad file was taken over.
  ASSERT_TRUE(Startup(app));
  EXPECT_EQ(app.Main().Title(), "Tarvellan");
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION), "");
  PressStartup(app, STARTUP_QUIT);
  // The program ends through the dialog's own button here, so the test waits for the exit instead
  // of closing the window.
  EXPECT_EQ(app.WaitForExit(), 0u);
}

// The grid has 18 rows, numbered 0 to 17. With 1000 records the first one shown is 1000 - 18 =
// 982, and record 999 falls on grid row 17.
TEST_F(AccountsTest, ALongRegisterOpensOnItsLast18Rows) {
  std::vector<TransactionRecord> rows;
  // Every row is a payment of 1, so the running balance after row i is -(i + 1) and the last row
  // must show -1,000.00. A balance counted from the visible rows alone would give -18.00.
  for (int i = 0; i < 1000; ++i)
    rows.push_back(Row("1/5/09", "", ("Row " + std::to_string(i)).c_str(), 1, 0));
  WriteAccount("CHECK1.TVL", "Busy", rows);
  App& app = OpenFirstAccount("Tarvellan - [Busy]");
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION), "Row 982");
  EXPECT_EQ(Cell(app, 17, CELL_DESCRIPTION), "Row 999");
  EXPECT_EQ(Cell(app, 17, CELL_BALANCE), "-1,000.00");
  // Index 18 lies just past the last filled row. All its columns must read as empty, so no record
  // spills over the end.
  for (int column = 0; column < GRID_COLUMNS; ++column) EXPECT_EQ(Cell(app, 18, column), "") << column;
  // Opening puts the focus in the date field of the last filled row, at the bottom of the grid and
  // not at the top.
  EXPECT_EQ(app.FocusId(), FieldIdOf(17, CELL_DATE));
  EXPECT_EQ(app.Close(), 0u);
}

// Both rows are reconciled, so the view hides them. Their deposits, 250 + 50 = 300, survive as the
// balance carried by the one empty row.
TEST_F(AccountsTest, ASettledRegisterShowsOneEmptyRowWithTheOpeningBalance) {
  WriteAccount(
      "CHECK1.TVL", "Settled",
      {Row("1/5/09", "", "OPENING BALANCE", 0, 250, true), Row("1/5/09", "", "Salary", 0, 50, true)});
  App& app = OpenFirstAccount("Tarvellan - [Settled]");
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION), "");
  EXPECT_EQ(Cell(app, 0, CELL_BALANCE), "300.00");
  // The second row has no balance at all, which proves that just one row stands in for the hidden
  // ones.
  EXPECT_EQ(Cell(app, 1, CELL_BALANCE), "");
  EXPECT_EQ(Box(app, OPENING_BALANCE_BOX_ID), "300.00");
  // With no outstanding rows, nothing separates the ending balance from the opening balance.
  EXPECT_EQ(Box(app, ENDING_BALANCE_BOX_ID), "300.00");
  EXPECT_EQ(app.Close(), 0u);
}

// The order matters: the account that is not open goes first, to show that the window is left
// alone, and then the open one, which empties it.
TEST_F(AccountsTest, DeletingAccountsAndThenTheOpenOne) {
  WriteAccount("CHECK1.TVL", "Household", {Row("1/5/09", "", "Rent", 500, 0)});
  WriteAccount("SAMPLE.TVL", "Sample Account");
  App& app = OpenFirstAccount("Tarvellan - [Household]");

  app.Command(CMD_DELETE_ACCOUNT);
  Window list = app.WaitForDialog("Delete Existing Account");
  ASSERT_TRUE(list);
  // The list starts on Household, the open account; Down moves to Sample Account.
  app.Press("Down");
  ASSERT_TRUE(app.Answer(list, IDOK));
  Window verify = app.WaitForDialog("Delete Account Verification");
  ASSERT_TRUE(verify);
  // The verification repeats both name and file, which ties the deletion to the selected entry and
  // not to the open account.
  EXPECT_EQ(verify.Child(IDC_DELETE_ACCOUNT_NAME).Text(), "Sample Account");
  EXPECT_EQ(verify.Child(IDC_FILE_NAME).Text(), "SAMPLE.TVL");
  ASSERT_TRUE(app.Answer(verify, IDOK));
  EXPECT_FALSE(profile().Exists(profile().AccountFile("SAMPLE.TVL")));
  EXPECT_EQ(app.Main().Title(), "Tarvellan - [Household]");
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION), "Rent");

  app.Command(CMD_DELETE_ACCOUNT);
  Window second = app.WaitForDialog("Delete Existing Account");
  ASSERT_TRUE(second);
  // The list is built afresh for this second command, so the deleted account no longer appears and
  // the open one is preselected.
  EXPECT_EQ(second.Child(IDC_ACCOUNT_LIST).ListItems(), (std::vector<std::string>{"Household"}));
  ASSERT_TRUE(app.Answer(second, IDOK));
  Window confirm = app.WaitForDialog("Delete Account Verification");
  ASSERT_TRUE(confirm);
  ASSERT_TRUE(app.Answer(confirm, IDOK));
  // Deleting the open account brings up this dialog. It did not follow the first deletion, which
  // left an account open.
  Window account = app.WaitForDialog("Account");
  ASSERT_TRUE(account);
  EXPECT_FALSE(profile().Exists(profile().AccountFile()));
  EXPECT_FALSE(profile().Exists(profile().AccountFile("CHECK1I.TVL")));
  EXPECT_EQ(app.Main().Title(), "Tarvellan");
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION), "");
  EXPECT_EQ(Box(app, ENDING_BALANCE_BOX_ID), "");
  account.Child(STARTUP_QUIT).Press();
  EXPECT_EQ(app.WaitForExit(), 0u);
  // The deleted account must not remain as the recent one, or the next start would point at a file
  // that is gone.
  EXPECT_EQ(RecentPathIn(profile().Read(profile().OptionsFile())), "");
}

// An open that fails on a damaged file leaves no account open: Delete Existing Account must still
// reach the list, so that the damaged file can go, and the Account dialog follows as after
// deleting the open account.
TEST_F(AccountsTest, AnAccountThatFailedToOpenCanStillBeDeleted) {
  WriteAccount("CHECK1.TVL", "Household", {Row("1/5/09", "", "Rent", 500, 0)});
  // A complete account image with only its first byte changed. The rest stays intact, so the list
  // can still show the name Damaged.
  Bytes damaged = fixture::AccountFileBytes("Damaged", {Row("1/5/09", "", "Rent", 500, 0)});
  damaged[0] = 0;  // no account file's mark
  ASSERT_TRUE(profile().Write(profile().AccountFile("SAMPLE.TVL"), damaged));
  // A good account is opened first, so that the failed open has something to close.
  App& app = OpenFirstAccount("Tarvellan - [Household]");

  app.Command(CMD_OPEN_ACCOUNT);
  Window open = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(open);
  app.Press("Down");
  ASSERT_TRUE(app.Answer(open, IDOK));
  ASSERT_TRUE(
      AnswerBox(app, "File Type Error", "This is not a Tarvellan file or the file has been damaged."));
  // The title has lost the Household name: the old account is closed even though the new one could
  // not be opened. The deletion below depends on this state.
  ASSERT_EQ(app.Main().Title(), "Tarvellan");

  app.Command(CMD_DELETE_ACCOUNT);
  Window list = app.WaitForDialog("Delete Existing Account");
  ASSERT_TRUE(list);
  // Listing does not need a file that can be opened: the damaged one appears under its stored name
  // beside the good one.
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListItems(), (std::vector<std::string>{"Household", "Damaged"}));
  app.Press("Down");
  ASSERT_TRUE(app.Answer(list, IDOK));
  Window verify = app.WaitForDialog("Delete Account Verification");
  ASSERT_TRUE(verify);
  EXPECT_EQ(verify.Child(IDC_FILE_NAME).Text(), "SAMPLE.TVL");
  ASSERT_TRUE(app.Answer(verify, IDOK));
  EXPECT_FALSE(profile().Exists(profile().AccountFile("SAMPLE.TVL")));
  // The call without a name stands for CHECK1.TVL, the Household file. Being closed by the failed
  // open must not cost it its data.
  EXPECT_TRUE(profile().Exists(profile().AccountFile()));

  Window account = app.WaitForDialog("Account");
  ASSERT_TRUE(account);
  account.Child(STARTUP_QUIT).Press();
  EXPECT_EQ(app.WaitForExit(), 0u);
  EXPECT_EQ(RecentPathIn(profile().Read(profile().OptionsFile())), "");
}

}  // namespace
}  // namespace accounts_ui
