// Deleting accounts: the verification dialog, the files that go, and what happens to the window
// and the options when the open account is the one deleted.
#include "accounts/DeleteAccount.h"

#include <optional>

#include "accounts/AccountTestSupport.h"
#include "app/StartupDialog.h"
#include "resources/resource.h"

namespace accounts_test {
namespace {

using DeleteAccountTest = AccountsTest;

// Each test starts with Household open and recorded as the recent account, and Sample Account
// beside it, closed. Tests queue the steps for the list, the verification and, when the open
// account goes, the Account dialog; DeleteAccount then plays them through. The outcome is read
// from the files, the window, the options record and the commands sent to the main window.
class DeleteWithAccounts : public DeleteAccountTest {
 protected:
  void SetUp() override {
    DeleteAccountTest::SetUp();
    WriteAccount(NEW_ACCOUNT_SLOT, "Household", {Row("1/5/09", "", "Rent", 500, 0)});
    WriteAccount(SAMPLE_SLOT, "Sample Account");
    // These tests ask only whether this file exists; its 44 zero bytes are never compared.
    WriteBytes(InfoFile("SAMPLEI.TVL"), Bytes(44, 0));
    OpenSlot(NEW_ACCOUNT_SLOT);
    // Set by hand so that a test can tell whether a deletion kept the recent path or cleared it.
    CopyText(g_Options.record.recentPath, AccountPathSlots[NEW_ACCOUNT_SLOT]);
  }
};

TEST_F(DeleteWithAccounts, DeletingAnotherAccountLeavesTheWindowUntouched) {
  Expect(DLG_DELETE_ACCOUNT, {[](HWND d) {
                                char title[64] = "";
                                GetWindowTextA(d, title, sizeof title);
                                EXPECT_STREQ(title, "Delete Existing Account");
                              },
                              SelectListItem(IDC_ACCOUNT_LIST, 1), Click(IDOK)});
  Expect(DLG_DELETE_VERIFY, {[](HWND d) {
                               EXPECT_EQ(TextOf(d, IDC_DELETE_ACCOUNT_NAME), "Sample Account");
                               EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "SAMPLE.TVL");
                             },
                             Click(IDOK)});
  EXPECT_FALSE(DeleteAccount());
  EXPECT_FALSE(Exists(Slot(SAMPLE_SLOT)));
  EXPECT_FALSE(Exists(InfoFile("SAMPLEI.TVL")));
  EXPECT_TRUE(Exists(Slot(NEW_ACCOUNT_SLOT)));
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan - [Household]");
  EXPECT_EQ(Field(0, 3), "Rent");
  EXPECT_EQ(std::string(g_Options.record.recentPath), Slot(NEW_ACCOUNT_SLOT));
  EXPECT_TRUE(g_MainCommands.empty());
}

TEST_F(DeleteWithAccounts, AFileThatCannotBeDeletedIsNotToldOfAndIsListedAgain) {
  std::optional<FileHeldOpen> held;
  Expect(DLG_DELETE_ACCOUNT, {SelectListItem(IDC_ACCOUNT_LIST, 1), Click(IDOK)});
  Expect(DLG_DELETE_VERIFY, {[&held, this](HWND) { held.emplace(Slot(SAMPLE_SLOT)); }, Click(IDOK)});
  EXPECT_FALSE(DeleteAccount());
  ASSERT_TRUE(held && held->held());
  EXPECT_TRUE(g_Messages.empty());
  EXPECT_TRUE(Exists(Slot(SAMPLE_SLOT)));
  EXPECT_FALSE(Exists(InfoFile("SAMPLEI.TVL")));  // its account-info file went all the same
  EXPECT_EQ(Title(), "Tarvellan - [Household]");
  held.reset();
  Expect(DLG_DELETE_ACCOUNT,
         {[](HWND d) { EXPECT_EQ(SendDlgItemMessageA(d, IDC_ACCOUNT_LIST, LB_GETCOUNT, 0, 0), 2); },
          Click(IDCANCEL)});
  EXPECT_FALSE(DeleteAccount());
}

TEST_F(DeleteWithAccounts, CancelInTheVerificationDeletesNothing) {
  Expect(DLG_DELETE_ACCOUNT, {Click(IDOK)});
  Expect(DLG_DELETE_VERIFY, {Click(IDCANCEL)});
  EXPECT_FALSE(DeleteAccount());
  EXPECT_TRUE(Exists(Slot(NEW_ACCOUNT_SLOT)));
  EXPECT_TRUE(Exists(InfoFile("CHECK1I.TVL")));
  EXPECT_TRUE(AccountIsOpen);
}

TEST_F(DeleteWithAccounts, DeletingTheOpenAccountEmptiesTheWindowAndForgetsIt) {
  Expect(DLG_DELETE_ACCOUNT, {Click(IDOK)});
  Expect(DLG_DELETE_VERIFY, {Click(IDOK)});
  Expect(DLG_ACCOUNT, {[](HWND d) {
                         char title[64] = "";
                         GetWindowTextA(d, title, sizeof title);
                         EXPECT_STREQ(title, "Account");
                         EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_STARTUP_OPEN));
                       },
                       Click(IDCANCEL)});
  ASSERT_TRUE(DeleteAccount());  // the open account: the caller leads on to the Account dialog
  RunAccountDialog(g_hWnd);
  EXPECT_FALSE(Exists(Slot(NEW_ACCOUNT_SLOT)));
  EXPECT_FALSE(Exists(InfoFile("CHECK1I.TVL")));
  EXPECT_FALSE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan");
  EXPECT_EQ(Field(0, 3), "");
  EXPECT_EQ(Box(ENDING_BALANCE_BOX_ID), "");
  EXPECT_EQ(std::string(CurrentAccountPath), NEW_MARKER);  // the options keep no recent account
  EXPECT_EQ(std::string(g_Options.record.recentPath, sizeof g_Options.record.recentPath),
            std::string(sizeof g_Options.record.recentPath, '\0'));
  EXPECT_EQ(g_MainCommands, std::vector<int>{CMD_QUIT});
}

TEST_F(DeleteWithAccounts, AfterDeletingTheOpenAccountAnotherCanBeOpened) {
  Expect(DLG_DELETE_ACCOUNT, {Click(IDOK)});
  Expect(DLG_DELETE_VERIFY, {Click(IDOK)});
  Expect(DLG_ACCOUNT, {Click(IDC_STARTUP_OPEN)});
  Expect(DLG_OPEN_ACCOUNT, {[](HWND d) { EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "SAMPLE.TVL"); }, Click(IDOK)});
  ASSERT_TRUE(DeleteAccount());  // the open account: the caller leads on to the Account dialog
  RunAccountDialog(g_hWnd);
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan - [Sample Account]");
  EXPECT_TRUE(g_MainCommands.empty());
}

}  // namespace
}  // namespace accounts_test
