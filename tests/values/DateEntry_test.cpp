// Typed dates in the four orders, the two-digit-year rule, the calendar checks, keys shown
// again, the list of accepted forms and the "Incorrect Date Format" texts.
#include "values/DateEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "values/DateErrorCore.h"

namespace {

// The key a typed text gives under a format, "" when the parse fails.
std::string KeyOf(int format, const char* typed) {
  // A new entry for each call keeps one case's format and fields out of the next.
  DateEntry entry;
  entry.SetDateFormat(format);
  char text[32];
  std::strcpy(text, typed);
  return entry.ParseDate(text) ? entry.key() : "";
}

}  // namespace

TEST(ParseDate, AcceptsTheTypedFormsAndRejectsTheRest) {
  struct Case {
    // The index gives the order of the typed parts: 0 is month, day, year; 1 is day, month, year;
    // 2 is year, month, day; 3 is year, day, month.
    int format;
    const char* typed;
    const char* key;  // "" when the text must be rejected
  };
  // A year below 1000 is taken by its value, not by its digits: 80 to 99 add 1900 and the others
  // add 2000, so "0999" gives 2999 and "0009" gives 2009. Calendar checks use the full year, which
  // is why 2/29/00 passes as 2000 and 2/29/1900 fails. Text without separators must be exactly six
  // digits, and no text may exceed eight characters.
  const Case cases[] = {
      {0, "1/5/09", "20090105"},
      {0, "01/05/09", "20090105"},
      {0, "1 5 09", "20090105"},
      {0, "010509", "20090105"},
      {0, "1/5/9", "20090105"},
      {0, "1 5/09", "20090105"},
      {0, "0105", ""},
      {0, "1/5/20099", ""},
      {0, "1-5-09", ""},
      {0, "1/5", ""},
      {0, "1//09", ""},
      {0, "/1/509", ""},
      {0, "1/5/09/", ""},
      {0, "01052009", ""},
      {0, "", ""},
      {0, "1/5/0a", ""},
      {0, "  1/5/09", ""},
      // calendar
      {0, "2/29/08", "20080229"},
      {0, "2/29/09", ""},
      {0, "2/29/00", "20000229"},
      {0, "4/31/09", ""},
      {0, "4/30/09", "20090430"},
      {0, "13/1/09", ""},
      {0, "0/1/09", ""},
      {0, "1/0/09", ""},
      {0, "1/32/09", ""},
      {0, "12/31/09", "20091231"},
      // two-digit years, and years typed in full with four digits from 1000 to 7999
      {0, "12/31/79", "20791231"},
      {0, "1/1/80", "19800101"},
      {0, "1/1/99", "19990101"},
      {0, "1/1/00", "20000101"},
      {0, "1/1/100", "21000101"},
      {0, "1/1/999", "29990101"},
      {0, "1/5/2009", "20090105"},
      {0, "1/1/1000", "10000101"},
      {0, "1/1/1980", "19800101"},
      {0, "1/1/7999", "79990101"},
      {0, "1/1/0999", "29990101"},
      {0, "1/1/0009", "20090101"},
      {0, "1/1/8000", ""},
      {0, "1/1/9999", ""},
      {0, "2/29/1900", ""},
      {0, "2/1/2000", "20000201"},
      {0, "12/1/2009", ""},  // nine characters: too long
      {1, "5/1/2009", "20090105"},
      {2, "2009/1/5", "20090105"},
      {3, "2009/5/1", "20090105"},
      // the other orders
      {1, "15/12/09", "20091215"},
      {1, "12/15/09", ""},
      {1, "151209", "20091215"},
      {2, "09/12/15", "20091215"},
      {2, "091215", "20091215"},
      {2, "09/15/12", ""},
      {3, "09/15/12", "20091215"},
      {3, "09 15 12", "20091215"},
      {3, "09/12/15", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyOf(c.format, c.typed), c.key) << "format " << c.format << " \"" << c.typed << '"';
  }
}

TEST(ParseDate, SetsTheFieldsTheRegisterCopies) {
  struct Case {
    const char* typed;
    int day, month, year, dayOfYear;
  };
  // The day of the year counts from 1. March 1 is 31 + 28 + 1 = 60 in 2009 and 31 + 29 + 1 = 61 in
  // 2008.
  const Case cases[] = {
      {"1/1/09", 1, 1, 2009, 1},       {"3/1/09", 1, 3, 2009, 60},      {"3/1/08", 1, 3, 2008, 61},
      {"12/31/08", 31, 12, 2008, 366}, {"12/31/09", 31, 12, 2009, 365},
  };
  for (const Case& c : cases) {
    // No format is set, so these cases also rely on a new entry starting with month, day, year.
    DateEntry entry;
    char text[16];
    std::strcpy(text, c.typed);
    ASSERT_TRUE(entry.ParseDate(text)) << c.typed;
    EXPECT_EQ(entry.day(), c.day) << c.typed;
    EXPECT_EQ(entry.month(), c.month) << c.typed;
    EXPECT_EQ(entry.year(), c.year) << c.typed;
    EXPECT_EQ(entry.dayOfYear(), c.dayOfYear) << c.typed;
  }
}

TEST(DateEntry, FormatOutsideTheFourSelectsTheFirst) {
  DateEntry entry;
  const int indices[] = {7, -1, 4};
  for (int index : indices) {
    // Moving away from the first format beforehand proves that a bad index resets it. On a new
    // entry, an index that was merely ignored would pass too.
    entry.SetDateFormat(3);
    entry.SetDateFormat(index);
    EXPECT_EQ(entry.format(), DATE_FORMAT_MDY) << index;
  }
  entry.SetDateFormat(2);
  EXPECT_EQ(entry.format(), DATE_FORMAT_YMD);
}

TEST(DateEntry, LeapYearsFollowTheGregorianRule) {
  // 1900 and 2100 divide by 100 but not by 400, so they are common years, while 2000 and 2400 are
  // leap years.
  const struct {
    int year;
    bool leap;
  } cases[] = {{2008, true}, {2009, false}, {2000, true}, {1900, false}, {2100, false}, {2400, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYearNumber(c.year), c.leap) << c.year;
    EXPECT_EQ(DaysInMonth(2, c.year), c.leap ? 29 : 28) << c.year;
  }
  // The member function answers for the parsed year. "00" has to become 2000 for this to hold, as
  // 1900 is not a leap year.
  DateEntry entry;
  char text[] = "1/1/00";
  ASSERT_TRUE(entry.ParseDate(text));
  EXPECT_TRUE(entry.IsLeapYear());
  // A month outside 1 to 12 has 0 days.
  EXPECT_EQ(DaysInMonth(0, 2009), 0);
  EXPECT_EQ(DaysInMonth(13, 2009), 0);
}

TEST(DateKeyToText, ShowsAKeyInEachFormat) {
  // The text drops the first two digits of the key's year, so 20091215 shows as 09, 12 and 15 in
  // the order of the format.
  const char* expected[DATE_FORMAT_COUNT] = {"12/15/09", "15/12/09", "09/12/15", "09/15/12"};
  const char* names[DATE_FORMAT_COUNT] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD", "YY/DD/MM"};
  DateEntry entry;
  for (int format = 0; format < DATE_FORMAT_COUNT; ++format) {
    entry.SetDateFormat(format);
    EXPECT_STREQ(entry.DateKeyToText("20091215"), expected[format]) << format;
    char name[DATE_TEXT_SIZE];
    entry.DateFormatName(name);
    EXPECT_STREQ(name, names[format]);
  }
}

TEST(DateKeyToText, EmptyAndDamagedKeys) {
  DateEntry entry;
  const char empty[DATE_KEY_SIZE] = "";
  EXPECT_EQ(entry.DateKeyToText(empty), empty);  // the empty key itself
  // Missing digits at the end of a key read as zeros: "2009" acts as 20090000, and "2009121" as
  // 20091210, which shows day 10.
  EXPECT_STREQ(entry.DateKeyToText("2009"), "00/00/09");
  EXPECT_STREQ(entry.DateKeyToText("2009121"), "12/10/09");
  // Only the first eight characters count, so the 7 in the terminator's place is not read.
  const char unterminated[DATE_KEY_SIZE] = {'2', '0', '0', '9', '1', '2', '1', '5', '7'};
  EXPECT_STREQ(entry.DateKeyToText(unterminated), "12/15/09");
}

TEST(TodayKey, IsAValidDateKey) {
  char key[DATE_KEY_SIZE];
  TodayKey(key);
  ASSERT_EQ(std::strlen(key), 8u);
  DateEntry entry;
  entry.SetDateFormat(DATE_FORMAT_YMD);
  // The literal only provides eight characters and a terminator. The copy below replaces the eight
  // and leaves the terminator in place.
  char typed[] = "YY/MM/DD";
  std::memcpy(typed, entry.DateKeyToText(key), 8);
  // The key goes to text and back through a two-digit year, which returns the same key for years
  // from 1980 to 2079.
  ASSERT_TRUE(entry.ParseDate(typed)) << key;
  EXPECT_STREQ(entry.key(), key);
}

TEST(BuildDateHelp, ListsTheThreeFormsWithTheExample) {
  DateEntry entry;
  DateHelpText help;
  // Passing the key fixes the example date, so the expected text does not depend on the day the
  // test runs.
  entry.BuildDateHelpFor("20091215", help);
  EXPECT_STREQ(help,
               "    MM/DD/YY (i.e. 12/15/09) - leading zeros not required\n"
               "    MM DD YY (i.e. 12 15 09) - leading zeros not required\n"
               "    MMDDYY (i.e. 121509) - leading zeros required");
  entry.SetDateFormat(DATE_FORMAT_YDM);
  entry.BuildDateHelpFor("20091215", help);
  EXPECT_STREQ(help,
               "    YY/DD/MM (i.e. 09/15/12) - leading zeros not required\n"
               "    YY DD MM (i.e. 09 15 12) - leading zeros not required\n"
               "    YYDDMM (i.e. 091512) - leading zeros required");

  // BuildDateHelp takes no key and must give the same text as BuildDateHelpFor with today's key,
  // here still in the year, day, month format.
  char today[DATE_KEY_SIZE];
  TodayKey(today);
  DateHelpText expected;
  entry.BuildDateHelpFor(today, expected);
  entry.BuildDateHelp(help);
  EXPECT_STREQ(help, expected);
}

TEST(DateErrorText, FillsEachVariantsTemplate) {
  struct Case {
    int variant;
    const char* text;
  };
  // An unknown variant such as 9 falls back to the register text. That is the one variant whose
  // text ends with the advice to delete the transaction.
  const Case cases[] = {
      {DATE_ERROR_REGISTER,
       "Enter a valid date in one of the following formats: \n\nHELP\n\nOr delete this transaction."},
      {DATE_ERROR_STATEMENT, "Enter a valid date in one of the following formats: \n\nHELP"},
      {DATE_ERROR_RANGE_FROM, "Enter a valid \"Range From\" date in one of the following formats: \n\nHELP"},
      {DATE_ERROR_RANGE_TO, "Enter a valid \"Range To\" date in one of the following formats: \n\nHELP"},
      {9, "Enter a valid date in one of the following formats: \n\nHELP\n\nOr delete this transaction."},
  };
  for (const Case& c : cases) {
    DateErrorText text;
    BuildDateErrorText(c.variant, "HELP", text);
    EXPECT_STREQ(text, c.text) << c.variant;
  }
}

TEST(DateErrorText, HoldsTheWholeHelpOfTheProgramsDateEntry) {
  DateHelpText help;
  // The overload without a help argument takes its help from this shared entry, so the expected
  // text must come from the same object and not from a new one.
  g_DateEntry.BuildDateHelp(help);
  DateErrorText text;
  BuildDateErrorText(DATE_ERROR_REGISTER, text);
  const std::string shown = text;
  EXPECT_NE(shown.find(help), std::string::npos);
  const std::string ending = "\n\nOr delete this transaction.";
  // The sizes are unsigned. If the text were shorter than the ending, the subtraction below would
  // wrap and substr would throw, so the test stops here first.
  ASSERT_GT(shown.size(), ending.size());
  EXPECT_EQ(shown.substr(shown.size() - ending.size()), ending);
}
