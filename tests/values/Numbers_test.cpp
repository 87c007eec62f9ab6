// ParseDecimal and ParseInteger read the longest leading number and nothing else.
#include "values/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(ParseDecimal, ReadsTheLongestLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // An exponent counts only when digits follow it, so "1e+" is 1. Hexadecimal, "inf" and "nan" are
  // not read as strtod would read them: "0x10" stops after its first 0.
  const Case cases[] = {
      {"", 0},        {"abc", 0},           {"  12.5abc", 12.5}, {"\t-3", -3},  {"+4", 4},
      {"1.2.3", 1.2}, {".5", 0.5},          {"5.", 5},           {".", 0},      {"-", 0},
      {"-.", 0},      {"1e3", 1000},        {"2.5E-1", 0.25},    {"1e", 1},     {"1e+", 1},
      {"1,234", 1},   {"1234.56", 1234.56}, {"0x10", 0},         {"inf", 0},    {"nan", 0},
      {"- 5", 0},     {"12.346", 12.346},   {"1d2", 1},          {"1e-999", 0}, {"000.010", 0.01},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDecimal, BeyondTheDoubleRangeGivesInfinity) {
  EXPECT_EQ(ParseDecimal("1e999"), HUGE_VAL);
  EXPECT_EQ(ParseDecimal("-1e999"), -HUGE_VAL);
  // The exponent is too large for a 32-bit int, and it must still give infinity, neither wrapping
  // nor being offset by the small leading number.
  EXPECT_EQ(ParseDecimal("0.0000001e99999999999"), HUGE_VAL);
  EXPECT_EQ(ParseDecimal(nullptr), 0);
}

TEST(ParseInteger, ReadsASignAndTheDigitsThatFollow) {
  struct Case {
    const char* text;
    long value;
  };
  // A leading 0 does not mean octal, so "0101" is 101. Values beyond long stop at its nearest end.
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {" -12x", -12},
      {"+5", 5},
      {"12.9", 12},
      {"0101", 101},
      {"- 1", 0},
      {"\n7", 7},
      {"9999", 9999},
      {"1e5", 1},
      {"-0", 0},
      {"99999999999999999999", LONG_MAX},
      {"-99999999999999999999", LONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseInteger(nullptr), 0);
}

TEST(ParseInteger, ReachesBothEndsOfLong) {
  // The limits are printed at run time because the width of long differs between platforms.
  // LONG_MIN is one further from zero than LONG_MAX, so its digits do not fit a positive long.
  char text[32];
  std::snprintf(text, sizeof text, "%ld", LONG_MAX);
  EXPECT_EQ(ParseInteger(text), LONG_MAX);
  std::snprintf(text, sizeof text, "%ld", LONG_MIN);
  EXPECT_EQ(ParseInteger(text), LONG_MIN);
}
