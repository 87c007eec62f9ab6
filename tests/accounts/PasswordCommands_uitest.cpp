// The Password Protect commands through the real window: every refusal and its message, Cancel
// and No at every step leaving the options file as it was, the password in the options file
// as soon as it is set, and the next start asking for it, or not, after a crash.
#include "accounts/AccountsUiSupport.h"

namespace accounts_ui {
namespace {

using e2e::STARTUP_OPEN_RECENT;

const char* const ACCOUNT_TITLE = "Tarvellan - [Household]";

const char* const LENGTH = "Your password needs to be between 1 to 8 characters long.";
const char* const OLD_LENGTH = "Your old password needs to be between 1 to 8 characters long.";
const char* const NEW_LENGTH = "Your new password needs to be between 1 to 8 characters long.";
const char* const OLD_INCORRECT = "The old password you entered is not correct.";
const char* const INCORRECT = "The password you entered is not correct.";

class PasswordCommandsTest : public AccountsUiTest {
 protected:
  // Starts the program with the account Household as the recent one and the given start-up
  // password in the options file ("" for none) and opens the account, typing the password.
  App& StartWithAccount(const char* password) {
    WriteAccount("CHECK1.TVL", "Household",
                 {Row("1/5/09", "", "OPENING BALANCE", 0, 100, true), Row("1/5/09", "", "Rent", 40, 0)});
    EXPECT_TRUE(profile().Write(profile().OptionsFile(), OptionsFile(profile().AccountFile(), password)));
    return Restart(password);
  }

  // Starts the program on the profile as it is and opens the recent account; password is typed
  // when the program asks, and it must ask exactly when password is not empty.
  App& Restart(const std::string& password) {
    App& app = Launch();
    PressStartup(app, STARTUP_OPEN_RECENT);
    if (!password.empty()) {
      EXPECT_TRUE(app.WaitForDialog("Password"));
      EnterText(app, password);
    }
    EXPECT_TRUE(app.WaitForText(app.Main(), ACCOUNT_TITLE));
    EXPECT_FALSE(app.FindDialog([](const Window& d) { return d.Title() == "Password"; }));
    return app;
  }

  // Waits for the password dialog titled title, checks that its boxes hide what is typed, types
  // one text into each box in turn and presses Enter (its OK).
  ::testing::AssertionResult EnterPasswords(App& app, const std::string& title,
                                            const std::vector<std::string>& texts) {
    Window dialog = app.WaitForDialog(title);
    if (!dialog) return ::testing::AssertionFailure() << "no dialog \"" << title << "\"";
    for (std::size_t i = 0; i < texts.size(); ++i) {
      Window box = dialog.Child(IDC_PASSWORD + static_cast<int>(i));
      if (!(box.Style() & ES_PASSWORD))
        return ::testing::AssertionFailure() << "box " << i << " of \"" << title << "\" shows what is typed";
      if (i > 0) app.Press("Tab");
      if (!texts[i].empty()) app.Type(texts[i]);
    }
    app.Press("Enter");
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult Cancel(App& app, const std::string& title) {
    Window dialog = app.WaitForDialog(title);
    if (!dialog || !app.Answer(dialog, IDCANCEL))
      return ::testing::AssertionFailure() << "no dialog \"" << title << "\" to cancel";
    return ::testing::AssertionSuccess();
  }

  std::optional<Bytes> Options() { return profile().Read(profile().OptionsFile()); }

  // The command's dialogs are gone and the register has the focus again.
  void ExpectBackInTheRegister(App& app) {
    EXPECT_TRUE(app.WaitUntil(
        [&] { return app.FocusId() >= FIRST_FIELD_ID && app.FocusId() < OPENING_BALANCE_BOX_ID; },
        "the focus back in the register"));
    EXPECT_FALSE(app.FindDialog([](const Window&) { return true; }));
  }
};

TEST_F(PasswordCommandsTest, CreateRefusesBadPasswordsAndTheNextStartAsksForTheNewOne) {
  App& app = StartWithAccount("");
  const std::optional<Bytes> before = Options();
  ASSERT_TRUE(before);

  // Cancel in either dialog sets nothing.
  app.Command(CMD_CREATE_PASSWORD);
  ASSERT_TRUE(Cancel(app, "Create Password"));
  EXPECT_EQ(Options(), before);
  app.Command(CMD_CREATE_PASSWORD);
  ASSERT_TRUE(EnterPasswords(app, "Create Password", {"pass"}));
  ASSERT_TRUE(Cancel(app, "Confirm Password"));
  EXPECT_EQ(Options(), before);
  ExpectBackInTheRegister(app);

  app.Command(CMD_CREATE_PASSWORD);
  for (const char* tooShortOrLong : {"", "NineChars", "A password of thirty-five characters"}) {
    SCOPED_TRACE(tooShortOrLong);
    ASSERT_TRUE(EnterPasswords(app, "Create Password", {tooShortOrLong}));
    ASSERT_TRUE(AnswerBox(app, "Password Error", LENGTH));
  }
  ASSERT_TRUE(EnterPasswords(app, "Create Password", {"Abc 1234"}));
  ASSERT_TRUE(EnterPasswords(app, "Confirm Password", {"abc 1234"}));
  ASSERT_TRUE(AnswerBox(app, "Password Error", "The two passwords you entered do not match.\nTry again."));
  EXPECT_EQ(Options(), before);
  ASSERT_TRUE(EnterPasswords(app, "Create Password", {"Abc 1234"}));
  ASSERT_TRUE(EnterPasswords(app, "Confirm Password", {"Abc 1234"}));
  ASSERT_TRUE(AnswerBox(app, "Password Set",
                        "Your password has been set. If you forget your password,\n"
                        "you can reset it by reinstalling Tarvellan."));
  ExpectBackInTheRegister(app);
  // In the file at once, and nothing else in it changed.
  EXPECT_EQ(Options(), OptionsFile(profile().AccountFile(), "Abc 1234"));
  EXPECT_EQ(PasswordIn(Options()), "Abc 1234");

  app.Command(CMD_CREATE_PASSWORD);
  ASSERT_TRUE(AnswerBox(app, "Password Protect",
                        "You already have a password.\nSelect \"Change Password\" instead."));
  app.Kill();  // no exit that writes the options

  App& next = Restart("Abc 1234");
  EXPECT_EQ(next.Close(), 0u);
  EXPECT_EQ(PasswordIn(Options()), "Abc 1234");
}

TEST_F(PasswordCommandsTest, ChangeChecksTheOldPasswordAndBothLengthsAndTheNextStartAsksForTheNewOne) {
  App& app = StartWithAccount("Old-pw");
  const std::optional<Bytes> before = Options();

  app.Command(CMD_CHANGE_PASSWORD);
  ASSERT_TRUE(Cancel(app, "Change Password"));
  EXPECT_EQ(Options(), before);
  app.Command(CMD_CHANGE_PASSWORD);
  ASSERT_TRUE(EnterPasswords(app, "Change Password", {"Old-pw", "New-pw"}));
  ASSERT_TRUE(Cancel(app, "Confirm New Password"));
  EXPECT_EQ(Options(), before);
  ExpectBackInTheRegister(app);

  struct Refusal {
    const char* oldText;
    const char* newText;
    const char* title;
    const char* message;
  };
  const Refusal refusals[] = {
      {"", "New-pw", "Password Error", OLD_LENGTH},
      {"Old-pw-123", "New-pw", "Password Error", OLD_LENGTH},
      {"Old-pw", "", "Password Error", NEW_LENGTH},
      {"Old-pw", "New-pw-123", "Password Error", NEW_LENGTH},
      {"", "", "Password Error", OLD_LENGTH},  // the old one is told first
      {"old-pw", "New-pw", "Password Incorrect", OLD_INCORRECT},
      {"Old-pw ", "New-pw", "Password Incorrect", OLD_INCORRECT},
  };
  app.Command(CMD_CHANGE_PASSWORD);
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(std::string(r.oldText) + " / " + r.newText);
    ASSERT_TRUE(EnterPasswords(app, "Change Password", {r.oldText, r.newText}));
    ASSERT_TRUE(AnswerBox(app, r.title, r.message));
  }
  ASSERT_TRUE(EnterPasswords(app, "Change Password", {"Old-pw", "New-pw"}));
  ASSERT_TRUE(EnterPasswords(app, "Confirm New Password", {"New-px"}));
  ASSERT_TRUE(AnswerBox(app, "Password Error", "The two passwords you entered do not match."));
  EXPECT_EQ(Options(), before);
  ASSERT_TRUE(EnterPasswords(app, "Change Password", {"Old-pw", "New-pw"}));
  ASSERT_TRUE(EnterPasswords(app, "Confirm New Password", {"New-pw"}));
  ASSERT_TRUE(AnswerBox(app, "New Password Set",
                        "Your new password has been set. If you forget your password,\n"
                        "you can reset it by reinstalling Tarvellan."));
  ExpectBackInTheRegister(app);
  EXPECT_EQ(Options(), OptionsFile(profile().AccountFile(), "New-pw"));
  app.Kill();

  App& next = Launch();
  PressStartup(next, STARTUP_OPEN_RECENT);
  ASSERT_TRUE(next.WaitForDialog("Password"));
  EnterText(next, "Old-pw");
  Window incorrect = next.WaitForDialog("Password Incorrect");
  ASSERT_TRUE(incorrect);
  incorrect.Child(IDC_RETRY).Press();
  ASSERT_TRUE(next.WaitForDialog("Password"));
  EnterText(next, "New-pw");
  EXPECT_TRUE(next.WaitForText(next.Main(), ACCOUNT_TITLE));
  EXPECT_EQ(next.Close(), 0u);
}

TEST_F(PasswordCommandsTest, RemoveAsksForThePasswordAndAConfirmationAndTheNextStartAsksNothing) {
  App& app = StartWithAccount("pw");
  const std::optional<Bytes> before = Options();

  app.Command(CMD_REMOVE_PASSWORD);
  for (const char* wrong : {"PW", "", "pw "}) {
    SCOPED_TRACE(wrong);
    ASSERT_TRUE(EnterPasswords(app, "Remove Password", {wrong}));
    ASSERT_TRUE(AnswerBox(app, "Password Incorrect", INCORRECT));
  }
  ASSERT_TRUE(Cancel(app, "Remove Password"));
  EXPECT_EQ(Options(), before);

  // No to the question, then Yes.
  for (int answer : {IDNO, IDYES}) {
    app.Command(CMD_REMOVE_PASSWORD);
    ASSERT_TRUE(EnterPasswords(app, "Remove Password", {"pw"}));
    Window question = app.WaitForMessageBox();
    ASSERT_TRUE(question);
    EXPECT_EQ(question.Title(), "Remove Password");
    EXPECT_EQ(question.MessageText(), "Are you sure you want to remove password protection?");
    EXPECT_TRUE(question.Child(IDYES) && question.Child(IDNO));
    ASSERT_TRUE(app.Answer(question, answer));
    if (answer == IDNO) {
      EXPECT_EQ(Options(), before);
      ExpectBackInTheRegister(app);
    }
  }
  ASSERT_TRUE(AnswerBox(app, "Password Protect", "Password protection has been removed."));
  ExpectBackInTheRegister(app);
  EXPECT_EQ(Options(), OptionsFile(profile().AccountFile(), ""));

  // With no password, the three commands say what to do instead.
  app.Command(CMD_REMOVE_PASSWORD);
  ASSERT_TRUE(AnswerBox(app, "Remove Password", "You have not created a password."));
  app.Command(CMD_CHANGE_PASSWORD);
  ASSERT_TRUE(
      AnswerBox(app, "Password Protect", "You do not have a password.\nSelect \"Create Password\" instead."));
  EXPECT_EQ(Options(), OptionsFile(profile().AccountFile(), ""));
  app.Kill();

  App& next = Restart("");
  EXPECT_EQ(next.Close(), 0u);
}

}  // namespace
}  // namespace accounts_ui
