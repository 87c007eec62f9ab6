// The mapping of a statement's row to a register row: date, Num, description, amount and mark,
// each as the register itself stores them.
#include "import/ImportMapping.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "import/ImportRows.h"
#include "values/DateEntry.h"
#include "values/Numbers.h"

using importtest::Bank;

namespace {

// The date as the register stores it when the same date is typed.
void ExpectTypedDate(const TransactionRecord& record, const char* typed) {
  // No format is set, so this relies on a new DateEntry reading the month first, as 12/31/08
  // needs.
  DateEntry entry;
  char text[16];
  CopyText(text, typed);
  ASSERT_TRUE(entry.ParseDate(text)) << typed;
  EXPECT_STREQ(record.dateKey, entry.key()) << typed;
  // The unary plus passes a copy of the value, where EXPECT_EQ would otherwise bind a reference to
  // the record's field.
  EXPECT_EQ(+record.year, entry.year()) << typed;
  EXPECT_EQ(+record.dayOfYear, entry.dayOfYear()) << typed;
}

// Copies the whole record, padding included, so that a comparison also covers bytes which no field
// shows.
std::vector<unsigned char> BytesOf(const TransactionRecord& record) {
  std::vector<unsigned char> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

}  // namespace

TEST(ImportMapping, DatesAsTheRegisterStoresThemTyped) {
  struct Case {
    const char* key;
    const char* typed;  // the same date typed under MM/DD/YY
  };
  // 12/31/08 is day 366 and 12/31/09 day 365, which checks the day of the year across a leap year.
  // 1975 is typed in full because two digits would land in the next century, as 79 does.
  const Case cases[] = {{"20090105", "1/5/09"},   {"20081231", "12/31/08"}, {"20091231", "12/31/09"},
                        {"20080229", "2/29/08"},  {"20000229", "2/29/00"},  {"19800101", "1/1/80"},
                        {"19750601", "6/1/1975"}, {"20790301", "3/1/79"}};
  for (const Case& c : cases) {
    ImportedRow row = Bank("1/1/09", -100, "X");
    // Set over the date Bank was given, so the mapping meets the key exactly as listed.
    row.dateKey = c.key;
    const MappedRow mapped = MapImportedRow(row, {});
    ASSERT_TRUE(mapped.error.empty()) << c.key << ": " << mapped.error;
    ExpectTypedDate(mapped.record, c.typed);
  }
}

TEST(ImportMapping, ADateTheRegisterCannotHoldIsAnErrorRow) {
  // Besides days missing from the calendar, the list has keys of seven and nine characters, one
  // with dashes, the years 999 and 8000, and one with the letter O in place of a zero.
  for (const char* key : {"20120231", "20090230", "20091301", "20090001", "20090100", "2009010", "200901011",
                          "2009-1-1", "", "09990101", "80000101", "2009O105"}) {
    ImportedRow row = Bank("1/1/09", -100, "X");
    row.dateKey = key;
    const MappedRow mapped = MapImportedRow(row, {});
    EXPECT_FALSE(mapped.error.empty()) << key;
    // An error row must not carry a date, not even the part that could be read.
    EXPECT_EQ(mapped.record.dateKey[0], '\0') << key;
  }
}

TEST(ImportMapping, CheckNumbersOfAtMostFourDigitsAreTheNumAndOthersEndTheDescription) {
  struct Case {
    const char* number;
    const char* numText;
    // Four digits reach at most 9999, which fits 16 bits. The limit is on digits and not on value:
    // 12345 would fit too, yet goes to the description.
    std::uint16_t numValue;
    const char* description;
  };
  // The text keeps leading zeros while the value drops them: "0012" is stored as "0012" and 12.
  // Spaces around a number are trimmed before its digits are counted.
  const Case cases[] = {
      {"1234", "1234", 1234, "GROCER MART"},
      {"7", "7", 7, "GROCER MART"},
      {"0012", "0012", 12, "GROCER MART"},
      {" 101 ", "101", 101, "GROCER MART"},
      {"", "", 0, "GROCER MART"},
      {"0", "", 0, "GROCER MART"},  // a bank's way of writing no check
      {"0000", "", 0, "GROCER MART"},
      {"12345", "", 0, "GROCER MART (#12345)"},
      {"20240115001", "", 0, "GROCER MART (#20240115001)"},
      {"INV-1", "", 0, "GROCER MART (#INV-1)"},
      {"12a", "", 0, "GROCER MART (#12a)"},
      {"-12", "", 0, "GROCER MART (#-12)"},
  };
  for (const Case& c : cases) {
    const MappedRow mapped = MapImportedRow(Bank("1/5/09", -100, "GROCER MART", c.number), {});
    EXPECT_STREQ(mapped.record.numText, c.numText) << c.number;
    EXPECT_EQ(+mapped.record.numValue, +c.numValue) << c.number;
    EXPECT_STREQ(mapped.record.description, c.description) << c.number;
  }
  // No payee and no memo: the number alone, without a leading space.
  EXPECT_STREQ(MapImportedRow(Bank("1/5/09", -100, "", "123456"), {}).record.description, "(#123456)");
}

TEST(ImportMapping, TheDescriptionIsThePayeeOrTheMemo) {
  const std::string memo32 = "AMAZON MKTPLACE PMTS AMZN.COM/BI";  // NAME cut at 32 characters
  // 56 characters in all, below the 88 of a description, so none of the cases here is cut.
  const std::string memoWhole = memo32 + "LL WA 98109 ORDER 113-55";
  struct Case {
    std::string payee;
    std::string memo;
    // Decides only whether a memo that says something new is joined on with " - ". A memo that
    // begins with the payee replaces it even when this is false.
    bool addMemo;
    std::string description;
  };
  const Case cases[] = {
      {"GROCER MART", "", false, "GROCER MART"},
      {"", "POS PURCHASE 1234", false, "POS PURCHASE 1234"},
      {memo32, memoWhole, false, memoWhole},  // the payee is the memo's start
      {"amazon mktplace", "AMAZON MKTPLACE PMTS", false, "AMAZON MKTPLACE PMTS"},  // without case
      {"GROCER MART", "STORE 12", false, "GROCER MART"},
      {"GROCER MART", "STORE 12", true, "GROCER MART - STORE 12"},
      {"GROCER MART STORE 12", "GROCER MART", true, "GROCER MART STORE 12"},  // the memo says nothing more
      {"GROCER MART", "", true, "GROCER MART"},
      {"  GROCER\tMART \r\n STORE  ", "", false, "GROCER MART STORE"},  // white space on one line
      {"Caf\xC3\xA9 M\xC3\xBCller \xE2\x82\xAC", "", false, "Caf\xE9 M\xFCller \x80"},  // UTF-8 to 1252
      {"\xE4\xB8\xAD", "", false, "?"},  // a character 1252 lacks
      {"", "", false, ""},
  };
  for (const Case& c : cases) {
    MappingChoices choices;
    choices.addMemo = c.addMemo;
    const MappedRow mapped =
        MapImportedRow(Bank("1/5/09", -100, c.payee.c_str(), "", c.memo.c_str()), choices);
    EXPECT_EQ(std::string(mapped.record.description), c.description) << c.payee << " / " << c.memo;
    EXPECT_FALSE(mapped.descriptionCut) << c.payee;
  }
}

TEST(ImportMapping, ADescriptionIsCutTo88CharactersAndTheCutReported) {
  const std::string text = std::string(80, 'A') + " BBBBBBB CCCCCCCCCC";  // 99 characters
  const MappedRow mapped = MapImportedRow(Bank("1/5/09", -100, text.c_str()), {});
  // The 88 characters are the 80 As, the space and the seven Bs. cutOff then begins with the space
  // before the Cs, so the two parts together give back the whole text.
  EXPECT_EQ(std::string(mapped.record.description), text.substr(0, 88));
  EXPECT_TRUE(mapped.descriptionCut);
  EXPECT_EQ(mapped.cutOff, text.substr(88));

  // The longest text that fits; at exactly 88 characters nothing may be reported as cut.
  const std::string exact(88, 'D');
  const MappedRow fits = MapImportedRow(Bank("1/5/09", -100, exact.c_str()), {});
  EXPECT_EQ(std::string(fits.record.description), exact);
  EXPECT_FALSE(fits.descriptionCut);

  // A long check number keeps its place at the end and the payee gives way.
  const MappedRow numbered = MapImportedRow(Bank("1/5/09", -100, text.c_str(), "123456"), {});
  // " (#123456)" takes 10 characters, which leaves 78 of the 88 for the payee.
  EXPECT_EQ(std::string(numbered.record.description), text.substr(0, 78) + " (#123456)");
  EXPECT_EQ(numbered.cutOff, text.substr(78));
  EXPECT_TRUE(numbered.descriptionCut);

  // A cut just after a space leaves no space before the number.
  const std::string spaced = std::string(77, 'A') + " " + std::string(20, 'B');
  // Position 78 falls just after the space, which is dropped before the number is added, so the
  // result is 87 characters long and has a single space.
  const MappedRow trimmed = MapImportedRow(Bank("1/5/09", -100, spaced.c_str(), "123456"), {});
  EXPECT_EQ(std::string(trimmed.record.description), std::string(77, 'A') + " (#123456)");
}

TEST(ImportMapping, AmountsAreTheRegistersTypedValuesAsPaymentOrDeposit) {
  struct Case {
    std::int64_t cents;
    // Flips the sign before the side is chosen: -1234 becomes 1234 and so a deposit.
    bool wrongSign;
    const char* typed;  // the text typed into the register's field
    bool payment;
  };
  const Case cases[] = {
      {-1234, false, "12.34", true},
      {1234, false, "12.34", false},
      {5, false, "0.05", false},
      {-99999999, false, "999999.99", true},
      {99999999, false, "999999.99", false},
      {-10, false, "0.10", true},
      {-1234, true, "12.34", false},
      {1234, true, "12.34", true},
      {-2675, false, "26.75", true},
  };
  for (const Case& c : cases) {
    MappingChoices choices;
    choices.wrongSign = c.wrongSign;
    const MappedRow mapped = MapImportedRow(Bank("1/5/09", c.cents, "X"), choices);
    ASSERT_TRUE(mapped.error.empty()) << c.cents;
    // The expected value comes from the parser and not from a literal. 12.34 has no exact double,
    // so equality holds only if the mapping rounds as the parser does.
    const double typed = ParseDecimal(c.typed);
    const double kept = c.payment ? mapped.record.payment : mapped.record.deposit;
    // The opposite side must stay zero, or the row would count as both a payment and a deposit.
    const double other = c.payment ? mapped.record.deposit : mapped.record.payment;
    EXPECT_EQ(kept, typed) << c.cents;  // exactly, not nearly
    EXPECT_EQ(other, 0) << c.cents;
    // mapped.cents has the sign after any flip, unlike payment and deposit, which are both kept
    // positive.
    EXPECT_EQ(mapped.cents, c.wrongSign ? -c.cents : c.cents);
  }
  // A zero amount is accepted, with nothing on either side.
  const MappedRow zero = MapImportedRow(Bank("1/5/09", 0, "X"), {});
  EXPECT_TRUE(zero.error.empty());
  EXPECT_EQ(+zero.record.payment, 0);
  EXPECT_EQ(+zero.record.deposit, 0);
}

TEST(ImportMapping, AnAmountBeyondWhatTheRegisterTakesIsAnErrorRow) {
  // 100000000 is 1000000.00, one cent above the largest amount taken. INT64_MIN has no positive
  // counterpart, so it has to be refused before anything negates it.
  for (const std::int64_t cents : {std::int64_t{100000000}, std::int64_t{-100000000}, INT64_MIN, INT64_MAX}) {
    // Run with and without the flip, because the limit is the same on both sides and flipping must
    // not bring an amount back into range.
    for (const bool wrongSign : {false, true}) {
      MappingChoices choices;
      choices.wrongSign = wrongSign;
      const MappedRow mapped = MapImportedRow(Bank("1/5/09", cents, "X"), choices);
      EXPECT_FALSE(mapped.error.empty()) << cents;
      EXPECT_EQ(+mapped.record.payment, 0) << cents;
      EXPECT_EQ(+mapped.record.deposit, 0) << cents;
    }
  }
}

TEST(ImportMapping, RowsAreReconciledOnlyWhenTheFileOrTheUserSaysSo) {
  ImportedRow cleared = Bank("1/5/09", -100, "X");
  cleared.reconciled = true;
  // The file's flag and the user's choice are each enough alone; with neither, the mark stays
  // empty.
  MappingChoices mark;
  mark.markReconciled = true;
  EXPECT_STREQ(MapImportedRow(Bank("1/5/09", -100, "X"), {}).record.mark, "");
  EXPECT_STREQ(MapImportedRow(cleared, {}).record.mark, "R");
  EXPECT_STREQ(MapImportedRow(Bank("1/5/09", -100, "X"), mark).record.mark, "R");
}

TEST(ImportMapping, AReadersErrorRowStaysAnErrorRow) {
  ImportedRow row = Bank("1/5/09", -100, "X");
  // Date and amount are both good here, so the error text alone must stop the mapping.
  row.error = "the amount $120 is not a number";
  const MappedRow mapped = MapImportedRow(row, {});
  EXPECT_EQ(mapped.error, row.error);
  EXPECT_EQ(mapped.record.dateKey[0], '\0');
}

TEST(ImportMapping, EveryByteAfterATerminatorIsZero) {
  const MappedRow mapped = MapImportedRow(Bank("1/5/09", -100, "AB", "12"), {});
  TransactionRecord expected;
  // Zeroes the padding and the unused ends of the text fields as well, since the comparison below
  // is by bytes.
  std::memset(&expected, 0, sizeof expected);
  // The count of 9 takes in the terminator, as do the counts of 3 below.
  std::memcpy(expected.dateKey, "20090105", 9);
  expected.year = 2009;
  expected.dayOfYear = 5;
  std::memcpy(expected.numText, "12", 3);
  expected.numValue = 12;
  std::memcpy(expected.description, "AB", 3);
  // -100 cents is a payment of 1.00; deposit and mark keep their zero bytes.
  expected.payment = 1.0;
  // Compares whole records, so a field that the mapping starts to fill must be set in expected
  // too.
  EXPECT_EQ(BytesOf(mapped.record), BytesOf(expected));
}
