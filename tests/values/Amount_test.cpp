// Amount text: formatting, star texts, thousands commas, and the three kinds of amount input.
#include "values/Amount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "values/Numbers.h"

namespace {

// The same buffer is formatted and then given its commas in place. The returned std::string copies
// the text before that local buffer goes away.
std::string Shown(Amount value, bool limited) {
  AmountText text;
  if (limited) FormatAmountLimited(value, text);
  else FormatAmount(value, text);
  return InsertThousandsCommas(text);
}

}  // namespace

TEST(FormatAmount, WritesTwoDecimalsAndCommas) {
  struct Case {
    Amount value;
    bool limited;
    const char* formatted;
    const char* shown;
  };
  // The limited formatter shows digits up to 9999999.99 on either side of zero and turns to stars
  // at 10000000, where the plain one still writes the number.
  const Case cases[] = {
      {0, false, "0.00", "0.00"},
      {1234.5, false, "1234.50", "1,234.50"},
      {12.346, false, "12.35", "12.35"},
      {2.675, false, "2.67", "2.67"},  // rounded from the binary value, just below 2.675
      {-5, false, "-5.00", "-5.00"},
      {999999.99, false, "999999.99", "999,999.99"},
      {9999999.99, true, "9999999.99", "9,999,999.99"},
      {-9999999.99, true, "-9999999.99", "-9,999,999.99"},
      {10000000, true, "*******.**", "*,***,***.**"},
      {-10000000, true, "-*******.**", "-*,***,***.**"},
      {10000000, false, "10000000.00", "10,000,000.00"},
  };
  for (const Case& c : cases) {
    AmountText text;
    // Reaching the limit is not a failure: 10000000 becomes stars and the call still returns true.
    if (c.limited) EXPECT_TRUE(FormatAmountLimited(c.value, text));
    else EXPECT_TRUE(FormatAmount(c.value, text));
    EXPECT_STREQ(text, c.formatted) << c.value;
    EXPECT_EQ(Shown(c.value, c.limited), c.shown) << c.value;
  }
}

TEST(FormatAmount, AValueTooLongForTheBufferGivesStarsNotACutNumber) {
  AmountText text;
  EXPECT_FALSE(FormatAmount(1e40, text));
  EXPECT_STREQ(text, STARS_TOO_LARGE);
  EXPECT_FALSE(FormatAmount(-1e40, text));
  EXPECT_STREQ(text, STARS_TOO_SMALL);
  // "1234.50" needs 8 bytes with its terminator. In 6 bytes the result is five stars and the
  // terminator, so no part of the number shows.
  char tiny[6];
  EXPECT_FALSE(FormatAmount(1234.5, tiny));
  EXPECT_STREQ(tiny, "*****");
}

TEST(InsertThousandsCommas, CountsCharactersFromTheEnd) {
  struct Case {
    const char* text;
    const char* result;
  };
  // Commas go before the last 6 and the last 9 characters, so the text must end in a point and two
  // decimals. "1234567.89" becomes "1234,567.89" and then "1,234,567.89". Star texts work because
  // digits are not required, and a comma never directly follows the minus.
  const Case cases[] = {
      {"", ""},
      {"123.45", "123.45"},
      {"-123.45", "-123.45"},
      {"1234.56", "1,234.56"},
      {"-1234.56", "-1,234.56"},
      {"-99999.99", "-99,999.99"},
      {"100000.00", "100,000.00"},
      {"1234567.89", "1,234,567.89"},
      {"-1234567.89", "-1,234,567.89"},
      {"*******.**", "*,***,***.**"},
      {"-*******.**", "-*,***,***.**"},
  };
  for (const Case& c : cases) {
    AmountText text;
    std::strcpy(text, c.text);
    // This compares pointers: the function returns the buffer it was given, which lets callers
    // nest the call.
    EXPECT_EQ(InsertThousandsCommas(text), text);
    EXPECT_STREQ(text, c.result) << c.text;
  }
}

TEST(InsertThousandsCommas, LeavesOutACommaTheBufferCannotHold) {
  char exact[9] = "1234.56";  // room for one comma and the terminator
  EXPECT_STREQ(InsertThousandsCommas(exact), "1,234.56");
  char full[8] = "1234.56";
  EXPECT_STREQ(InsertThousandsCommas(full), "1234.56");
  // Ten characters and the terminator leave one spare byte of the 12. The comma nearest the
  // decimal point takes it and the one for the millions is left out.
  char oneOfTwo[12] = "1234567.89";
  EXPECT_STREQ(InsertThousandsCommas(oneOfTwo), "1234,567.89");
  // With no terminator inside the array, its size has to bound the search for the end, and the
  // four bytes must stay as they are.
  char unterminated[4] = {'1', '2', '3', '4'};
  InsertThousandsCommas(unterminated);
  EXPECT_EQ(std::memcmp(unterminated, "1234", 4), 0);
}

namespace {

// Register takes no minus. Opening and Statement share the signed character check but differ in
// range: 1000000 is too large for Opening and fits Statement, while both go down to -9999999.99.
enum class Profile { Register, Opening, Statement };

// What a caller does with a typed amount: both checks, then the conversion. Returns whether
// the text is accepted and, if so, its value.
bool Accept(Profile profile, const char* typed, Amount* value) {
  // A writable copy is needed because the range checks edit the text. It holds at most 99
  // characters and the terminator.
  char text[100];
  std::strcpy(text, typed);
  bool rejected = false;
  switch (profile) {
    case Profile::Register: rejected = AmountHasBadChars(text) || AmountOutOfRange(text); break;
    case Profile::Opening: rejected = SignedAmountHasBadChars(text) || OpeningAmountOutOfRange(text); break;
    case Profile::Statement:
      rejected = SignedAmountHasBadChars(text) || StatementAmountOutOfRange(text);
      break;
  }
  // The range check has already stripped the separators here. Without that step ParseDecimal would
  // stop at the comma and read "1,234.56" as 1.
  if (!rejected) *value = ParseDecimal(text);
  return !rejected;
}

}  // namespace

TEST(AmountInput, TheThreeProfilesAcceptAndRejectAsTheirBoxesNeed) {
  // Since -1 marks a rejection, no case can use -1 as an accepted amount.
  constexpr double NO = -1;  // rejected by that profile
  struct Case {
    const char* typed;
    double registerValue;
    double openingValue;
    double statementValue;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"1,234.56", 1234.56, 1234.56, 1234.56},
      {"1 234.56", 1234.56, NO, NO},  // spaces only in the register
      {"$12", NO, NO, NO},
      {"-12", NO, -12, -12},
      {"1-2", NO, NO, NO},  // a minus counts only in the first position
      {"12a", NO, NO, NO},
      {"12.346", 12.346, 12.346, 12.346},
      {"1.2.3", 1.2, 1.2, 1.2},
      {"999999.99", 999999.99, 999999.99, 999999.99},
      {"999,999.99", 999999.99, 999999.99, 999999.99},
      {"1000000", NO, NO, 1000000},
      {"9999999.99", NO, NO, 9999999.99},
      {"10000000", NO, NO, NO},
      {"-1,000.00", NO, -1000, -1000},
      {"-9999999.99", NO, -9999999.99, -9999999.99},
      {"-10000000", NO, NO, NO},
      {",", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const double expected[3] = {c.registerValue, c.openingValue, c.statementValue};
    const Profile profiles[3] = {Profile::Register, Profile::Opening, Profile::Statement};
    for (int p = 0; p < 3; ++p) {
      Amount value = NO;
      const bool accepted = Accept(profiles[p], c.typed, &value);
      EXPECT_EQ(accepted, expected[p] != NO) << '"' << c.typed << "\" profile " << p;
      if (accepted) { EXPECT_EQ(value, expected[p]) << '"' << c.typed << "\" profile " << p; }
    }
  }
}

TEST(AmountInput, RangeChecksStripTheTextInPlace) {
  char registerText[] = "1, 234 .5";
  EXPECT_FALSE(AmountOutOfRange(registerText));
  EXPECT_STREQ(registerText, "1234.5");
  // The range check is called without the character check, which would reject the inner minus.
  // Alone, it keeps the leading minus and drops the later one.
  char signedText[] = "-1,2-3.5";
  EXPECT_FALSE(StatementAmountOutOfRange(signedText));
  EXPECT_STREQ(signedText, "-123.5");
}
