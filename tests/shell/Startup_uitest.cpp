// From launch to an open account through the real window: a first run that creates the example
// account and a second run that reopens it, the recent account that cannot be opened, the
// start-up password and the slots that are all taken.
#include "accounts/AccountsUiSupport.h"
#include "accounts/SavingsAccountBytes.h"

namespace accounts_ui {
namespace {

using StartupTest = AccountsUiTest;
using e2e::STARTUP_CREATE_NEW;
using e2e::STARTUP_OPEN_EXISTING;
using e2e::STARTUP_OPEN_RECENT;
using e2e::STARTUP_QUIT;

// Runs the program against a test profile: a test puts account and options files in place,
// launches, presses choices in the start-up dialog and answers the boxes that follow. A refused
// choice leads back to that dialog, which lets one run try several choices in turn. The profile's
// files outlast a run, so what the first launch saves is what the second one reopens. The checks
// cover window titles, register cells, file bytes and the exit code.
const char* const NEED_AN_ACCOUNT = "You need to create an account to open.";

TEST_F(StartupTest, AFirstRunCreatesTheAccountAndTheNextRunReopensIt) {
  App& first = Launch();
  // With no account in the profile, both ways of opening are refused with the same text under
  // different titles. The dialog must still take the next press afterwards.
  PressStartup(first, STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(AnswerBox(first, "Open Existing Account", NEED_AN_ACCOUNT));
  PressStartup(first, STARTUP_OPEN_RECENT);
  ASSERT_TRUE(AnswerBox(first, "Most Recently Used Account", NEED_AN_ACCOUNT));

  PressStartup(first, STARTUP_CREATE_NEW);
  ASSERT_TRUE(WaitForPrompt(first, "Checking Account Name:"));
  EnterText(first, "Savings");
  Window balance = WaitForPrompt(first, "Ending Balance:");
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance.Child(IDC_ENTRY).Text(), "0.00");
  EnterText(first, "1,234.56");
  Window date = WaitForPrompt(first, "Date:");
  ASSERT_TRUE(date);
  EXPECT_EQ(date.Child(IDC_ENTRY).Text(), TodayText());
  EnterText(first, "12/1/09");
  ASSERT_TRUE(AnswerBox(first, "Create New Account",
                        "You will now need to enter any outstanding transactions\n"
                        "that are not shown on your last statement for this checking account."));
  ASSERT_TRUE(first.WaitForText(first.Main(), "Tarvellan - [Savings]"));
  // Both files are compared byte for byte with the example, so a change to either layout or to a
  // default value shows up here.
  EXPECT_EQ(profile().Read(profile().AccountFile()), savings_example::AccountFile());
  EXPECT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), savings_example::AccountInfoFile());
  // The Current view: one empty row whose balance is the opening balance.
  EXPECT_EQ(Cell(first, 0, CELL_DESCRIPTION), "");
  EXPECT_EQ(Cell(first, 0, CELL_BALANCE), "1,234.56");
  EXPECT_EQ(Cell(first, 1, CELL_BALANCE), "");
  EXPECT_EQ(Box(first, OPENING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_EQ(Box(first, ENDING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_EQ(first.FocusId(), FIRST_FIELD_ID + 1);
  // The program has to end before the options file is read for the recent path. A failed exit
  // stops the test, as the second launch builds on what this run saved.
  ASSERT_EQ(first.Close(), 0u);
  EXPECT_EQ(RecentPathIn(profile().Read(profile().OptionsFile())), profile().AccountFile());

  App& second = Launch();
  PressStartup(second, STARTUP_OPEN_RECENT);
  ASSERT_TRUE(second.WaitForText(second.Main(), "Tarvellan - [Savings]"));
  EXPECT_EQ(Box(second, ENDING_BALANCE_BOX_ID), "1,234.56");
  // Absence is checked after the title has changed, when the account is known to be open. The
  // dialog is recognised by its recent-account button.
  EXPECT_FALSE(second.FindDialog([](const Window& d) { return bool(d.Child(STARTUP_OPEN_RECENT)); }));
  EXPECT_EQ(second.Close(), 0u);
}

TEST_F(StartupTest, ARecentAccountThatCannotBeOpenedBringsTheDialogBack) {
  struct Case {
    const char* what;
    bool damaged;
    const char* title;
  };
  for (const Case& c :
       {Case{"missing", false, "File Read Error"}, Case{"damaged", true, "File Type Error"}}) {
    SCOPED_TRACE(c.what);
    WriteAccount("SAMPLE.TVL", "Sample Account");  // an account exists, so the recent one is tried
    // The result is not checked because the file may already be absent. The missing case stops
    // here, while the damaged case writes a file with unusable content in its place.
    DeleteFileA(profile().AccountFile().c_str());
    if (c.damaged) { ASSERT_TRUE(profile().Write(profile().AccountFile(), e2e::BytesOf("not an account"))); }
    // The options name this path as the recent account in both cases. The empty second argument
    // means no password, so the error box follows the press directly.
    ASSERT_TRUE(profile().Write(profile().OptionsFile(), OptionsFile(profile().AccountFile(), "")));
    App& app = Launch();
    PressStartup(app, STARTUP_OPEN_RECENT);
    ASSERT_TRUE(AnswerBox(app, c.title,
                          c.damaged ? "This is not a Tarvellan file or the file has been damaged."
                                    : "Unable to open account " + profile().AccountFile() + "."));
    ASSERT_TRUE(Startup(app));
    // The bare program name in the title shows that no account was left open.
    EXPECT_EQ(app.Main().Title(), "Tarvellan");
    PressStartup(app, STARTUP_QUIT);
    EXPECT_EQ(app.WaitForExit(), 0u);
  }
}

TEST_F(StartupTest, APasswordIsAskedBeforeEveryChoiceButQuit) {
  ASSERT_TRUE(profile().Write(profile().OptionsFile(), OptionsFile("", "Secret12")));
  App& app = Launch();
  PressStartup(app, STARTUP_OPEN_RECENT);
  ASSERT_TRUE(app.WaitForDialog("Password"));
  EnterText(app, "secret12");  // one letter in the wrong case
  Window incorrect = app.WaitForDialog("Password Incorrect");
  ASSERT_TRUE(incorrect);
  incorrect.Child(IDC_RETRY).Press();
  Window again = app.WaitForDialog("Password");
  ASSERT_TRUE(again);
  // Retry must bring an empty field, so that the rejected text is not kept.
  EXPECT_EQ(again.Child(IDC_PASSWORD).Text(), "");
  ASSERT_TRUE(app.Answer(again, IDCANCEL));  // the start-up dialog comes back

  PressStartup(app, STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(app.WaitForDialog("Password"));
  EnterText(app, "Secret12XYZ");  // only the first eight characters are read
  // "Secret12XYZ" is cut to "Secret12" and matches. The refusal for lack of an account proves that
  // the password was accepted and the choice carried out.
  ASSERT_TRUE(AnswerBox(app, "Open Existing Account", NEED_AN_ACCOUNT));

  PressStartup(app, STARTUP_CREATE_NEW);
  ASSERT_TRUE(app.WaitForDialog("Password"));
  // Seven of the eight letters: a matching beginning is not enough.
  EnterText(app, "Secret1");
  Window wrong = app.WaitForDialog("Password Incorrect");
  ASSERT_TRUE(wrong);
  wrong.Child(IDCANCEL).Press();  // Quit
  EXPECT_EQ(app.WaitForExit(), 0u);

  // The password is still set for this launch, yet Quit ends the program with no password dialog
  // to answer.
  App& quitting = Launch();
  PressStartup(quitting, STARTUP_QUIT);
  EXPECT_EQ(quitting.WaitForExit(), 0u);
}

TEST_F(StartupTest, WithEverySlotTakenCreateSaysSoAndTheDialogComesBack) {
  WriteAccount("CHECK1.TVL", "First");
  // CHECK1 to CHECK9 make nine files, which fill every slot.
  for (int n = 2; n <= 9; ++n) WriteAccount("CHECK" + std::to_string(n) + ".TVL", "Another");
  App& app = Launch();
  PressStartup(app, STARTUP_CREATE_NEW);
  ASSERT_TRUE(AnswerBox(app, "Create New Account",
                        "Every account slot is in use. Delete an account to create a new one."));
  ASSERT_TRUE(Startup(app));
  EXPECT_EQ(app.Main().Title(), "Tarvellan");
  PressStartup(app, STARTUP_QUIT);
  EXPECT_EQ(app.WaitForExit(), 0u);
}

}  // namespace
}  // namespace accounts_ui
