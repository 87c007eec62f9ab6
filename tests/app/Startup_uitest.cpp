// From launch to an open account through the real window: a first run that creates the example
// account and a second run that reopens it, the recent account that cannot be opened, the
// start-up password, the slots that are all taken, and a choice taken the moment the dialog shows.
#include <cstddef>

#include "accounts/AccountsUiSupport.h"
#include "accounts/SavingsAccountBytes.h"

namespace accounts_ui {
namespace {

using StartupTest = AccountsUiTest;
using e2e::STARTUP_CREATE_NEW;
using e2e::STARTUP_OPEN_EXISTING;
using e2e::STARTUP_OPEN_RECENT;
using e2e::STARTUP_QUIT;

const char* const NEED_AN_ACCOUNT = "You need to create an account to open.";

TEST_F(StartupTest, AFirstRunCreatesTheAccountAndTheNextRunReopensIt) {
  App& first = Launch();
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
  EXPECT_EQ(profile().Read(profile().AccountFile()), savings_example::AccountFile());
  EXPECT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), savings_example::AccountInfoFile());
  // The Current view: one empty row whose balance is the opening balance.
  EXPECT_EQ(Cell(first, 0, CELL_DESCRIPTION), "");
  EXPECT_EQ(Cell(first, 0, CELL_BALANCE), "1,234.56");
  EXPECT_EQ(Cell(first, 1, CELL_BALANCE), "");
  EXPECT_EQ(Box(first, OPENING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_EQ(Box(first, ENDING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_EQ(first.FocusId(), FIRST_FIELD_ID + 1);
  ASSERT_EQ(first.Close(), 0u);
  EXPECT_EQ(RecentPathIn(profile().Read(profile().OptionsFile())), profile().AccountFile());

  App& second = Launch();
  PressStartup(second, STARTUP_OPEN_RECENT);
  ASSERT_TRUE(second.WaitForText(second.Main(), "Tarvellan - [Savings]"));
  EXPECT_EQ(Box(second, ENDING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_FALSE(second.FindDialog([](const Window& d) { return bool(d.Child(STARTUP_OPEN_RECENT)); }));
  EXPECT_EQ(second.Close(), 0u);
}

// With no account file yet, Enter in the start-up dialog creates one (the focus is on Create);
// once one exists, Enter opens the most recently used account as before.
TEST_F(StartupTest, EnterCreatesTheFirstAccountAndThenReopensTheRecentOne) {
  App& first = Launch();
  ASSERT_TRUE(Startup(first));
  ASSERT_TRUE(first.WaitUntil([&] { return first.FocusId() == STARTUP_CREATE_NEW; },
                              "the focus on Create New Account"));
  first.Press("Enter");
  ASSERT_TRUE(WaitForPrompt(first, "Checking Account Name:"));
  EnterText(first, "Savings");
  ASSERT_TRUE(WaitForPrompt(first, "Ending Balance:"));
  EnterText(first, "1,234.56");
  ASSERT_TRUE(WaitForPrompt(first, "Date:"));
  EnterText(first, "12/1/09");
  ASSERT_TRUE(AnswerBox(first, "Create New Account", ""));
  ASSERT_TRUE(first.WaitForText(first.Main(), "Tarvellan - [Savings]"));
  ASSERT_EQ(first.Close(), 0u);

  App& second = Launch();
  ASSERT_TRUE(Startup(second));
  ASSERT_TRUE(second.WaitUntil([&] { return second.FocusId() == STARTUP_OPEN_RECENT; },
                               "the focus on Open Most Recently Used Account"));
  second.Press("Enter");
  ASSERT_TRUE(second.WaitForText(second.Main(), "Tarvellan - [Savings]"));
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
    DeleteFileA(profile().AccountFile().c_str());
    if (c.damaged) { ASSERT_TRUE(profile().Write(profile().AccountFile(), e2e::BytesOf("not an account"))); }
    ASSERT_TRUE(profile().Write(profile().OptionsFile(), OptionsFile(profile().AccountFile(), "")));
    App& app = Launch();
    PressStartup(app, STARTUP_OPEN_RECENT);
    ASSERT_TRUE(AnswerBox(app, c.title,
                          c.damaged ? "This is not a Tarvellan file or the file has been damaged."
                                    : "Unable to open account " + profile().AccountFile() + "."));
    ASSERT_TRUE(Startup(app));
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
  EXPECT_EQ(again.Child(IDC_PASSWORD).Text(), "");
  ASSERT_TRUE(app.Answer(again, IDCANCEL));  // the start-up dialog comes back

  PressStartup(app, STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(app.WaitForDialog("Password"));
  EnterText(app, "Secret12XYZ");  // only the first eight characters are read
  ASSERT_TRUE(AnswerBox(app, "Open Existing Account", NEED_AN_ACCOUNT));

  PressStartup(app, STARTUP_CREATE_NEW);
  ASSERT_TRUE(app.WaitForDialog("Password"));
  EnterText(app, "Secret1");
  Window wrong = app.WaitForDialog("Password Incorrect");
  ASSERT_TRUE(wrong);
  wrong.Child(IDCANCEL).Press();  // Quit
  EXPECT_EQ(app.WaitForExit(), 0u);

  App& quitting = Launch();
  PressStartup(quitting, STARTUP_QUIT);
  EXPECT_EQ(quitting.WaitForExit(), 0u);
}

TEST_F(StartupTest, WithEverySlotTakenCreateSaysSoAndTheDialogComesBack) {
  WriteAccount("CHECK1.TVL", "First");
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

// What the register shows once an account is open: every control with its class, id, cell,
// style and text, where its last character stands and its margins (both follow its font), in
// Z (and Tab) order; then the focused control. Tells two opens of one account apart wherever
// they differ.
std::string RegisterAsShown(App& app) {
  std::string shown;
  for (const Window& child : app.Main().Children()) {
    const RECT r = child.RectInParent();
    const std::string text = child.Text();
    const LRESULT margins = SendMessageA(child.handle(), EM_GETMARGINS, 0, 0);
    const LRESULT lastAt =
        text.empty() ? 0 : SendMessageA(child.handle(), EM_POSFROMCHAR, text.size() - 1, 0);
    shown += child.ClassName() + " " + std::to_string(child.Id()) + " " + std::to_string(r.left) + "," +
             std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + " " +
             std::to_string(child.Style()) + " \"" + text + "\" " + std::to_string(lastAt) + " " +
             std::to_string(margins) + "\n";
  }
  return shown + "focus " + std::to_string(app.FocusId()) + "\n";
}

// The register's controls are made behind the start-up dialog once it has painted. A choice
// taken the moment the dialog shows, before they are there, opens the account into the same
// register as a choice taken later: in a normal and in a maximised window.
TEST_F(StartupTest, AChoiceTakenTheMomentTheDialogShowsOpensTheSameRegister) {
  const std::vector<TransactionRecord> rows = {Row("01/05/09", "101", "Rent", 500, 0, true),
                                               Row("01/09/09", "", "Pay", 0, 1200)};
  for (const int32_t showState : {1, 3}) {
    SCOPED_TRACE(showState == 3 ? "maximised" : "normal");
    std::string shown[2];
    for (const bool atOnce : {true, false}) {
      WriteAccount("CHECK1.TVL", "Household", rows);
      Bytes options = OptionsFile(profile().AccountFile(), "");
      std::memcpy(options.data() + offsetof(OptionsRecord, startShowState), &showState, sizeof showState);
      ASSERT_TRUE(profile().Write(profile().OptionsFile(), options));
      App& app = Launch();
      const Window startup = Startup(app);
      ASSERT_TRUE(startup);
      if (!atOnce) {
        // The scroll bar is made last; the next message taken in comes after the whole register.
        ASSERT_TRUE(app.WaitUntil([&] { return bool(app.ScrollBar()); }, "the register's scroll bar"));
        ASSERT_TRUE(app.Settle());
      }
      PostMessageA(startup.Child(STARTUP_OPEN_RECENT).handle(), BM_CLICK, 0, 0);
      ASSERT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Household]"));
      app.Settle();
      shown[atOnce ? 0 : 1] = RegisterAsShown(app);
      EXPECT_EQ(app.Close(), 0u);
    }
    EXPECT_NE(shown[0].find("\"Pay\""), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0], shown[1]);
  }
}

}  // namespace
}  // namespace accounts_ui
