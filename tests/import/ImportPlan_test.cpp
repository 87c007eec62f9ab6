// The plan of an import: outcomes, ticks, Num fills, the reasons in the register's date format
// and the totals the preview shows.
#include "import/ImportPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ImportRows.h"

using importtest::Bank;
using importtest::Fill;
using importtest::Reg;
using importtest::StatementOf;

// The statement's five rows are planned against four register rows, and the plan gives one row for
// each statement row in the same order, so the expected table is compared by index.
TEST(ImportPlan, OutcomesTicksAndReasons) {
  TransactionList list;
  Fill(list, {Reg("1/5/09", -5000, "GROCER MART", "1234"), Reg("1/8/09", -2000, "fuel"),
              Reg("1/9/09", -700, "misc"), Reg("1/11/09", -700, "things")});
  // An error row brings its own text from the reader. Its zero amount and empty payee are not used
  // to look for a match.
  ImportedRow broken = Bank("1/12/09", 0, "");
  broken.line = 9;
  broken.error = "the amount \"$120\" is not a number";
  Statement statement =
      StatementOf({Bank("1/7/09", -5000, "GROCER MART"), Bank("1/8/09", -2000, "FUEL STOP", "101"),
                   Bank("1/10/09", -700, "KIOSK"), Bank("1/10/09", -1500, "BAKERY"), broken});
  // StatementOf numbers the rows from 1, which turned the broken row's line into 5. It is set back
  // to 9 here because the reason begins with that number.
  statement.rows[4].line = 9;
  const ImportPlan plan = BuildImportPlan(statement, list, {});
  ASSERT_EQ(plan.rows.size(), 5u);

  struct Expected {
    ImportOutcome outcome;
    bool ticked;
    const char* reason;
  };
  // KIOSK of 1/10 lies one day from both misc (1/9) and things (1/11) at -700, and nothing in its
  // text favours either, so it stays a possible duplicate and is left unticked. The reason's "1
  // day later" is measured from the first one named. BAKERY's -1500 occurs nowhere in the
  // register, which makes it new and ticked.
  const Expected expected[] = {
      {ImportOutcome::Matches, false, "matches 01/05/09 #1234 GROCER MART: same amount, 2 days later"},
      {ImportOutcome::Matches, false, "matches 01/08/09 fuel: same amount, same date; its Num becomes 101"},
      {ImportOutcome::PossibleDuplicate, false,
       "possible duplicate of 01/09/09 misc or 01/11/09 things: same amount, 1 day later; another row fits "
       "as well"},
      {ImportOutcome::New, true, "new: the register has no row of this amount near this date"},
      {ImportOutcome::Error, false, "line 9: the amount \"$120\" is not a number"},
  };
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    EXPECT_EQ(plan.rows[i].outcome, expected[i].outcome) << i;
    EXPECT_EQ(plan.rows[i].ticked, expected[i].ticked) << i;
    EXPECT_EQ(plan.rows[i].reason, expected[i].reason) << i;
  }
  // The plan points at the register's own records and holds no copies, so this compares addresses,
  // and the list has to outlive the plan.
  EXPECT_EQ(plan.rows[0].match, list.first()->record);
  EXPECT_FALSE(plan.rows[0].fillsNum);  // the register row has its Num
  EXPECT_TRUE(plan.rows[1].fillsNum);
  // Candidates come in register order: the third row, misc, then the last, things.
  EXPECT_EQ(plan.rows[2].candidates,
            (std::vector<const TransactionRecord*>{list.first()->next->next->record, list.last()->record}));
}

TEST(ImportPlan, ANumThatTwoRowsOfTheFileCarryIsFilledInNowhere) {
  TransactionList list;
  Fill(list, {Reg("1/5/09", -5000, "rent"), Reg("1/6/09", -700, "fuel")});
  // Both bank rows carry 250. Each still matches its register row by amount and date, but filling
  // in the number would give two register rows the same Num, so neither gets it.
  const ImportPlan plan = BuildImportPlan(
      StatementOf({Bank("1/5/09", -5000, "RENT", "250"), Bank("1/6/09", -700, "FUEL", "250")}), list, {});
  EXPECT_EQ(plan.rows[0].outcome, ImportOutcome::Matches);
  EXPECT_EQ(plan.rows[1].outcome, ImportOutcome::Matches);
  EXPECT_FALSE(plan.rows[0].fillsNum);
  EXPECT_FALSE(plan.rows[1].fillsNum);
  // The reason leaves out "its Num becomes 250", so the text promises nothing that the import will
  // not do.
  EXPECT_EQ(plan.rows[0].reason, "matches 01/05/09 rent: same amount, same date");
}

TEST(ImportPlan, ReasonsShowDatesInTheRegistersFormat) {
  TransactionList list;
  Fill(list, {Reg("1/5/09", -5000, "GROCER MART", "1234")});
  const Statement statement = StatementOf({Bank("1/4/09", -5000, "GROCER MART")});
  // The strings stand in the order of the DateFormat values, since the loop casts its index to
  // that type. January 5, 2009 appears month first, day first, year-month-day and year-day-month.
  // A format added to the enumeration needs its string here too.
  const char* reasons[] = {"matches 01/05/09 #1234 GROCER MART: same amount, 1 day earlier",
                           "matches 05/01/09 #1234 GROCER MART: same amount, 1 day earlier",
                           "matches 09/01/05 #1234 GROCER MART: same amount, 1 day earlier",
                           "matches 09/05/01 #1234 GROCER MART: same amount, 1 day earlier"};
  for (int format = 0; format < DATE_FORMAT_COUNT; ++format) {
    PlanOptions options;
    options.dateFormat = static_cast<DateFormat>(format);
    EXPECT_EQ(BuildImportPlan(statement, list, options).rows[0].reason, reasons[format]);
  }
}

// These are the cases where an equal amount is not enough for a match: two different numbers
// outweigh the same date and the shared word "rent", and six days apart with no common word leaves
// only a suspicion.
TEST(ImportPlan, ReasonsForWeakCandidatesAndTakenOnes) {
  TransactionList list;
  Fill(list,
       {Reg("1/10/09", -5000, "rent", "1235"), Reg("1/3/09", -900, "food"), Reg("1/20/09", -300, "fuel")});
  const Statement statement =
      StatementOf({Bank("1/10/09", -5000, "RENT", "1234"), Bank("1/9/09", -900, "GROCER"),
                   Bank("1/20/09", -300, "BAKERY"), Bank("1/20/09", -300, "FUEL STOP")});
  const ImportPlan plan = BuildImportPlan(statement, list, {});
  EXPECT_EQ(plan.rows[0].reason,
            "possible duplicate of 01/10/09 #1235 rent: same amount, same date, but a different number");
  EXPECT_EQ(
      plan.rows[1].reason,
      "possible duplicate of 01/03/09 food: same amount, 6 days later, and no number or word in common");
  // BAKERY comes first in the file, yet the fuel row goes to FUEL STOP, which shares a word with
  // it. Rows are therefore not matched first come, first served, and BAKERY, left without a
  // candidate, counts as new.
  EXPECT_EQ(plan.rows[2].reason, "new: 01/20/09 fuel of the same amount matches another row of the file");
  EXPECT_EQ(plan.rows[2].outcome, ImportOutcome::New);
  EXPECT_TRUE(plan.rows[2].ticked);
  EXPECT_EQ(plan.rows[3].outcome, ImportOutcome::Matches);
}

TEST(ImportPlan, TotalsFollowTheTicks) {
  TransactionList list;
  Fill(list, {Reg("1/1/09", 100000, "OPENING BALANCE"), Reg("1/5/09", -5000, "GROCER MART")});
  Statement statement = StatementOf({Bank("1/5/09", -5000, "GROCER MART"), Bank("1/6/09", -1234, "FUEL"),
                                     Bank("1/7/09", 20000, "SALARY"), Bank("1/8/09", -333, "KIOSK", "77")});
  statement.rows.push_back(Bank("1/9/09", 0, "X"));
  statement.rows.back().error = "unreadable";
  statement.hasClosingBalance = true;
  statement.closingCents = 113000;
  ImportPlan plan = BuildImportPlan(statement, list, {});
  // 100000 - 5000, the register before anything is imported.
  EXPECT_EQ(plan.registerCents, 95000);

  ImportTotals totals = TotalsOf(plan);
  EXPECT_EQ(totals.newRows, 3u);
  EXPECT_EQ(totals.matches, 1u);
  EXPECT_EQ(totals.possibleDuplicates, 0u);
  EXPECT_EQ(totals.errors, 1u);
  // This counts ticks while newRows counts outcomes. The two agree until the user changes a tick.
  EXPECT_EQ(totals.added, 3u);
  EXPECT_EQ(totals.paymentCents, 1234 + 333);
  EXPECT_EQ(totals.depositCents, 20000);
  EXPECT_EQ(totals.endingCents, 95000 - 1234 - 333 + 20000);
  EXPECT_TRUE(totals.hasClosingBalance);
  // The bank's balance minus the register's: 113000 - 113433 = -433, negative when the register
  // would end above the bank.
  EXPECT_EQ(totals.differenceCents, 113000 - totals.endingCents);

  plan.rows[1].ticked = false;  // the user unticks FUEL
  plan.rows[4].ticked = true;  // an error row is never added, ticked or not
  // Totals are a snapshot, so they have to be computed again after a tick changes. Without FUEL
  // the ending balance is 114667 and the difference -1667.
  totals = TotalsOf(plan);
  EXPECT_EQ(totals.added, 2u);
  EXPECT_EQ(totals.paymentCents, 333);
  EXPECT_EQ(totals.endingCents, 95000 - 333 + 20000);
  EXPECT_EQ(totals.differenceCents, 113000 - 95000 + 333 - 20000);
}

TEST(ImportPlan, TheChoicesChangeTheMappedRows) {
  TransactionList list;
  Fill(list, {Reg("1/1/09", 100000, "OPENING BALANCE")});
  const Statement statement = StatementOf({Bank("1/6/09", 1234, "FUEL", "", "pump 4")});
  PlanOptions options;
  // The bank wrote this payment as a positive 1234. The sign is turned while the row is mapped, so
  // the totals count it as a payment and not as a deposit.
  options.mapping.wrongSign = true;
  options.mapping.addMemo = true;
  options.mapping.markReconciled = true;
  const ImportPlan plan = BuildImportPlan(statement, list, options);
  EXPECT_EQ(plan.rows[0].mapped.cents, -1234);
  // The memo joins the payee in the description, with " - " between them.
  EXPECT_STREQ(plan.rows[0].mapped.record.description, "FUEL - pump 4");
  EXPECT_STREQ(plan.rows[0].mapped.record.mark, "R");
  EXPECT_EQ(TotalsOf(plan).paymentCents, 1234);
}
