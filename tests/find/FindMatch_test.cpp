// Matching for Find: case folding, searching from a position, whole words, the searched texts.
#include "find/FindMatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

struct FindFromCase {
  const char* field;
  const char* search;
  int from;
  bool matchCase;
  int expected;
};

TEST(FindFromTest, FoldsOnlyAToZUnlessMatchCase) {
  const FindFromCase cases[] = {
      {"Payment", "PAY", 0, false, 0},
      {"Payment", "PAY", 0, true, -1},
      {"PAY BILL", "pay", 0, false, 0},
      {"rent, RENT", "rent", 1, false, 6},  // the search begins at from
      {"rent, RENT", "rent", 1, true, -1},
      {"Caf\xe9", "CAF\xc9", 0, false, -1},  // accented letters compared as they are
      {"Caf\xe9", "CAF\xe9", 0, false, 0},
      {"x abc-xYz \xe9{}", "ABC-XYZ \xe9{}", 0, false, 2},
      {"rent", "rent", 4, false, -1},  // at the end of the field
      {"rent", "rent", 40, false, -1},  // past it
      {"", "0.00", 0, false, -1},
      {"1,234.12", "12", -1, false, 6},  // a negative start counts from 0
      {"pa pa PAY", "pay", 0, false, 6},  // first bytes that match where the rest does not
      {"abcAB", "ab", 1, false, 3},  // a match ending at the field's end
      {"@pple [x", "`PPLE", 0, false, -1},  // bytes next to the letters never fold
      {"@pple [x", "{X", 0, false, -1},
      {"rent", "", 2, false, 2},  // an empty text occurs at the start
  };
  for (const FindFromCase& c : cases) {
    EXPECT_EQ(c.expected, FindFrom(c.field, c.search, c.from, c.matchCase))
        << c.field << " / " << c.search << " from " << c.from;
  }
}

// The searched text of one field, kept beyond its buffer.
std::string Text(const TransactionRecord& record, int field, const DateEntry& dates) {
  SearchTextBuffer buffer;
  return std::string(FieldSearchText(record, field, dates, buffer));
}

struct WholeWordCase {
  const char* field;
  const char* search;
  int position;
  bool expected;
};

TEST(IsWholeWordTest, NeedsNonWordNeighboursOnlyWhereTheSearchEndsInAWordChar) {
  const WholeWordCase cases[] = {
      {"pay bill", "pay", 0, true},
      {"(pay)", "pay", 1, true},
      {"payment", "pay", 0, false},
      {"repay", "pay", 2, false},
      {"123", "12", 0, false},
      {"1,234.12", "12", 6, true},  // the point before, the field's end after
      {"pay bill", "pay ", 0, true},  // a trailing space needs no right boundary
      {"xpay bill", " bill", 4, true},  // nor a leading one on the left
      {"a-b", "-", 1, true},
      {"\xe9t\xe9", "t", 1, true},  // bytes above 127 are not word characters
  };
  for (const WholeWordCase& c : cases) {
    EXPECT_EQ(c.expected, IsWholeWord(c.field, c.search, c.position))
        << c.field << " / " << c.search << " at " << c.position;
  }
}

TEST(FieldSearchTextTest, TheFiveColumnsAsTheRegisterShowsThem) {
  TransactionRecord record{};
  std::memcpy(record.dateKey, "20090315", 9);
  std::memcpy(record.numText, "1234", 5);
  std::memcpy(record.description, "Rent", 5);
  record.payment = 1234.5;
  record.deposit = 0.004;  // rounds to the same text as no deposit
  DateEntry dates;

  EXPECT_EQ("03/15/09", Text(record, FIND_DATE_FIELD, dates));
  dates.SetDateFormat(DATE_FORMAT_DMY);
  EXPECT_EQ("15/03/09", Text(record, FIND_DATE_FIELD, dates));
  EXPECT_EQ("1234", Text(record, FIND_NUM_FIELD, dates));
  EXPECT_EQ("Rent", Text(record, FIND_DESCRIPTION_FIELD, dates));
  EXPECT_EQ("1,234.50", Text(record, FIND_PAYMENT_FIELD, dates));
  EXPECT_EQ("0.00", Text(record, FIND_DEPOSIT_FIELD, dates));
  record.deposit = 0;
  EXPECT_EQ("0.00", Text(record, FIND_DEPOSIT_FIELD, dates));
  record.payment = 9999999.99;
  EXPECT_EQ("9,999,999.99", Text(record, FIND_PAYMENT_FIELD, dates));
  EXPECT_EQ("", Text(record, 0, dates));
  EXPECT_EQ("", Text(record, 6, dates));

  record.dateKey[0] = '\0';
  EXPECT_EQ("", Text(record, FIND_DATE_FIELD, dates));
}

// Find writes most amounts without printf: every text must be the one the register shows, which
// printf writes. Ties at a half cent, the edges of the range, signs and zeros come from the table;
// the sweep crosses every cent boundary of many magnitudes from both sides.
TEST(FieldSearchTextTest, AmountsReadAsTheRegisterFormatsThem) {
  std::vector<double> values = {
      0.005,       0.015,       0.125, -0.125,     1.005, 2.675,  -2.675,     0.0049999,   0.0050001,
      -0.004,      -0.006,      -0.0,  1e-300,     0.01,  99.995, 999999.995, 1234567.891, 9999999.99,
      -9999999.99, 1e10 - 0.01, 1e10,  1e10 + 0.5, 1e15,  -1e15,  1e300,      1e308};
  for (double magnitude = 0.01; magnitude < 2e10; magnitude *= 7.3) {
    for (double step : {-1e-3, -1e-6, -1e-9, 0.0, 1e-9, 1e-6, 1e-3}) {
      const double centBoundary = std::floor(magnitude * 100) / 100 + 0.005;
      values.push_back(centBoundary + step);
      values.push_back(-(centBoundary + step));
      values.push_back(magnitude + step);
    }
  }
  TransactionRecord record{};
  DateEntry dates;
  for (double value : values) {
    AmountText expected;
    FormatAmount(value, expected, sizeof expected);
    InsertThousandsCommas(expected, sizeof expected);
    record.payment = value;
    EXPECT_EQ(std::string(expected), Text(record, FIND_PAYMENT_FIELD, dates)) << std::hexfloat << value;
  }
}

TEST(FieldSearchTextTest, UnterminatedTextFieldsStopAtTheirEnd) {
  TransactionRecord record{};
  std::memset(&record, 'x', sizeof(record));
  record.payment = 0;
  record.deposit = 0;
  DateEntry dates;
  EXPECT_EQ(std::string(5, 'x'), Text(record, FIND_NUM_FIELD, dates));
  EXPECT_EQ(std::string(90, 'x'), Text(record, FIND_DESCRIPTION_FIELD, dates));
  EXPECT_EQ(8u, Text(record, FIND_DATE_FIELD, dates).size());
}

}  // namespace

// The shortcuts that spare formatting never skip a field whose shown text could hold the search.
TEST(FieldSearchTextTest, OnlyTextsNoDateOrAmountCanHoldSkipTheirFormatting) {
  TransactionRecord dated{};
  std::memcpy(dated.dateKey, "20090315", 9);
  TransactionRecord damaged{};
  std::memcpy(damaged.dateKey, "2009zq15", 9);
  TransactionRecord undated{};
  struct Case {
    const char* search;
    bool inAmount;
    bool inDate;  // of the dated record
    bool inDamagedDate;
  };
  const Case cases[] = {
      {"03/15", false, true, true}, {"1,234.50", true, false, true}, {"-0.5", true, false, true},
      {"pay", false, false, true},  {"15 ", false, false, true},     {"", true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayOccurInAmountText(c.search), c.inAmount) << c.search;
    EXPECT_EQ(MayOccurInDateText(ReachOf(c.search), dated), c.inDate) << c.search;
    EXPECT_EQ(MayOccurInDateText(ReachOf(c.search), damaged), c.inDamagedDate) << c.search;
    EXPECT_FALSE(MayOccurInDateText(ReachOf(c.search), undated)) << c.search;
  }

  // Any byte that is no digit, at any of the key's eight places, shows the key as damaged.
  for (int place = 0; place < 8; ++place) {
    for (int value = 1; value < 256; ++value) {
      TransactionRecord record = dated;
      record.dateKey[place] = static_cast<char>(value);
      const bool digit = value >= '0' && value <= '9';
      EXPECT_EQ(MayOccurInDateText(ReachOf("pay"), record), !digit) << "byte " << value << " at " << place;
    }
  }
}
