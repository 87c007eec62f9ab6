// Amounts as banks write them, read into cents under a decimal mark, never rounded; and the
// decimal mark decided over all the values of a column, or of a QIF file.
#include "import/ImportAmounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cents of text under mark, or what kept it out: "no amount", "grouping", "decimals", "large".
std::string Read(const char* text, DecimalMark mark) {
  // Two steps can refuse a text, and the answer tells which one did. ReadAmount isn't given the
  // mark and turns down shapes such as 1..2 or (5. CentsOf then applies the mark, so 1,5 gets past
  // the first step and fails under a point as "grouping".
  WrittenAmount amount;
  if (!ReadAmount(text, amount)) return "no amount";
  std::int64_t cents = 0;
  // The limit is counted in cents: 999,999.99 still gives 99999999, while 1,000,000.00 comes back
  // as TooLarge.
  switch (CentsOf(amount, mark, ENTRY_LIMIT_CENTS, cents)) {
    case AmountFit::Ok: return std::to_string(cents);
    case AmountFit::NotAnAmount: return "grouping";
    case AmountFit::TooManyDecimals: return "decimals";
    case AmountFit::TooLarge: return "large";
  }
  // Each case above returns, so control gets here only with a value outside the four; the function
  // still needs a return on that path.
  return "";
}

}  // namespace

// A minus sign on either side, brackets or a trailing DR make the cents negative, so 2,60- under a
// comma is -260; CR leaves them positive. A sign given twice or a bracket left open is no amount.
// Extra decimals pass only when they are zeros: 1.000 gives 100, but 1.2345 is refused.
TEST(ReadAmount, SignsCurrenciesAndGroupingAreReadAndNothingIsRounded) {
  const DecimalMark P = DecimalMark::Point, C = DecimalMark::Comma;
  struct Case {
    const char* text;
    DecimalMark mark;
    const char* cents;
  };
  const Case cases[] = {
      {"-25.00", P, "-2500"},
      {"1,250.00", P, "125000"},
      {"T", P, "no amount"},
      {"-1.234,50", C, "-123450"},
      {"2,60-", C, "-260"},
      {"(12.00)", P, "-1200"},
      {"($12.00)", P, "-1200"},
      {"+150,00", C, "15000"},
      {"$1,036.47", P, "103647"},
      {"USD 1,250.00", P, "125000"},
      {"\xE2\x82\xAC -3.10", P, "-310"},
      {"-7.00\xC2\xA0"
       "EUR",
       P, "-700"},
      {"11'373.94", P, "1137394"},
      {"1 234,56", C, "123456"},
      {"1\xC2\xA0"
       "234,56",
       C, "123456"},
      {"1\xE2\x80\xAF"
       "234,56",
       C, "123456"},
      {"12.00 DR", P, "-1200"},
      {"12.00 CR", P, "1200"},
      {"250 K\xC4\x8D", C, "25000"},
      {"- 5", P, "-500"},
      {".50", P, "50"},
      {"50000", P, "5000000"},
      {"0.00", P, "0"},
      {"-0,5", C, "-50"},
      {"1,00,000.00", P, "10000000"},  // Indian grouping
      {"1.000", P, "100"},  // a point decided decimal: trailing zeros lose nothing
      // kept out, never rounded or guessed
      {"-12.345", P, "decimals"},
      {"1.2345", P, "decimals"},
      {"1,000,000.00", P, "large"},
      {"999,999.99", P, "99999999"},
      {"99999999999999999999", P, "large"},
      {"1,5", P, "grouping"},
      {"12,34,5", P, "grouping"},
      {"1.2.3", P, "grouping"},
      {"12abc", P, "no amount"},
      {"--5", P, "no amount"},
      {"(5", P, "no amount"},
      {"+-5", P, "no amount"},
      {"INVOICE 5", P, "no amount"},
      {"1..2", P, "no amount"},
      {"", P, "no amount"},
      {"1-2", P, "no amount"},
      {"12:30", P, "no amount"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text, c.mark), c.cents) << c.text;
}

TEST(DecimalVote, TheMarkIsDecidedOverAllTheValues) {
  struct Case {
    // At least one value per row, because the failure messages below print values[0].
    std::vector<const char*> values;
    DecimalMark mark;
    // True where the values support both marks, as 12,50 beside 3.75 does; the mark expected is
    // then still Point.
    bool asked;
    // Compared word for word. It quotes the value that settled the mark, which need not be the
    // first: 1.500 fits either reading, so 2.5 is named.
    const char* reason;
  };
  const Case cases[] = {
      {{"-36,99", "12"}, DecimalMark::Comma, false, "-36,99 has 2 digits after its comma"},
      {{"1,000.00", "5"}, DecimalMark::Point, false, "1,000.00 has both marks: the last is the decimal mark"},
      {{"1.234.567", "8"}, DecimalMark::Comma, false, "1.234.567 repeats its point: a thousands mark"},
      {{"1.000", "2.500", "-12.000"},
       DecimalMark::Comma,
       false,
       "1.000 has three digits after its point, as every value has: a thousands mark"},
      {{"1,000", "25,000"},
       DecimalMark::Point,
       false,
       "1,000 has three digits after its comma, as every value has: a thousands mark"},
      // three digits once beside one or two: the mark is a decimal mark (and 1.500 has three decimals)
      {{"1.500", "2.5"}, DecimalMark::Point, false, "2.5 has 1 digit after its point"},
      {{"12,50", "3.75"},
       DecimalMark::Point,
       true,
       "3.75 has 2 digits after its point but 12,50 has 2 digits after its comma"},
      {{"1.000", "1,000"}, DecimalMark::Point, true, "1.000 and 1,000 have three digits after either mark"},
      {{"12", "300"}, DecimalMark::Unknown, false, "whole numbers"},
  };
  for (const Case& c : cases) {
    // A new vote for each row, so that no row's values count towards the next.
    DecimalVote vote;
    WrittenAmount amount;
    for (const char* value : c.values) {
      // An unreadable value ends the whole test here, before it could reach the vote.
      ASSERT_TRUE(ReadAmount(value, amount)) << value;
      vote.Add(amount);
    }
    // Unknown leaves the choice to the values. The Point passed second does not overrule them:
    // 1.234.567 still comes out as Comma.
    const DecimalDecision decision = vote.Decide(DecimalMark::Unknown, DecimalMark::Point);
    EXPECT_EQ(decision.mark, c.mark) << c.values[0];
    EXPECT_EQ(decision.asked, c.asked) << c.values[0];
    EXPECT_EQ(decision.reason, c.reason) << c.values[0];
    // A mark given as the first argument beats every vote, even that of 1,000.00, which alone
    // would give Point.
    EXPECT_EQ(vote.Decide(DecimalMark::Comma, DecimalMark::Point).mark, DecimalMark::Comma) << c.values[0];
  }
}

// Differs from Decide where three digits follow a lone point: Decide would take -12.345 for
// thousands, while here the point stays decimal and CentsOf then refuses the third digit. Commas
// win only when they are clearly decimal and no point speaks against them, as in -1.234,50 with
// -2,05; adding 3.10 to -2,05 gives Point, with asked set.
TEST(DecimalVote, QifKeepsItsDecimalPointUnlessOnlyCommasSaySo) {
  struct Case {
    // May be empty: with no votes at all the mark is still Point, not Unknown.
    std::vector<const char*> values;
    DecimalMark mark;
    bool asked;
  };
  const Case cases[] = {
      {{"-12.345"}, DecimalMark::Point, false},  // an error row, never 12,345.00
      {{"1,000"}, DecimalMark::Point, false},        {{"-1.234,50", "-2,05"}, DecimalMark::Comma, false},
      {{"-2,05", "3.10"}, DecimalMark::Point, true}, {{}, DecimalMark::Point, false},
  };
  for (const Case& c : cases) {
    DecimalVote vote;
    WrittenAmount amount;
    for (const char* value : c.values) {
      ASSERT_TRUE(ReadAmount(value, amount)) << value;
      vote.Add(amount);
    }
    const DecimalDecision decision = vote.DecideForQif(DecimalMark::Unknown);
    // The message prints the number of values, since the empty row has no values[0] to show.
    EXPECT_EQ(decision.mark, c.mark) << c.values.size();
    EXPECT_EQ(decision.asked, c.asked) << c.values.size();
  }
}
