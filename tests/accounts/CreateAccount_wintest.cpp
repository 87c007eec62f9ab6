// Creating an account through its three real dialogs: the files it writes, what the window then
// shows, the refusals that keep a dialog open, and the ways out that change nothing.
#include "accounts/CreateAccount.h"

#include "accounts/AccountTestSupport.h"
#include "accounts/NewAccountDialogs.h"
#include "accounts/SavingsAccountBytes.h"
#include "resources/resource.h"

namespace accounts_test {
namespace {

using CreateAccountTest = AccountsTest;

// Today's date is built with the program's own key and text conversion, so expected texts match
// the form the date dialog presets.
std::string TodayText() {
  char today[DATE_KEY_SIZE];
  TodayKey(today);
  return g_DateEntry.DateKeyToText(today);
}

// Expect queues the steps for a dialog by its number, and CreateAccount then runs through the
// dialogs before it returns. The scripts therefore have to be in place first, and the results are
// checked afterwards.
TEST_F(CreateAccountTest, SavingsIsWrittenByteForByteAndShownInTheCurrentView) {
  Expect(DLG_NEW_ACCOUNT_NAME,
         {[](HWND d) { EXPECT_EQ(TextOf(d, IDC_ENTRY), ""); }, Type(IDC_ENTRY, "Savings"), Click(IDOK)});
  Expect(DLG_NEW_ACCOUNT_BALANCE,
         {[](HWND d) { EXPECT_EQ(TextOf(d, IDC_ENTRY), "0.00"); }, Type(IDC_ENTRY, "1,234.56"), Click(IDOK)});
  Expect(DLG_NEW_ACCOUNT_DATE, {[](HWND d) {
                                  EXPECT_EQ(TextOf(d, IDC_ENTRY), TodayText());
                                  EXPECT_EQ(TextOf(d, IDC_LABEL_1), STATEMENT_DATE_HINT);
                                },
                                Type(IDC_ENTRY, "12/1/09"), Click(IDOK)});
  CreateAccount();

  // The order is part of the check: name, balance, date, each shown once.
  EXPECT_EQ(g_DialogsShown,
            (std::vector<int>{DLG_NEW_ACCOUNT_NAME, DLG_NEW_ACCOUNT_BALANCE, DLG_NEW_ACCOUNT_DATE}));
  // Both files are compared whole, so a change to any header field, row or padding byte shows up
  // here.
  EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), savings_example::AccountFile());
  EXPECT_EQ(ReadBytes(InfoFile("CHECK1I.TVL")), savings_example::AccountInfoFile());
  ASSERT_EQ(g_Messages.size(), 1u);
  // By now the three dialogs are gone, so the message belongs to the main window, unlike the
  // refusals.
  EXPECT_EQ(g_Messages[0].owner, main_);
  EXPECT_EQ(g_Messages[0].title, "Create New Account");
  EXPECT_EQ(g_Messages[0].text,
            "You will now need to enter any outstanding transactions\n"
            "that are not shown on your last statement for this checking account.");

  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(NEW_ACCOUNT_SLOT));
  EXPECT_EQ(Title(), "Tarvellan - [Savings]");
  // The view is checked in the register and in the menu marks, since the two could drift apart.
  EXPECT_EQ(g_Register.view(), RegisterView::Current);
  EXPECT_TRUE(MenuChecked(CMD_VIEW_CURRENT));
  EXPECT_FALSE(MenuChecked(CMD_VIEW_ALL));
  // The reconciled first row is hidden; the grid shows one empty row carrying the balance.
  EXPECT_EQ(g_Register.Count(), 2u);
  EXPECT_EQ(lastFilledRow, 0);
  EXPECT_EQ(Field(0, 3), "");
  EXPECT_EQ(Field(0, 6), "1,234.56");
  EXPECT_EQ(Field(1, 6), "");
  EXPECT_EQ(Box(OPENING_BALANCE_BOX_ID), "1,234.56");
  EXPECT_EQ(Box(ENDING_BALANCE_BOX_ID), "1,234.56");
  // The focus waits in a date field, ready for the outstanding transactions the message asks for.
  EXPECT_EQ(GetFocus(), g_FieldHandles[DATE_FLD]);
}

// What the window and the disk hold when the user is told to enter the outstanding transactions.
struct StateWhenTold {
  std::string title;
  Bytes accountFile;
  bool infoFileExists;
  bool open;
  std::size_t rows;
  std::string firstDescription;
};
// Filled while the message is up and read after CreateAccount returns. By then the first row has
// been written, so this moment could not be checked later.
StateWhenTold g_WhenTold;

// Stands in for the message box: it takes the snapshot and then hands over to RecordMessageBox, so
// the message is still counted in g_Messages and gets its usual answer.
int RecordStateWhenTold(HWND owner, const char* text, const char* title, UINT flags) {
  char windowTitle[128] = "";
  GetWindowTextA(g_hWnd, windowTitle, sizeof windowTitle);
  char description[128] = "";
  // Field 3 is the description of the first grid row, where the old account's Rent would still
  // show if the grid had not been cleared.
  GetWindowTextA(g_FieldHandles[3], description, sizeof description);
  const std::string account = AccountPathSlots[NEW_ACCOUNT_SLOT];
  // Dropping the four characters of the extension and adding I.TVL turns CHECK1.TVL into
  // CHECK1I.TVL, the name of the account-info file.
  g_WhenTold = {windowTitle,   ReadBytes(account), Exists(account.substr(0, account.size() - 4) + "I.TVL"),
                AccountIsOpen, g_Register.Count(), description};
  return RecordMessageBox(owner, text, title, flags);
}

// The sample account is the old one here because it leaves the new account's slot free. The order
// under test is: close the old account, write the header, tell the user, then add the first row
// and the info file.
TEST_F(CreateAccountTest, TheOldAccountIsClosedAndTheNewFileWrittenBeforeTheUserIsTold) {
  WriteAccount(SAMPLE_SLOT, "Household", {Row("1/5/09", "", "Rent", 500, 0)});
  OpenSlot(SAMPLE_SLOT);
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Savings"));
  Expect(DLG_NEW_ACCOUNT_BALANCE, Enter(IDC_ENTRY, "1,234.56"));
  Expect(DLG_NEW_ACCOUNT_DATE, Enter(IDC_ENTRY, "12/1/09"));
  // Has to be set before CreateAccount runs, as the message appears in the middle of that call.
  g_MessageBoxSeam = RecordStateWhenTold;
  CreateAccount();
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_WhenTold.title, "Tarvellan - [Savings]");
  const Bytes example = savings_example::AccountFile();
  EXPECT_EQ(g_WhenTold.accountFile, Bytes(example.begin(), example.begin() + 128));  // the header alone
  EXPECT_FALSE(g_WhenTold.infoFileExists);
  EXPECT_TRUE(g_WhenTold.open);
  EXPECT_EQ(g_WhenTold.rows, 0u);  // the old register is gone, the first row not yet there
  EXPECT_EQ(g_WhenTold.firstDescription, "");  // and so is the old grid
  // Once the call has returned, the file is complete, with the first row following the 128 bytes
  // seen earlier.
  EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), example);
}

// The balance and date boxes take no more characters than their dialogs read, so what is checked
// is what the box shows, whatever the font: a typed four-digit year cannot be read as a
// two-digit one, nor can cents fall off a balance unseen.
TEST_F(CreateAccountTest, TheBalanceAndDateBoxesTakeNoMoreThanTheirDialogsRead) {
  // Builds a dialog step that checks the entry's text limit. The limit is captured by value
  // because the step runs later, inside the dialog, when the parameter no longer exists.
  const auto limitIs = [](int limit) {
    return [limit](HWND d) { EXPECT_EQ(SendDlgItemMessageA(d, IDC_ENTRY, EM_GETLIMITTEXT, 0, 0), limit); };
  };
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Name"));
  // 11 characters hold -999,999.99, and the 8 of the date box hold MM/DD/YY but not a four-digit
  // year such as 12/21/2026.
  Expect(DLG_NEW_ACCOUNT_BALANCE, {limitIs(11), Type(IDC_ENTRY, "10"), Click(IDOK)});
  Expect(DLG_NEW_ACCOUNT_DATE, {limitIs(8), Click(IDCANCEL)});
  CreateAccount();
  EXPECT_FALSE(AccountIsOpen);
}

struct Refusal {
  const char* what;
  // Also decides how many dialogs have to be answered before the refusing one is reached.
  int dialogNumber;
  const char* refused;
  const char* title;
  const char* text;  // null: not compared (the date help holds today's date)
};

// Each case answers the earlier dialogs correctly, enters one bad text, and then cancels, so no
// round leaves an account behind for the next.
TEST_F(CreateAccountTest, RefusedEntriesKeepTheirDialogOpenWithTheFocusInTheEntry) {
  const Refusal refusals[] = {
      {"empty name", DLG_NEW_ACCOUNT_NAME, "", "Name Error", "Account must have a name."},
      {"balance too large", DLG_NEW_ACCOUNT_BALANCE, "1000000", "Amount Error",
       "Enter a valid amount in the following\nformat 000,000.00."},
      {"dollar sign", DLG_NEW_ACCOUNT_BALANCE, "$12", "Amount Error", nullptr},
      {"minus after a digit", DLG_NEW_ACCOUNT_BALANCE, "1-2", "Amount Error", nullptr},
      {"no such month", DLG_NEW_ACCOUNT_DATE, "13/1/09", "Incorrect Date Format", nullptr},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    const char* answers[] = {"Name", "10"};
    // Counts on the three dialog numbers being consecutive, from name to balance to date. A
    // refused date queues the answers Name and 10; a refused name queues none.
    for (int earlier = DLG_NEW_ACCOUNT_NAME; earlier < r.dialogNumber; ++earlier)
      Expect(earlier, Enter(IDC_ENTRY, answers[earlier - DLG_NEW_ACCOUNT_NAME]));
    // Still open after the refusal: the Cancel that follows reaches it.
    Expect(r.dialogNumber,
           {Type(IDC_ENTRY, r.refused), Click(IDOK),
            [](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_ENTRY)); }, Click(IDCANCEL)});
    // Messages of the previous case are dropped, so the count of one applies to this case alone.
    g_Messages.clear();
    CreateAccount();
    ASSERT_EQ(g_Messages.size(), 1u);
    const ShownMessage& refusal = g_Messages.front();
    EXPECT_EQ(refusal.title, r.title);
    if (r.text != nullptr) { EXPECT_EQ(refusal.text, r.text); }
    EXPECT_NE(refusal.owner, main_);  // the dialog owns its refusals
    // The focus is already in the entry while the refusal is showing, and the scripted step above
    // finds it there again after the box has gone.
    EXPECT_EQ(refusal.focusId, IDC_ENTRY);
    EXPECT_EQ(refusal.flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_FALSE(AccountIsOpen);
  }
}

TEST_F(CreateAccountTest, TheDateRefusalListsTheFormatsWithTodaysDate) {
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Name"));
  Expect(DLG_NEW_ACCOUNT_BALANCE, Enter(IDC_ENTRY, "0"));
  // 2009 is not a leap year, so February 29 is refused. The typed date is deliberately invalid by
  // the calendar alone.
  Expect(DLG_NEW_ACCOUNT_DATE, {Type(IDC_ENTRY, "2/29/09"), Click(IDOK), Click(IDCANCEL)});
  CreateAccount();
  ASSERT_EQ(g_Messages.size(), 1u);
  const std::string today = TodayText();
  // Offsets 0, 3 and 6 skip the slashes: 12/21/26 becomes 122126, the form in which leading zeros
  // are required.
  const std::string compact = today.substr(0, 2) + today.substr(3, 2) + today.substr(6, 2);
  EXPECT_EQ(g_Messages[0].text,
            "Enter a valid date in one of the following formats: \n\n"
            "    MM/DD/YY (i.e. " +
                today +
                ") - leading zeros not required\n"
                "    MM DD YY (i.e. " +
                today.substr(0, 2) + " " + today.substr(3, 2) + " " + today.substr(6, 2) +
                ") - leading zeros not required\n"
                "    MMDDYY (i.e. " +
                compact + ") - leading zeros required");
}

// The same size without the minus is refused in the table above. The sign decides the column: the
// first row gets a payment of 1000000 and a deposit of 0, while the header keeps the signed value.
TEST_F(CreateAccountTest, ALargeNegativeBalanceIsAcceptedAsAPayment) {
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Overdrawn"));
  Expect(DLG_NEW_ACCOUNT_BALANCE, Enter(IDC_ENTRY, "-1,000,000"));
  Expect(DLG_NEW_ACCOUNT_DATE, Enter(IDC_ENTRY, "1/5/09"));
  CreateAccount();
  ASSERT_TRUE(AccountIsOpen);
  const double balance = OpenAccountHeader.statementBalance;
  EXPECT_EQ(balance, -1000000.0);
  const double payment = g_Register.first()->record->payment;
  const double deposit = g_Register.first()->record->deposit;
  EXPECT_EQ(payment, 1000000.0);
  EXPECT_EQ(deposit, 0.0);
  EXPECT_EQ(Box(OPENING_BALANCE_BOX_ID), "-1,000,000.00");
}

TEST_F(CreateAccountTest, TheNameIsReadAsAtMost88Characters) {
  // The box itself stops at 88, and of the 100 characters given exactly 88 must arrive in the
  // header, neither more nor cut shorter.
  Expect(DLG_NEW_ACCOUNT_NAME,
         {[](HWND d) { EXPECT_EQ(SendDlgItemMessageA(d, IDC_ENTRY, EM_GETLIMITTEXT, 0, 0), 88); },
          Type(IDC_ENTRY, std::string(100, 'n')), Click(IDOK)});
  Expect(DLG_NEW_ACCOUNT_BALANCE, Enter(IDC_ENTRY, ""));
  Expect(DLG_NEW_ACCOUNT_DATE, Enter(IDC_ENTRY, "1/5/09"));
  CreateAccount();
  EXPECT_EQ(std::string(OpenAccountHeader.accountName), std::string(88, 'n'));
  const double balance = OpenAccountHeader.statementBalance;
  EXPECT_EQ(balance, 0.0);  // an empty balance means 0
}

// Household takes the first slot and stays open throughout, so its title, path and first row show
// at once if a cancelled creation touched anything.
TEST_F(CreateAccountTest, CancelInAnyDialogLeavesTheOpenAccountAndWritesNothing) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household", {Row("1/5/09", "", "Rent", 500, 0)});
  for (int cancelled = 0; cancelled < 3; ++cancelled) {
    SCOPED_TRACE(cancelled);
    // Opened again in every round, so that each Cancel starts from the same state, whatever the
    // round before it did.
    OpenSlot(NEW_ACCOUNT_SLOT);
    const char* answers[] = {"Second", "10", "1/5/09"};
    for (int step = 0; step < cancelled; ++step)
      Expect(DLG_NEW_ACCOUNT_NAME + step, Enter(IDC_ENTRY, answers[step]));
    // A valid answer is typed before Cancel, which shows that Cancel discards an entry OK would
    // have accepted.
    Expect(DLG_NEW_ACCOUNT_NAME + cancelled, {Type(IDC_ENTRY, answers[cancelled]), Click(IDCANCEL)});
    CreateAccount();
    EXPECT_TRUE(AccountIsOpen);
    EXPECT_EQ(std::string(CurrentAccountPath), Slot(NEW_ACCOUNT_SLOT));
    EXPECT_EQ(Title(), "Tarvellan - [Household]");
    EXPECT_EQ(Field(0, 3), "Rent");
    // Slot 3 is the next free one and would hold the new account, had any of the dialogs written
    // it.
    EXPECT_FALSE(Exists(Slot(3)));
    EXPECT_TRUE(g_Messages.empty());
  }
}

TEST_F(CreateAccountTest, NewAccountsTakeTheNextFreeSlotAndNeverTheSampleOne) {
  WriteAccount(NEW_ACCOUNT_SLOT, "First");
  // The search reports its find by putting the path in CurrentAccountPath, so a call replaces
  // whatever path was there. The cases below read it from that global.
  ASSERT_TRUE(FindFreeAccountSlot());
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(3));  // CHECK2.TVL; SAMPLE.TVL is left out
  WriteAccount(3, "Second");
  ASSERT_TRUE(FindFreeAccountSlot());
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(4));
}

TEST_F(CreateAccountTest, WithEverySlotTakenItSaysSoAndChangesNothing) {
  // The sample slot is skipped and stays empty, which proves that creation would rather give up
  // than use it.
  for (int slot = NEW_ACCOUNT_SLOT; slot < ACCOUNT_SLOT_COUNT; ++slot)
    if (slot != SAMPLE_SLOT) WriteAccount(slot, "Taken");
  // A known value is placed first, because the slot search writes to this path when it succeeds.
  // It must come through a failed search unchanged.
  CopyText(CurrentAccountPath, NEW_MARKER);
  CreateAccount();
  // The slots are checked before the first dialog, so the user does not type three answers for
  // nothing.
  EXPECT_TRUE(g_DialogsShown.empty());
  EXPECT_EQ(std::string(CurrentAccountPath), NEW_MARKER);
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "Every account slot is in use. Delete an account to create a new one.");
  EXPECT_EQ(g_Messages[0].title, "Create New Account");
  EXPECT_EQ(g_Messages[0].flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_FALSE(AccountIsOpen);
}

}  // namespace
}  // namespace accounts_test
