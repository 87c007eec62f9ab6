// Opening accounts: the account list in slot order, what a chosen file turns into on screen, and
// the files that cannot be opened.
#include "accounts/OpenAccount.h"
#include "register/SaveAccount.h"

#include "accounts/AccountTestSupport.h"
#include "accounts/ChooseAccount.h"
#include "accounts/CreateAccount.h"
#include "find/FindDialog.h"
#include "resources/resource.h"

namespace accounts_test {
namespace {

using OpenAccountTest = AccountsTest;

// Returns the list's texts from top to bottom. LB_GETTEXT is told no buffer size, so a name listed
// in a test must fit in 127 characters plus the terminator. If the control is missing, the count
// is not positive, the loop does not run and the result is empty.
std::vector<std::string> ListItems(HWND dialog) {
  std::vector<std::string> items;
  const int count = static_cast<int>(SendDlgItemMessageA(dialog, IDC_ACCOUNT_LIST, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[128] = "";
    SendDlgItemMessageA(dialog, IDC_ACCOUNT_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

// The zero-based list position, or LB_ERR (-1) when nothing is selected. It is a position in the
// list, not a slot number.
int Selection(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_ACCOUNT_LIST, LB_GETCURSEL, 0, 0));
}

// The sample account is written first but expected second, so the order cannot come from the order
// of writing. Position and slot differ too: Holidays is in slot 3 but at position 2, because
// positions count only the accounts listed.
TEST_F(OpenAccountTest, TheListShowsTheSlotsInOrderAndOpensTheChosenOne) {
  WriteAccount(SAMPLE_SLOT, "Sample Account", {Row("1/5/09", "", "Groceries", 45.5, 0)});
  WriteAccount(NEW_ACCOUNT_SLOT, "Household");
  WriteAccount(3, "Holidays");
  // The steps are handed over before OpenAccount() runs the dialog. Each selection is followed by
  // a check of the file name, which must follow the list: position 2 gives CHECK2.TVL, then
  // position 1 gives SAMPLE.TVL, the one OK opens.
  Expect(
      DLG_OPEN_ACCOUNT,
      {[](HWND d) {
         char title[64] = "";
         GetWindowTextA(d, title, sizeof title);
         EXPECT_STREQ(title, "Open Existing Account");
         EXPECT_EQ(ListItems(d), (std::vector<std::string>{"Household", "Sample Account", "Holidays"}));
         EXPECT_EQ(Selection(d), 0);
         EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "CHECK1.TVL");
         EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_ACCOUNT_LIST));
       },
       SelectListItem(IDC_ACCOUNT_LIST, 2), [](HWND d) { EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "CHECK2.TVL"); },
       SelectListItem(IDC_ACCOUNT_LIST, 1), [](HWND d) { EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "SAMPLE.TVL"); },
       Click(IDOK)});
  OpenAccount();
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(SAMPLE_SLOT));
  EXPECT_EQ(std::string(ChosenAccountName), "Sample Account");
  EXPECT_EQ(std::string(ChosenFileName), "SAMPLE.TVL");
  EXPECT_EQ(Title(), "Tarvellan - [Sample Account]");
  EXPECT_EQ(Field(0, 3), "Groceries");
  EXPECT_EQ(Field(0, 4), "45.50");
  EXPECT_TRUE(Exists(InfoFile("SAMPLEI.TVL")));  // a missing account-info file is rebuilt
  EXPECT_TRUE(g_Messages.empty());
}

TEST_F(OpenAccountTest, ADoubleClickChoosesAndCancelChangesNothing) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household", {Row("1/5/09", "", "Rent", 500, 0)});
  WriteAccount(SAMPLE_SLOT, "Sample Account");
  OpenSlot(NEW_ACCOUNT_SLOT);
  // With an empty requested path OpenAccount() asks through the dialog. A path left here would be
  // opened directly and the expected dialog would not appear.
  RequestedAccountPath[0] = '\0';
  Expect(DLG_OPEN_ACCOUNT, {SelectListItem(IDC_ACCOUNT_LIST, 1), Click(IDCANCEL)});
  OpenAccount();
  EXPECT_TRUE(AccountIsOpen);
  // The selection had already moved to the other account, so this shows that selecting alone opens
  // nothing.
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(NEW_ACCOUNT_SLOT));
  EXPECT_EQ(Title(), "Tarvellan - [Household]");
  EXPECT_EQ(Field(0, 3), "Rent");

  RequestedAccountPath[0] = '\0';
  Expect(DLG_OPEN_ACCOUNT, {SelectListItem(IDC_ACCOUNT_LIST, 1), DoubleClickList(IDC_ACCOUNT_LIST)});
  OpenAccount();
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(SAMPLE_SLOT));
  EXPECT_EQ(Title(), "Tarvellan - [Sample Account]");
}

TEST_F(OpenAccountTest, WithNoAccountFileThereIsNothingToSelect) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household");
  OpenSlot(NEW_ACCOUNT_SLOT);
  // Deleted only after opening, so that an account is open while no slot has a file. That lets the
  // test check both the message and that the open account survives it.
  DeleteFileA(Slot(NEW_ACCOUNT_SLOT).c_str());
  RequestedAccountPath[0] = '\0';
  OpenAccount();
  EXPECT_TRUE(g_DialogsShown.empty());
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "There are no accounts to select. Create an account first.");
  EXPECT_EQ(g_Messages[0].title, "No Accounts Found");
  EXPECT_TRUE(AccountIsOpen);  // the open account stays open
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(NEW_ACCOUNT_SLOT));
}

TEST_F(OpenAccountTest, AFileThatIsNotAnAccountIsListedButRefused) {
  Bytes foreign = fixture::AccountFileBytes("Not mine");
  // Only the first byte is spoiled. The name is still readable, so the file gets into the list,
  // and the refusal comes when it is opened.
  foreign[0] = 0x00;
  WriteBytes(Slot(NEW_ACCOUNT_SLOT), foreign);
  Expect(DLG_OPEN_ACCOUNT,
         {[](HWND d) { EXPECT_EQ(ListItems(d), std::vector<std::string>{"Not mine"}); }, Click(IDOK)});
  OpenAccount();
  EXPECT_FALSE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan");
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(NEW_ACCOUNT_SLOT));  // kept for the options
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "This is not a Tarvellan file or the file has been damaged.");
  EXPECT_EQ(g_Messages[0].title, "File Type Error");
}

TEST_F(OpenAccountTest, ASlotFileThatCannotBeOpenedIsToldAndLeftOutOfTheList) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household");
  WriteAccount(SAMPLE_SLOT, "Sample Account");
  // Must live until OpenAccount() has returned, since the file is held only as long as this object
  // exists.
  const FileHeldOpen held(Slot(SAMPLE_SLOT));
  ASSERT_TRUE(held.held());
  Expect(DLG_OPEN_ACCOUNT,
         {[](HWND d) { EXPECT_EQ(ListItems(d), std::vector<std::string>{"Household"}); }, Click(IDCANCEL)});
  OpenAccount();
  // Told once, and the dialog still comes up with the remaining account.
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "Unable to open account " + Slot(SAMPLE_SLOT) + ".");
  EXPECT_EQ(g_Messages[0].title, "File Read Error");
  EXPECT_FALSE(AccountIsOpen);
}

TEST_F(OpenAccountTest, AMissingRequestedFileCannotBeOpened) {
  // A filled requested path skips the dialog, so the failure comes from opening the file itself.
  CopyText(RequestedAccountPath, AccountPathSlots[NEW_ACCOUNT_SLOT]);
  OpenAccount();
  EXPECT_FALSE(AccountIsOpen);
  EXPECT_TRUE(g_DialogsShown.empty());
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "Unable to open account " + Slot(NEW_ACCOUNT_SLOT) + ".");
  EXPECT_EQ(g_Messages[0].title, "File Read Error");
}

TEST_F(OpenAccountTest, AThousandRowsShowTheLast18AboveOneEmptyGridRow) {
  std::vector<TransactionRecord> rows;
  for (int i = 0; i < 1000; ++i)
    rows.push_back(Row("1/5/09", "", ("Row " + std::to_string(i)).c_str(), 1.0, 0));
  WriteAccount(NEW_ACCOUNT_SLOT, "Busy", rows);
  // Set to All beforehand so that the checks below prove that opening an account switches back to
  // the Current view.
  g_Register.SetView(RegisterView::All);
  OpenSlot(NEW_ACCOUNT_SLOT);
  // 1000 records less the 18 shown is 982, so grid row 0 holds record 982, row 17 holds record 999
  // and row 18 stays empty.
  EXPECT_EQ(g_Register.topIndex(), 982);
  EXPECT_EQ(g_Register.view(), RegisterView::Current);
  EXPECT_TRUE(MenuChecked(CMD_VIEW_CURRENT));
  EXPECT_FALSE(MenuChecked(CMD_VIEW_ALL));
  EXPECT_EQ(Field(0, 3), "Row 982");
  EXPECT_EQ(Field(17, 3), "Row 999");
  // A thousand payments of 1.00 with no opening balance.
  EXPECT_EQ(Field(17, 6), "-1,000.00");
  EXPECT_EQ(Field(18, 3), "");
  EXPECT_EQ(lastFilledRow, 17);
  // The handles are stored row by row, so this is the date field of grid row 17, the last filled
  // one.
  EXPECT_EQ(GetFocus(), g_FieldHandles[17 * GRID_COLUMNS + DATE_FLD]);
}

// Reconciled rows are not shown in the Current view, but their sum, 100 + 20 = 120.00, becomes the
// opening balance. With nothing else to add, the empty row and the ending balance show the same
// amount.
TEST_F(OpenAccountTest, AllRowsReconciledShowOneEmptyRowWithTheOpeningBalance) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Settled",
               {Row("1/5/09", "", "OPENING BALANCE", 0, 100, true), Row("1/6/09", "", "Pay", 0, 20, true)});
  OpenSlot(NEW_ACCOUNT_SLOT);
  EXPECT_EQ(g_Register.topIndex(), 0);
  EXPECT_EQ(lastFilledRow, 0);
  EXPECT_EQ(Field(0, 3), "");
  EXPECT_EQ(Field(0, 6), "120.00");
  EXPECT_EQ(Box(OPENING_BALANCE_BOX_ID), "120.00");
  EXPECT_EQ(Box(ENDING_BALANCE_BOX_ID), "120.00");
}

TEST_F(OpenAccountTest, SavingWithNoAccountOpenWritesNothing) {
  // Set by hand, since no row is edited here, so that the check below sees SaveAccount() clear it.
  RowsModified = true;
  SaveAccount();
  EXPECT_FALSE(RowsModified);  // cleared before the check, so the next change saves again
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "There is no open account to save.");
  EXPECT_EQ(g_Messages[0].title, "File Error");
  EXPECT_FALSE(Exists(Slot(NEW_ACCOUNT_SLOT)));
}

// The reconciled row gives an opening balance of 9,999,999.99, which still fits. Adding 0.02 makes
// 10,000,000.01, one digit too many, so the ending balance shows a star for each digit.
TEST_F(OpenAccountTest, BalancesBeyondTheDisplayAreToldAndTheAccountStillOpens) {
  WriteAccount(
      NEW_ACCOUNT_SLOT, "Rich",
      {Row("1/5/09", "", "OPENING BALANCE", 0, 9999999.99, true), Row("1/6/09", "", "Bonus", 0, 0.02)});
  CopyText(RequestedAccountPath, AccountPathSlots[NEW_ACCOUNT_SLOT]);
  OpenAccount();
  EXPECT_TRUE(AccountIsOpen);
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "The ending balance will be too large to display correctly.");
  EXPECT_EQ(g_Messages[0].title, "Data Entry Error");
  EXPECT_EQ(g_Messages[0].owner, main_);
  EXPECT_EQ(Box(OPENING_BALANCE_BOX_ID), "9,999,999.99");
  EXPECT_EQ(Box(ENDING_BALANCE_BOX_ID), "*,***,***.**");
}

TEST_F(OpenAccountTest, CreatingOrOpeningClosesTheFindDialogFirst) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household");
  for (bool creating : {true, false}) {
    SCOPED_TRACE(creating ? "create" : "open");
    // Any window will do here, as the test looks only at the handle and whether the window still
    // exists.
    HWND find =
        CreateWindowExA(0, "STATIC", "Find", WS_POPUP, 0, 0, 10, 10, main_, nullptr, g_hInstance, nullptr);
    FindDialogWindow = find;
    if (creating) {
      // Cancelled at the name, so the Find window must be closed even when no account gets
      // created.
      Expect(DLG_NEW_ACCOUNT_NAME, {Click(IDCANCEL)});
      CreateAccount();
    } else {
      CopyText(RequestedAccountPath, AccountPathSlots[NEW_ACCOUNT_SLOT]);
      OpenAccount();
    }
    EXPECT_EQ(FindDialogWindow, nullptr);
    // Checked through the local copy, because FindDialogWindow is already null by now. A cleared
    // handle alone would not prove that the window was destroyed.
    EXPECT_FALSE(IsWindow(find));
  }
}

}  // namespace
}  // namespace accounts_test
