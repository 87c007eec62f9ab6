// Keeping a checkbook from start to end through the real program: a new account from the last
// statement, a few days of transactions typed with the keyboard, a refused amount and a
// corrected one, the cleared rows marked R, the statement balanced, and everything back after a
// restart.
#include "ui/register/EditingTestSupport.h"

#include <algorithm>

using namespace editing_test;

namespace {

// Plays one long story in which each step works on the register left by the one before, so a
// changed amount or key shifts the figures that follow. Dialogs are answered by setting their
// entry box, while the register is filled through typed keys. The saved file is checked between
// the two runs, after the first has exited. The second run must then show the same rows and
// balances from that file.
constexpr int ENTRY_BOX = 2120;

class EditingCheckbook : public EditingTest {
 protected:
  // The create dialog (all three are titled "Create New Account") that shows prompt.
  Window WaitForPrompt(const std::string& prompt) {
    Window found;
    // The shared title cannot tell the three dialogs apart, so the search goes by the prompt text
    // and the entry box. If none appears, found stays empty and the caller's assertion fails.
    app().WaitUntil(
        [&] {
          found = app().FindDialog([&](const Window& dialog) {
            const std::vector<std::string> texts = dialog.StaticTexts();
            return dialog.Child(ENTRY_BOX) && std::find(texts.begin(), texts.end(), prompt) != texts.end();
          });
          return bool(found);
        },
        "the dialog asking for " + prompt);
    return found;
  }

  void Answer(const std::string& prompt, const std::string& text) {
    Window dialog = WaitForPrompt(prompt);
    ASSERT_TRUE(dialog);
    SetWindowTextA(dialog.Child(ENTRY_BOX).handle(), text.c_str());
    dialog.Child(IDOK).Press();
    // Waiting for this dialog to close keeps the next step from meeting it again under the same
    // title.
    app().WaitUntilGone(dialog);
  }

  void TypeAndEnter(const std::string& text, const std::string& keys) {
    app().Type(text);
    app().Press(keys);
  }
};

TEST_F(EditingCheckbook, ANewAccountTypedMarkedBalancedAndReopened) {
  Start();
  Window startup = app().WaitForDialogWithControl(e2e::STARTUP_CREATE_NEW);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_CREATE_NEW).Press();
  Answer("Checking Account Name:", ACCOUNT_NAME);
  Answer("Ending Balance:", "1,000.00");
  Answer("Date:", "12/1/09");
  ASSERT_TRUE(AnswerBox("Create New Account",
                        "You will now need to enter any outstanding transactions\n"
                        "that are not shown on your last statement for this checking account."));
  ASSERT_TRUE(FocusIs(0, DATE_COL));

  // Tab goes from date to number, description and payment, and Enter in the payment ends the row
  // and moves to the next row's date.
  TypeAndEnter("12/2/09", "Tab");
  TypeAndEnter("101", "Tab");
  TypeAndEnter("Rent", "Tab");
  TypeAndEnter("450", "Enter");
  // The second Tab skips the number; in the next line it skips the payment to reach the deposit.
  TypeAndEnter("12/3/09", "Tab Tab");
  TypeAndEnter("Paycheck", "Tab Tab");
  TypeAndEnter("1200", "Enter");
  TypeAndEnter("12/4/09", "Tab");
  TypeAndEnter("102", "Tab");
  TypeAndEnter("Groceries", "Tab");
  // Leaving the field triggers the check, and the dollar sign is refused. The corrected amount is
  // then typed without moving, as the focus stays in the payment cell.
  TypeAndEnter("$85.20", "Tab");
  EXPECT_TRUE(AnswerBox("Amount Error", "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00."));
  TypeAndEnter("85.20", "Enter");
  TypeAndEnter("12/5/09", "Tab");
  TypeAndEnter("103", "Tab");
  TypeAndEnter("Phone", "Tab");
  TypeAndEnter("60", "Enter");
  EXPECT_TRUE(FocusIs(4, DATE_COL));

  // The phone bill was 65.00: back up one row and type it again.
  app().Press("Up Tab Tab Tab");
  EXPECT_TRUE(FocusIs(3, PAYMENT_COL));
  TypeAndEnter("65", "Enter");
  // 1,000.00 - 450.00 + 1,200.00 - 85.20 - 65.00 = 1,599.80.
  EXPECT_EQ(RowText(3), "|12/05/09|103|Phone|65.00||1,599.80");

  // The statement shows the rent and the paycheck: mark both R.
  app().Press("Up Up Up Up Tab Tab Tab Tab Tab");
  EXPECT_TRUE(FocusIs(0, R_COL));
  TypeAndEnter("r", "Down");
  TypeAndEnter("r", "Down");
  // Rows marked R leave the Current view, so the third transaction is now on top. Their amounts
  // move into the opening balance, 1,000.00 - 450.00 + 1,200.00 = 1,750.00, and the ending balance
  // stays the same.
  EXPECT_EQ(Text(0, DESC_COL), "Groceries");
  EXPECT_EQ(OpeningBox(), "1,750.00");
  EXPECT_EQ(EndingBox(), "1,599.80");

  app().Command(1010);
  ASSERT_TRUE(AnswerBox("Balance Tarvellan",
                        "Have you typed the letter \"R\" beside each transaction that is listed on your bank "
                        "statement?",
                        IDYES));
  Window statement = app().WaitForDialog("Balance Tarvellan");
  ASSERT_TRUE(statement);
  // The statement's figure equals the sum of the rows marked R, which is why the account balances.
  SetWindowTextA(statement.Child(ENTRY_BOX).handle(), "1,750.00");
  statement.Child(IDOK).Press();
  EXPECT_TRUE(AnswerBox("Balance Tarvellan", "Your account balanced."));

  app().Command(1023);
  ASSERT_EQ(app().WaitForExit(), 0u);
  // The balance given at creation is stored as an ordinary first row: a reconciled deposit of
  // 1,000.00 on the statement date.
  const std::vector<TransactionRecord> expected = {
      Row("12/1/09", "", "OPENING BALANCE", 0, 1000, true), Row("12/2/09", "101", "Rent", 450, 0, true),
      Row("12/3/09", "", "Paycheck", 0, 1200, true), Row("12/4/09", "102", "Groceries", 85.2, 0),
      Row("12/5/09", "103", "Phone", 65, 0)};
  EXPECT_EQ(Describe(FileRecords()), Describe(expected));

  Start();
  startup = app().WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_RECENT).Press();
  ASSERT_TRUE(app().WaitForText(app().Main(), "Tarvellan - [Household]"));
  // The running balance starts from the opening 1,750.00, so this row shows 1,750.00 - 85.20 =
  // 1,664.80.
  EXPECT_EQ(RowText(0), "|12/04/09|102|Groceries|85.20||1,664.80");
  EXPECT_EQ(RowText(1), "|12/05/09|103|Phone|65.00||1,599.80");
  app().Command(1011);
  // The All view counts from the first record instead: 1,000.00, then 550.00 after the rent and
  // 1,750.00 after the paycheck.
  EXPECT_EQ(RowText(0), "R|12/01/09||OPENING BALANCE||1,000.00|1,000.00");
  EXPECT_EQ(RowText(1), "R|12/02/09|101|Rent|450.00||550.00");
  EXPECT_EQ(RowText(2), "R|12/03/09||Paycheck||1,200.00|1,750.00");
  EXPECT_EQ(RowText(4), "|12/05/09|103|Phone|65.00||1,599.80");
  EXPECT_EQ(OpeningBox(), "1,750.00");
  EXPECT_EQ(EndingBox(), "1,599.80");
}

}  // namespace
