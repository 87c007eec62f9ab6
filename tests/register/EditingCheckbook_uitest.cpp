// Keeping a checkbook from start to end through the real program: a new account from the last
// statement, a few days of transactions typed with the keyboard, a refused amount and a
// corrected one, the cleared rows marked R, the statement balanced, and everything back after a
// restart.
#include "register/EditingTestSupport.h"

#include <algorithm>

#include "values/Amount.h"

using namespace editing_test;

namespace {

class EditingCheckbook : public EditingTest {
 protected:
  // The create dialog (all three are titled "Create New Account") that shows prompt.
  Window WaitForPrompt(const std::string& prompt) {
    Window found;
    app().WaitUntil(
        [&] {
          found = app().FindDialog([&](const Window& dialog) {
            const std::vector<std::string> texts = dialog.StaticTexts();
            return dialog.Child(IDC_ENTRY) && std::find(texts.begin(), texts.end(), prompt) != texts.end();
          });
          return bool(found);
        },
        "the dialog asking for " + prompt);
    return found;
  }

  void Answer(const std::string& prompt, const std::string& text) {
    Window dialog = WaitForPrompt(prompt);
    ASSERT_TRUE(dialog);
    SetWindowTextA(dialog.Child(IDC_ENTRY).handle(), text.c_str());
    dialog.Child(IDOK).Press();
    app().WaitUntilGone(dialog);
  }

  void TypeAndEnter(const std::string& text, const std::string& keys) {
    app().Type(text);
    app().Press(keys);
  }

  // The start-up dialog's "Create New Account" with the statement's name, balance and date.
  void CreateAccount(const std::string& balance, const std::string& date) {
    Start();
    Window startup = app().WaitForDialogWithControl(e2e::STARTUP_CREATE_NEW);
    ASSERT_TRUE(startup);
    startup.Child(e2e::STARTUP_CREATE_NEW).Press();
    Answer("Checking Account Name:", ACCOUNT_NAME);
    Answer("Ending Balance:", balance);
    Answer("Date:", date);
    ASSERT_TRUE(AnswerBox("Create New Account",
                          "You will now need to enter any outstanding transactions\n"
                          "that are not shown on your last statement for this checking account."));
  }

  // Balance Tarvellan against a statement; the report it gives.
  std::string Balance(const std::string& statement) {
    app().Command(CMD_BALANCE);
    EXPECT_TRUE(AnswerBox("Balance Tarvellan",
                          "Have you typed the letter \"R\" beside each transaction that is listed on your "
                          "bank statement?",
                          IDYES));
    Window dialog = app().WaitForDialog("Balance Tarvellan");
    if (!dialog) return "";
    SetWindowTextA(dialog.Child(IDC_ENTRY).handle(), statement.c_str());
    dialog.Child(IDOK).Press();
    Window box = app().WaitForMessageBox();
    if (!box) return "";
    const std::string report = box.MessageText();
    app().Answer(box, IDOK);
    return report;
  }
};

// An amount in cents as the register shows it.
std::string Money(long cents) {
  AmountText text;
  FormatAmount(cents / 100.0, text);
  return InsertThousandsCommas(text);
}

// Day k of January 2010: a paycheck of 1,250.00 every seventh day, else check 100 + k paying
// 10.25 * k.
struct Day {
  int k;
  bool paycheck() const { return k % 7 == 0; }
  long cents() const { return paycheck() ? 125000 : 1025 * k; }
  long signedCents() const { return paycheck() ? cents() : -cents(); }
  std::string date() const { return "1/" + std::to_string(k) + "/10"; }
  std::string num() const { return paycheck() ? "" : std::to_string(100 + k); }
  std::string description() const { return paycheck() ? "Paycheck" : "Payee " + std::to_string(k); }
  TransactionRecord record(bool cleared) const {
    return Row(date().c_str(), num().c_str(), description().c_str(), paycheck() ? 0 : cents() / 100.0,
               paycheck() ? cents() / 100.0 : 0, cleared);
  }
};

TEST_F(EditingCheckbook, ANewAccountTypedMarkedBalancedAndReopened) {
  CreateAccount("1,000.00", "12/1/09");
  ASSERT_TRUE(FocusIs(0, DATE_COL));

  TypeAndEnter("12/2/09", "Tab");
  TypeAndEnter("101", "Tab");
  TypeAndEnter("Rent", "Tab");
  TypeAndEnter("450", "Enter");
  TypeAndEnter("12/3/09", "Tab Tab");
  TypeAndEnter("Paycheck", "Tab Tab");
  TypeAndEnter("1200", "Enter");
  TypeAndEnter("12/4/09", "Tab");
  TypeAndEnter("102", "Tab");
  TypeAndEnter("Groceries", "Tab");
  TypeAndEnter("$85.20", "Tab");
  EXPECT_TRUE(
      AnswerBox("Amount Error", "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00."));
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
  EXPECT_EQ(RowText(3), "|12/05/09|103|Phone|65.00||1,599.80");

  // The statement shows the rent and the paycheck: mark both R.
  app().Press("Up Up Up Up Tab Tab Tab Tab Tab");
  EXPECT_TRUE(FocusIs(0, R_COL));
  TypeAndEnter("r", "Down");
  TypeAndEnter("r", "Down");
  EXPECT_EQ(Text(0, DESC_COL), "Groceries");
  EXPECT_EQ(OpeningBox(), "1,750.00");
  EXPECT_EQ(EndingBox(), "1,599.80");

  EXPECT_EQ(Balance("1,750.00"), "Your account balanced.");

  app().Command(CMD_EXIT);
  ASSERT_EQ(app().WaitForExit(), 0u);
  const std::vector<TransactionRecord> expected = {
      Row("12/1/09", "", "OPENING BALANCE", 0, 1000, true), Row("12/2/09", "101", "Rent", 450, 0, true),
      Row("12/3/09", "", "Paycheck", 0, 1200, true), Row("12/4/09", "102", "Groceries", 85.2, 0),
      Row("12/5/09", "103", "Phone", 65, 0)};
  EXPECT_EQ(Describe(FileRecords()), Describe(expected));

  Start();
  Window startup = app().WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_RECENT).Press();
  ASSERT_TRUE(app().WaitForText(app().Main(), "Tarvellan - [Household]"));
  EXPECT_EQ(RowText(0), "|12/04/09|102|Groceries|85.20||1,664.80");
  EXPECT_EQ(RowText(1), "|12/05/09|103|Phone|65.00||1,599.80");
  app().Command(CMD_VIEW_ALL);
  EXPECT_EQ(RowText(0), "R|12/01/09||OPENING BALANCE||1,000.00|1,000.00");
  EXPECT_EQ(RowText(1), "R|12/02/09|101|Rent|450.00||550.00");
  EXPECT_EQ(RowText(2), "R|12/03/09||Paycheck||1,200.00|1,750.00");
  EXPECT_EQ(RowText(4), "|12/05/09|103|Phone|65.00||1,599.80");
  EXPECT_EQ(OpeningBox(), "1,750.00");
  EXPECT_EQ(EndingBox(), "1,599.80");
}

// A month kept with the keyboard: twenty transactions typed one after the other (the register
// scrolls as they pass the bottom row), a wrong date and a wrong amount refused and typed again,
// an earlier amount corrected, a duplicate deleted, the cleared rows marked R until the
// statement balances, and every record and balance back after a restart.
TEST_F(EditingCheckbook, AMonthTypedCorrectedMarkedAndBalanced) {
  CreateAccount("2,000.00", "12/31/09");
  ASSERT_TRUE(FocusIs(0, DATE_COL));
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    const Day day{k};
    if (k == 3) {
      TypeAndEnter("1/32/10", "Tab");
      EXPECT_TRUE(AnswerDateBox());
    }
    TypeAndEnter(day.date(), "Tab");
    TypeAndEnter(day.num(), "Tab");
    TypeAndEnter(day.description(), "Tab");
    if (day.paycheck()) app().Press("Enter");  // no payment: Enter goes to the deposit
    if (k == 5) {
      TypeAndEnter("$" + Money(day.cents()), "Enter");
      EXPECT_TRUE(AnswerBox("Amount Error",
                            "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00."));
    }
    TypeAndEnter(Money(day.cents()), "Enter");
    EXPECT_TRUE(FocusIs(std::min(k, 18), DATE_COL));
  }
  EXPECT_EQ(Text(0, DESC_COL), "Payee 3") << "two records scrolled past the top";
  EXPECT_EQ(Text(17, DESC_COL), "Payee 20");
  EXPECT_EQ(RowText(18), "||||||" + Money([] {
                           long sum = 200000;
                           for (int k = 1; k <= 20; ++k) sum += Day{k}.signedCents();
                           return sum;
                         }()));

  // Check 109 was for 99.99: up from the blank row (which goes) to its payment.
  app().Press("Up");
  for (int row = 17; row > 6; --row) app().Press("Up");
  ASSERT_EQ(Text(6, DESC_COL), "Payee 9");
  app().Press("Tab Tab Tab");
  TypeAndEnter("99.99", "Enter");
  EXPECT_TRUE(FocusIs(7, DATE_COL));

  // Check 120 typed twice by mistake: the second one deleted.
  app().Press("PageDown Down");
  const Day last{20};
  TypeAndEnter(last.date(), "Tab");
  TypeAndEnter(last.num(), "Tab");
  TypeAndEnter(last.description(), "Tab");
  TypeAndEnter(Money(last.cents()), "Enter");
  app().Press("Up");
  EXPECT_EQ(Text(16, DESC_COL), "Payee 20");
  EXPECT_EQ(Text(17, DESC_COL), "Payee 20");
  app().Command(CMD_DELETE_TRANSACTION);
  ASSERT_TRUE(AnswerBox("Delete Transaction", "Are you sure?", IDYES));
  EXPECT_TRUE(FocusIs(16, DATE_COL));
  EXPECT_EQ(FileRecords().size(), 21u);

  // The statement lists days 1 to 13 except 9: mark them R from the top, each leaving the view.
  auto cleared = [](int k) { return k <= 13 && k != 9; };
  app().Press("PageUp");
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  app().Press("Tab Tab Tab Tab Tab");
  EXPECT_TRUE(FocusIs(0, R_COL));
  for (int k = 1; k <= 12; ++k) {
    if (cleared(k)) TypeAndEnter("r", "Down");
    else app().Press("Down");
  }
  EXPECT_EQ(Text(0, DESC_COL), "Payee 9");
  EXPECT_EQ(Text(1, DESC_COL), "Payee 13");
  long statement = 200000;
  for (int k = 1; k <= 20; ++k) {
    const long cents = k == 9 ? -9999 : Day{k}.signedCents();
    if (cleared(k)) statement += cents;
  }
  EXPECT_EQ(Balance(Money(statement)), "Your account did not balance.\nThe difference is $  -133.25.");
  TypeAndEnter("r", "Down");
  EXPECT_EQ(Balance(Money(statement)), "Your account balanced.");
  EXPECT_EQ(OpeningBox(), Money(statement));

  app().Command(CMD_EXIT);
  ASSERT_EQ(app().WaitForExit(), 0u);
  std::vector<TransactionRecord> expected = {Row("12/31/09", "", "OPENING BALANCE", 0, 2000, true)};
  long ending = 200000;
  for (int k = 1; k <= 20; ++k) {
    TransactionRecord record = Day{k}.record(cleared(k));
    if (k == 9) record.payment = 99.99;
    expected.push_back(record);
    ending += k == 9 ? -9999 : Day{k}.signedCents();
  }
  EXPECT_EQ(Describe(FileRecords()), Describe(expected));

  Start();
  Window startup = app().WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_RECENT).Press();
  ASSERT_TRUE(app().WaitForText(app().Main(), "Tarvellan - [Household]"));
  EXPECT_EQ(RowText(0), "|01/09/10|109|Payee 9|99.99||" + Money(statement - 9999));
  EXPECT_EQ(Text(1, DESC_COL), "Paycheck");
  EXPECT_EQ(Text(7, DESC_COL), "Payee 20");
  EXPECT_EQ(OpeningBox(), Money(statement));
  EXPECT_EQ(EndingBox(), Money(ending));
  app().Command(CMD_VIEW_ALL);
  EXPECT_EQ(Text(17, DESC_COL), "Payee 20");
  EXPECT_EQ(Text(17, BALANCE_COL), Money(ending));
  EXPECT_EQ(EndingBox(), Money(ending));
}

}  // namespace
