// The matcher's rules: which register rows are candidates, how they are scored and assigned
// over the whole file, the k-th of equal rows, and when a row is only a possible duplicate.
#include "import/ImportMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ImportMapping.h"
#include "import/ImportRows.h"

using importtest::Bank;
using importtest::Reg;

namespace {

std::vector<MatchDecision> Match(const std::vector<ImportedRow>& bank,
                                 const std::vector<TransactionRecord>& reg) {
  MatchRows statement;
  MatchRows rows;
  for (const ImportedRow& row : bank) statement.Add(MapImportedRow(row, {}).record);
  for (const TransactionRecord& record : reg) rows.Add(record);
  return MatchStatementRows(statement, rows);
}

// "new", "matches 1", "duplicate 0,2" (the register rows by index), "taken 0" (new, its
// candidates taken by other rows).
std::string Verdict(const MatchDecision& d) {
  const auto listed = [&] {
    std::string rows;
    for (const MatchEvidence& e : d.candidates)
      rows += (rows.empty() ? "" : ",") + std::to_string(e.registerRow);
    return rows;
  };
  switch (d.outcome) {
    case MatchOutcome::Matches: return "matches " + std::to_string(d.match.registerRow);
    case MatchOutcome::PossibleDuplicate: return "duplicate " + listed();
    case MatchOutcome::New: break;
  }
  return d.why == MatchWhy::TakenByOthers ? "taken " + listed() : "new";
}

std::vector<std::string> Verdicts(const std::vector<ImportedRow>& bank,
                                  const std::vector<TransactionRecord>& reg) {
  std::vector<std::string> verdicts;
  for (const MatchDecision& d : Match(bank, reg)) verdicts.push_back(Verdict(d));
  return verdicts;
}

}  // namespace

TEST(ImportMatcher, EachRuleForOneRow) {
  struct Case {
    const char* name;
    std::vector<TransactionRecord> reg;
    ImportedRow bank;
    const char* verdict;
  };
  const Case cases[] = {
      {"same day, same amount",
       {Reg("1/10/09", -5000, "GROCER MART")},
       Bank("1/10/09", -5000, "GROCER MART #12"),
       "matches 0"},
      {"a cent apart", {Reg("1/10/09", -5001, "GROCER MART")}, Bank("1/10/09", -5000, "GROCER MART"), "new"},
      {"a deposit is not a payment",
       {Reg("1/10/09", 5000, "GROCER MART")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "new"},
      {"register 7 days before",
       {Reg("1/3/09", -5000, "Grocer Mart")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 0"},
      {"register 8 days before",
       {Reg("1/2/09", -5000, "Grocer Mart")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "new"},
      {"register 3 days after",
       {Reg("1/13/09", -5000, "Grocer Mart")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 0"},
      {"register 4 days after",
       {Reg("1/14/09", -5000, "Grocer Mart")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "new"},
      {"same number 60 days before",
       {Reg("11/11/08", -5000, "rent", "1234")},
       Bank("1/10/09", -5000, "CHECK", "1234"),
       "matches 0"},
      {"same number 90 days after",
       {Reg("4/10/09", -5000, "rent", "1234")},
       Bank("1/10/09", -5000, "CHECK", "1234"),
       "matches 0"},
      {"same number 91 days before",
       {Reg("10/11/08", -5000, "rent", "1234")},
       Bank("1/10/09", -5000, "CHECK", "1234"),
       "new"},
      {"same long number in the description",
       {Reg("12/1/08", -5000, "CHECK (#123456)")},
       Bank("1/10/09", -5000, "CHECK", "123456"),
       "matches 0"},
      {"other number 60 days before",
       {Reg("11/11/08", -5000, "rent", "1235")},
       Bank("1/10/09", -5000, "CHECK", "1234"),
       "new"},
      {"numbers differ on the same day",
       {Reg("1/10/09", -5000, "rent", "1235")},
       Bank("1/10/09", -5000, "rent", "1234"),
       "duplicate 0"},
      {"no word in common, 2 days",
       {Reg("1/8/09", -5000, "food")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 0"},
      {"no word in common, 5 days",
       {Reg("1/5/09", -5000, "food")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "duplicate 0"},
      {"a word in common, 5 days",
       {Reg("1/5/09", -5000, "grocer")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 0"},
      {"the same number beats the nearer date",
       {Reg("1/10/09", -5000, "CHECK"), Reg("1/4/09", -5000, "rent", "1234")},
       Bank("1/10/09", -5000, "CHECK", "1234"),
       "matches 1"},
      {"the nearer date beats more words",
       {Reg("1/8/09", -5000, "GROCER MART"), Reg("1/9/09", -5000, "food")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 1"},
      {"more words decide on the same date",
       {Reg("1/9/09", -5000, "GAS"), Reg("1/9/09", -5000, "GROCER MART")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 1"},
      {"two as good: ambiguous",
       {Reg("1/9/09", -5000, "misc"), Reg("1/11/09", -5000, "things")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "duplicate 0,1"},
      {"two equal register rows are no ambiguity",
       {Reg("1/9/09", -5000, "misc"), Reg("1/9/09", -5000, "misc")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "matches 0"},
      {"an undated register row is never a candidate",
       {Reg("", -5000, "GROCER MART")},
       Bank("1/10/09", -5000, "GROCER MART"),
       "new"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Verdicts({c.bank}, c.reg), std::vector<std::string>{c.verdict}) << c.name;
  }
}

TEST(ImportMatcher, TheKthOfEqualRowsMatchesOnlyTheKthEqualRegisterRow) {
  const std::vector<TransactionRecord> reg = {Reg("1/10/09", -350, "COFFEE"), Reg("1/10/09", -350, "LUNCH"),
                                              Reg("1/10/09", -350, "COFFEE")};
  const ImportedRow coffee = Bank("1/10/09", -350, "COFFEE");
  // The first two pair with the equal rows in their order; the third is a real coffee whose only
  // candidate left is the LUNCH row of its amount and day.
  EXPECT_EQ(Verdicts({coffee, coffee, coffee}, reg),
            (std::vector<std::string>{"matches 0", "matches 2", "matches 1"}));
  // With the bank's own LUNCH in the file the LUNCH row is its, and the third COFFEE is new.
  EXPECT_EQ(Verdicts({coffee, Bank("1/10/09", -350, "LUNCH"), coffee, coffee}, reg),
            (std::vector<std::string>{"matches 0", "matches 1", "matches 2", "new"}));
  // Equal rows of the file never match one another, nor two of them one register row.
  EXPECT_EQ(Verdicts({coffee, coffee}, {Reg("1/10/09", -350, "COFFEE")}),
            (std::vector<std::string>{"matches 0", "new"}));
}

TEST(ImportMatcher, TwoRealPaymentsOfOneAmountOnOneDay) {
  // The register knows one of them: the other is new, and ticked.
  const std::vector<std::string> one =
      Verdicts({Bank("1/10/09", -2000, "BAKERY"), Bank("1/10/09", -2000, "FUEL STOP")},
               {Reg("1/10/09", -2000, "fuel")});
  EXPECT_EQ(one, (std::vector<std::string>{"taken 0", "matches 0"}));
  // Both in the register under the user's names: both match, one to one.
  const std::vector<std::string> both =
      Verdicts({Bank("1/10/09", -2000, "BAKERY"), Bank("1/10/09", -2000, "FUEL STOP")},
               {Reg("1/10/09", -2000, "fuel"), Reg("1/10/09", -2000, "bakery")});
  EXPECT_EQ(both, (std::vector<std::string>{"matches 1", "matches 0"}));
  // Three records on one date, two of one amount with different memos: all three real.
  const ImportedRow a = Bank("3/2/09", -1250, "TRANSFER", "", "rent share");
  const ImportedRow b = Bank("3/2/09", -1250, "TRANSFER", "", "car share");
  const ImportedRow c = Bank("3/2/09", -4000, "TRANSFER");
  EXPECT_EQ(Verdicts({a, b, c}, {}), (std::vector<std::string>{"new", "new", "new"}));
}

TEST(ImportMatcher, MoreEqualPaymentsOnADayThanAreWeighedStillMatchOneEach) {
  std::vector<TransactionRecord> reg;
  std::vector<ImportedRow> bank;
  std::vector<std::string> expected;
  for (int i = 0; i < 3 * static_cast<int>(MATCH_NEAREST); ++i) {
    reg.push_back(Reg("1/10/09", -200, "parking"));
    bank.push_back(Bank("1/11/09", -200, "CITY PARKING"));
    expected.push_back("matches " + std::to_string(i));
  }
  EXPECT_EQ(Verdicts(bank, reg), expected);
}

TEST(ImportMatcher, RowsAreAssignedBestFirstOverTheWholeFile) {
  // In the file's order A would take X, the nearer for it; X is nearer still for B, and A has Y.
  const std::vector<TransactionRecord> reg = {Reg("1/11/09", -5000, "X"), Reg("1/13/09", -5000, "Y")};
  EXPECT_EQ(Verdicts({Bank("1/10/09", -5000, "A"), Bank("1/11/09", -5000, "B")}, reg),
            (std::vector<std::string>{"matches 1", "matches 0"}));
  // A weak candidate gives way to a good one further off: "grocer" is the GROCER MART of 1/11,
  // five days on; the KIOSK of 1/10, four days on with nothing in common, is another payment.
  EXPECT_EQ(Verdicts({Bank("1/10/09", -5000, "KIOSK"), Bank("1/11/09", -5000, "GROCER MART")},
                     {Reg("1/6/09", -5000, "grocer")}),
            (std::vector<std::string>{"taken 0", "matches 0"}));
}

TEST(ImportMatcher, ARegisterRowAsGoodForTwoRowsOfTheFileMakesBothPossibleDuplicates) {
  const std::vector<TransactionRecord> reg = {Reg("1/10/09", -5000, "misc")};
  EXPECT_EQ(Verdicts({Bank("1/9/09", -5000, "A"), Bank("1/11/09", -5000, "B")}, reg),
            (std::vector<std::string>{"duplicate 0", "duplicate 0"}));
  // Two register rows as good for two rows of the file: each row gets one, whichever way round.
  EXPECT_EQ(Verdicts({Bank("1/9/09", -5000, "A"), Bank("1/11/09", -5000, "B")},
                     {Reg("1/10/09", -5000, "misc"), Reg("1/10/09", -5000, "things")}),
            (std::vector<std::string>{"matches 0", "matches 1"}));
  // Two equal rows of the file are two real payments: the second is new, not a rival.
  EXPECT_EQ(Verdicts({Bank("1/9/09", -5000, "A"), Bank("1/9/09", -5000, "A")}, reg),
            (std::vector<std::string>{"matches 0", "taken 0"}));
}

TEST(ImportMatcher, TheEvidenceOfAMatch) {
  const std::vector<MatchDecision> d = Match({Bank("1/12/09", -5000, "GROCER MART 12", "1234")},
                                             {Reg("1/10/09", -5000, "Grocer Mart", "1234")});
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].why, MatchWhy::Matched);
  EXPECT_TRUE(d[0].match.sameNumber);
  EXPECT_FALSE(d[0].match.identical);
  EXPECT_EQ(d[0].match.daysLater, 2);
  EXPECT_EQ(d[0].match.wordsAgree, 2);
}

TEST(ImportMatcher, WordsAreComparedWithoutCaseOrPunctuation) {
  MatchRows a;
  MatchRows b;
  a.Add(Reg("1/1/09", -100, "Caf\xE9 M\xFCLLER, Gro\xDF-Markt (#12)"));
  b.Add(Reg("1/1/09", -100, "CAF\xC9 m\xDCller / gro\xDF markt"));
  EXPECT_EQ(MatchRows::WordsAgree(a, 0, b, 0), 4);
  EXPECT_EQ(a[0].number, 12u);
  EXPECT_FALSE(IdenticalRows(a[0], b[0]));
  MatchRows c;
  c.Add(Reg("1/1/09", -100, "caf\xE9  M\xDCLLER gro\xDF, markt"));
  c.Add(Reg("1/1/09", -100, "caf\xE9 m\xFCller gro\xDF markt (12)"));
  EXPECT_TRUE(IdenticalRows(b[0], c[0]));
  EXPECT_EQ(c[1].number, 0u);  // "(12)" is no check number
  EXPECT_FALSE(IdenticalRows(b[0], c[1]));
}
