// The start-up password check through its two real dialogs: exact comparison of the first eight
// typed characters, Retry, Cancel and Quit.
#include "accounts/StartupPassword.h"

#include "accounts/AccountTestSupport.h"

namespace accounts_test {
namespace {

// These tests put a password into the shared options record, queue the answers for the dialogs
// they expect, then call the check once and compare its result. The queue has to be filled before
// the call, in the order the dialogs appear.
class StartupPasswordTest : public AccountsTest {
 protected:
  void SetPassword(const char* password) { CopyText(g_Options.record.password, password); }
};

TEST_F(StartupPasswordTest, WithoutAPasswordNothingIsAsked) {
  EXPECT_FALSE(StartupPasswordIsSet());
  EXPECT_EQ(CheckStartupPassword(main_), PASSWORD_PASSED);
  EXPECT_TRUE(g_DialogsShown.empty());
}

TEST_F(StartupPasswordTest, OnlyTheExactTextOfTheFirstEightCharactersPasses) {
  struct Attempt {
    const char* typed;
    bool passes;
  };
  // Only eight characters count: "Secret12xyz" is cut to "Secret12" and passes, while " Secret12"
  // becomes " Secret1" and fails.
  const Attempt attempts[] = {
      {"Secret12", true},    {"secret12", false},  {"Secret1", false},
      {"Secret12 ", true},  // the ninth character is not read
      {"Secret12xyz", true}, {" Secret12", false}, {"", false},
  };
  SetPassword("Secret12");
  ASSERT_TRUE(StartupPasswordIsSet());
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.typed);
    Expect(DLG_PASSWORD, {[](HWND d) {
                            char title[32] = "";
                            GetWindowTextA(d, title, sizeof title);
                            EXPECT_STREQ(title, "Password");
                            EXPECT_EQ(TextOf(d, IDC_PASSWORD), "");
                            EXPECT_TRUE(GetWindowLongA(GetDlgItem(d, IDC_PASSWORD), GWL_STYLE) & ES_PASSWORD);
                          },
                          Type(IDC_PASSWORD, a.typed), Click(IDOK)});
    // Cancel in this second dialog gives PASSWORD_QUIT, unlike Cancel in the password dialog
    // itself.
    if (!a.passes) Expect(DLG_PASSWORD_INCORRECT, {Click(IDCANCEL)});
    EXPECT_EQ(CheckStartupPassword(main_), a.passes ? PASSWORD_PASSED : PASSWORD_QUIT);
    // An answer left over means an expected dialog never came, and it would spill into the next
    // attempt.
    EXPECT_TRUE(g_Script.empty());
  }
}

TEST_F(StartupPasswordTest, RetryAsksAgainAsOftenAsNeeded) {
  SetPassword("abc");
  // Three wrong rounds queue six dialogs, and the right password makes a seventh, all for one
  // call.
  for (int wrong = 0; wrong < 3; ++wrong) {
    Expect(DLG_PASSWORD, Enter(IDC_PASSWORD, "ABC"));
    Expect(DLG_PASSWORD_INCORRECT,
           {[](HWND d) { EXPECT_EQ(TextOf(d, IDC_LABEL_0), "The password you entered is not correct."); },
            Click(IDC_RETRY)});
  }
  Expect(DLG_PASSWORD, Enter(IDC_PASSWORD, "abc"));
  EXPECT_EQ(CheckStartupPassword(main_), PASSWORD_PASSED);
}

TEST_F(StartupPasswordTest, CancelInThePasswordDialogIsCancelled) {
  SetPassword("abc");
  // The right password is typed first, so the result shows that Cancel outweighs the text.
  Expect(DLG_PASSWORD, {Type(IDC_PASSWORD, "abc"), Click(IDCANCEL)});
  EXPECT_EQ(CheckStartupPassword(main_), PASSWORD_CANCELLED);
}

TEST_F(StartupPasswordTest, APasswordFieldWithoutATerminatorIsReadAsEightCharacters) {
  // The literal is nine letters and a zero; copying by the field's size keeps that zero out while
  // the field holds at most nine bytes.
  std::memcpy(g_Options.record.password, "ABCDEFGHI", sizeof g_Options.record.password);
  Expect(DLG_PASSWORD, Enter(IDC_PASSWORD, "ABCDEFGH"));
  EXPECT_EQ(CheckStartupPassword(main_), PASSWORD_PASSED);
}

}  // namespace
}  // namespace accounts_test
