// Balancing's texts and arithmetic: which statement texts the dialog accepts, the difference
// with its tolerance, and the report the user reads.
#include <gtest/gtest.h>

#include <string>

#include "accounts/BalanceAccount.h"

namespace {

// Whole texts are judged here, signs and separators included. An empty text counts as 0, commas
// are optional, and both signs reach 9999999.99, while 10000000 is already refused. A minus is
// accepted only in front.
TEST(BalanceAccount, StatementTexts) {
  struct Case {
    const char* typed;
    bool accepted;
    double value;  // when accepted
  };
  const Case cases[] = {
      {"380.00", true, 380.0},
      {"1,380.00", true, 1380.0},
      {"", true, 0.0},
      {"-1,000.00", true, -1000.0},
      {"9999999.99", true, 9999999.99},
      {"-9,999,999.99", true, -9999999.99},
      {"12,345,678.90", false, 0},
      {"10000000", false, 0},
      {"1-000", false, 0},
      {"$380", false, 0},
      {"380 00", false, 0},
  };
  for (const Case& c : cases) {
    // Parsing reads the same buffer that the check was given, so the value tests the two steps as
    // the dialog would chain them.
    StatementText text;
    CopyText(text, c.typed);
    const bool accepted = AcceptStatementText(text);
    EXPECT_EQ(accepted, c.accepted) << c.typed;
    // The value is compared only for texts that were rightly accepted; the 0 in the refused cases
    // is a filler.
    if (accepted && c.accepted) { EXPECT_EQ(ParseDecimal(text), c.value) << c.typed; }
  }
}

TEST(BalanceAccount, DifferencesAndReports) {
  struct Case {
    double statement;
    double opening;
    const char* report;
  };
  // The difference is statement minus opening: 350 - 380 = -30. In the last two cases it is
  // 20,000,000 either way, so the report gives no number.
  const Case cases[] = {
      {380.00, 380.00, "Your account balanced."},
      {380.0004, 380.00, "Your account balanced."},
      {0.00, 0.00, "Your account balanced."},
      {350.00, 380.00, "Your account did not balance.\nThe difference is $  -30.00."},
      {1380.00, 380.00, "Your account did not balance.\nThe difference is $  1,000.00."},
      {1000000.00, 1000000.01, "Your account did not balance.\nThe difference is $  -0.01."},
      {9999999.99, -10000000.01,
       "Your account did not balance. The difference is too large to display correctly."},
      {-9999999.99, 10000000.01,
       "Your account did not balance. The difference is too large to display correctly."},
  };
  for (const Case& c : cases) {
    BalanceReport report;
    BuildBalanceReport(BalanceDifference(c.statement, c.opening), report);
    EXPECT_EQ(std::string(report), c.report) << c.statement << " against " << c.opening;
  }
}

// The tolerance lies between 0.0009 and 0.0011, on both sides of zero. Smaller differences become
// exactly 0.0, so a caller can compare without a margin of its own.
TEST(BalanceAccount, ADifferenceBelowTheToleranceIsExactlyNone) {
  EXPECT_EQ(BalanceDifference(380.0009, 380.0), 0.0);
  EXPECT_EQ(BalanceDifference(379.9991, 380.0), 0.0);
  EXPECT_NE(BalanceDifference(380.0011, 380.0), 0.0);
}

}  // namespace
