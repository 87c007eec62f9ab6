// Saves that fail through the real program: the account file is held open by another program (a
// backup or sync tool), so no save can put its new file in place. The register keeps what the
// file lacks, saves it again once the file is free, tells of a failure once per action, and Exit,
// the close box, opening another account and creating one ask before losing it.
#include <algorithm>

#include "accounts/HeldFile.h"
#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

constexpr char SAVE_ERROR_TITLE[] = "Error Saving File";
constexpr char SAVE_ERROR_TEXT[] =
    "Cannot save Tarvellan data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";
constexpr char CLOSE_TITLE[] = "Exit Tarvellan";
constexpr char CLOSE_QUESTION[] =
    "Tarvellan could not save your latest changes.\nClose anyway and lose them?";

const TransactionRecord LUNCH = Row("12/15/09", "", "Lunch", 8, 0);
const TransactionRecord BUS = Row("12/16/09", "", "Bus", 2, 0);
const TransactionRecord DINNER = Row("12/15/09", "", "Dinner", 8, 0);
const TransactionRecord TAXI = Row("12/16/09", "", "Taxi", 2, 0);

class FailedSave : public EditingTest {
 protected:
  // Lunch and Bus open, "Lunch" typed over with "Dinner"; the row is still in edit.
  void OpenAndEdit() {
    OpenWith({LUNCH, BUS});
    ClickCell(0, DESC_COL);
    app().Type("Dinner");
  }

  // The question asked before the account is closed after a failed save: its title (the
  // command's: Exit and the close box ask as "Exit Tarvellan"), text and buttons.
  ::testing::AssertionResult AnswerCloseQuestion(int button, const std::string& commandTitle = CLOSE_TITLE) {
    Window box = app().WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no question before closing";
    const std::string title = box.Title();
    const std::string text = box.MessageText();
    const bool yesAndNo = box.Child(IDYES) && box.Child(IDNO) && !box.Child(IDOK);
    app().Answer(box, button);
    if (title == commandTitle && text == CLOSE_QUESTION && yesAndNo) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "box \"" << title << "\": \"" << text << "\"" << (yesAndNo ? "" : " without Yes and No alone");
  }

  // A second account, "Savings", second in the account list.
  void WriteSavings() {
    ASSERT_TRUE(profile().Write(profile().AccountFile("SAMPLE.TVL"), fixture::AccountFileBytes("Savings")));
  }

  // Up to the close of the open account: "Savings" chosen from the list, or the three create
  // dialogs answered for "Travel" with the date shown (today). A held account file cannot be
  // read for the list, which says so and leaves it out.
  void AnswerDialogsOf(int command, bool held) {
    if (command == CMD_OPEN_ACCOUNT) {
      if (held) {
        EXPECT_TRUE(AnswerBox("File Read Error", "Unable to open account " + AccountPath() + "."));
      }
      Window list = app().WaitForDialog("Open Existing Account");
      ASSERT_TRUE(list);
      app().Press("Down");
      app().Answer(list, IDOK);
      return;
    }
    for (const char* answer : {"Travel", "100.00", ""}) {
      Window dialog = app().WaitForDialogWithControl(IDC_ENTRY);
      ASSERT_TRUE(dialog);
      if (*answer != '\0') SetWindowTextA(dialog.Child(IDC_ENTRY).handle(), answer);
      dialog.Child(IDOK).Press();
      app().WaitUntilGone(dialog);
    }
  }
};

TEST_F(FailedSave, TheNextCommitSavesWhatTheFailedSaveCouldNot) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  }
  EXPECT_EQ(FileBytes(), opened) << "a failed save leaves the old file as it was";
  EXPECT_TRUE(FocusIs(1, DESC_COL));

  app().Press("Up");  // leaving an unchanged row, which on its own would not save
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
  EXPECT_EQ(app().Close(), 0u);
}

TEST_F(FailedSave, ExitSavesWhatTheFailedSaveCouldNot) {
  OpenAndEdit();
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  }
  app().Command(CMD_EXIT);
  EXPECT_EQ(app().WaitForExit(), 0u);
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
}

// A failed save followed by the blank row at the end, left empty: dropping the blank row must not
// forget that the rows above it were never saved.
TEST_F(FailedSave, LeavingTheBlankRowAfterAFailedSaveStillSaves) {
  OpenWith({LUNCH, BUS});
  ClickCell(1, DESC_COL);
  app().Type("Taxi");
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(FocusIs(2, DATE_COL));
  }
  ClickCell(0, DESC_COL);
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Describe(FileRecords()),
            Describe(std::vector<TransactionRecord>{LUNCH, Row("12/16/09", "", "Taxi", 2, 0)}));
  EXPECT_EQ(app().Close(), 0u);
}

// Exit and the close box with the file still held: No keeps the program and the register as they
// are, and once the file is free the next Exit saves; Yes ends with the old file.
TEST_F(FailedSave, ExitAsksAndNoKeepsTheRegisterForAnotherTry) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  HeldFile held(AccountPath());
  ASSERT_TRUE(held.held());
  app().Command(CMD_EXIT);
  EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  EXPECT_TRUE(AnswerCloseQuestion(IDNO));
  EXPECT_TRUE(NoMessageBox());
  EXPECT_TRUE(app().IsRunning());
  EXPECT_EQ(Text(0, DESC_COL), "Dinner");

  held.Release();
  EXPECT_EQ(FileBytes(), opened);
  app().Command(CMD_EXIT);
  EXPECT_EQ(app().WaitForExit(), 0u);
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
}

TEST_F(FailedSave, TheCloseBoxAsksAndYesEndsWithTheOldFile) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  HeldFile held(AccountPath());
  ASSERT_TRUE(held.held());
  PostMessageA(app().Main().handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  EXPECT_TRUE(AnswerCloseQuestion(IDYES));
  EXPECT_EQ(app().WaitForExit(), 0u);
  held.Release();
  EXPECT_EQ(FileBytes(), opened);
}

// Opening another account and creating one close the open account: after a failed save the
// close waits for one more save, tried once the command's dialogs are answered. The command tells
// of the failed save once: with the file still held the question comes at once, titled with the
// command, and No keeps the account open with its rows; once the file is free that save goes
// through and the command carries on.
TEST_F(FailedSave, OpeningOrCreatingAnotherAccountFirstSavesOrAsks) {
  const struct {
    const char* name;
    int command;
    const char* titleAfter;
  } cases[] = {
      {"Open Existing Account", CMD_OPEN_ACCOUNT, "Tarvellan - [Savings]"},
      {"Create New Account", CMD_CREATE_ACCOUNT, "Tarvellan - [Travel]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSavings();
    OpenAndEdit();
    const Bytes opened = FileBytes();
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));

    app().Command(c.command);
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));  // the check before the command
    AnswerDialogsOf(c.command, true);
    EXPECT_TRUE(AnswerCloseQuestion(IDNO, c.name));
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(app().Main().Title(), std::string("Tarvellan - [") + ACCOUNT_NAME + "]");
    EXPECT_EQ(Text(0, DESC_COL), "Dinner");
    EXPECT_FALSE(profile().Exists(profile().AccountFile("CHECK2.TVL")));

    app().Command(c.command);
    Window box = app().WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.Title(), SAVE_ERROR_TITLE);
    held.Release();  // before the command's dialogs
    EXPECT_EQ(FileBytes(), opened);
    app().Answer(box, IDOK);
    AnswerDialogsOf(c.command, false);
    if (c.command == CMD_CREATE_ACCOUNT) {
      EXPECT_TRUE(AnswerBox("Create New Account",
                            "You will now need to enter any outstanding transactions\n"
                            "that are not shown on your last statement for this checking account."));
    }
    EXPECT_TRUE(app().WaitForText(app().Main(), c.titleAfter));
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
    EXPECT_EQ(app().Close(), 0u);
  }
}

// One action tries a failing save once, however many saves its checks make: dropping the blank
// last row saves and the row check after it saves again; New Transaction saves after its check.
// The user is told once, and the next action saves.
TEST_F(FailedSave, AFailingSaveIsReportedOncePerCommand) {
  const struct {
    const char* name;
    const char* keysFirst;  // from the blank last row
    int command;
    const char* typedAfter;  // into the focused cell once the file is free, before Exit
  } cases[] = {
      {"View All from the blank last row", "", CMD_VIEW_ALL, ""},
      {"Date Format from the blank last row", "", CMD_DATE_MMDDYY, ""},
      {"New Transaction on a record", "Up", CMD_NEW_TRANSACTION, "12/14/09"},  // the new row's date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith({LUNCH, BUS});
    ClickCell(1, DESC_COL);
    app().Type("Taxi");
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(FocusIs(2, DATE_COL));
    if (*c.keysFirst != '\0') app().Press(c.keysFirst);
    EXPECT_TRUE(NoMessageBox());

    app().Command(c.command);
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(NoMessageBox());

    held.Release();
    app().Type(c.typedAfter);
    app().Command(CMD_EXIT);
    EXPECT_EQ(app().WaitForExit(), 0u);
    const std::vector<std::string> saved = Describe(FileRecords());
    EXPECT_NE(std::find(saved.begin(), saved.end(), Describe(TAXI)), saved.end());
  }
}

// Every row reconciled, so the Current view shows only the empty row to type in. A row typed
// there and marked R leaves the view as its save fails, and another empty row takes its place.
// The checks after that failed save look past the empty row: each command tells of the failed
// save once and runs, and Exit and the close box ask before losing the row, from either view.
// Once the file is free the same closer saves the row.
TEST_F(FailedSave, ARowMarkedRThatLeftTheViewStillGetsTheCloseQuestion) {
  const TransactionRecord opening = Row("12/1/09", "", "OPENING BALANCE", 0, 250, true);
  const TransactionRecord typed = Row("12/5/09", "1234", "Typed on a full disk", 2, 0, true);
  const struct {
    const char* name;
    int commandFirst;  // run once before the closer, 0 for none
    bool closeBox;  // the close box, else Exit
  } cases[] = {
      {"Exit", 0, false},
      {"the close box", 0, true},
      {"Exit after View All", CMD_VIEW_ALL, false},
      {"the close box after View Current", CMD_VIEW_CURRENT, true},
      {"Exit after New Transaction", CMD_NEW_TRANSACTION, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith({opening});
    ASSERT_TRUE(FocusIs(0, DATE_COL));
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    TypeRow("12/5/09", "1234", "Typed on a full disk", "2.00");
    app().Press("Tab");
    app().Type("r");
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(NoMessageBox());
    EXPECT_EQ(RowText(0), "||||||248.00");

    if (c.commandFirst != 0) {
      app().Command(c.commandFirst);
      EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
      EXPECT_TRUE(NoMessageBox());
      if (c.commandFirst == CMD_VIEW_ALL) {
        EXPECT_EQ(Text(1, DESC_COL), "Typed on a full disk");
        EXPECT_EQ(RowText(2), "||||||");
      }
    }

    const auto close = [&] {
      if (c.closeBox) PostMessageA(app().Main().handle(), WM_CLOSE, 0, 0);
      else app().Command(CMD_EXIT);
    };
    close();
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(AnswerCloseQuestion(IDNO));
    EXPECT_TRUE(NoMessageBox());
    EXPECT_TRUE(app().IsRunning());

    held.Release();
    close();
    EXPECT_EQ(app().WaitForExit(), 0u);
    EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{opening, typed}));
  }
}

}  // namespace
