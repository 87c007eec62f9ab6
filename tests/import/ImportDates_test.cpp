// Dates as banks write them: found alone or inside text, read under a day/month order, and the
// order decided once over all the values with the value that settled it named.
#include "import/ImportDates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "values/DateEntry.h"

namespace {

// Both order fields get the same value, so a test can fix the reading directly without going
// through a DateOrderVote.
DateDecision Order(DateOrder yearLast) {
  DateDecision decision;
  decision.order = decision.yearLastOrder = yearLast;
  return decision;
}

// The key of text read as a whole field (or found inside it), "" when there is no date in it,
// "bad" when it is no calendar date under the order.
std::string KeyOf(const char* text, bool whole, DateOrder order) {
  WrittenDate date;
  // The two failures stay apart: 20181301 is refused here and gives "", while 2/30/13 has the form
  // of a date, passes, and is refused only by DateKeyOf, giving "bad".
  if (!FindDate(text, whole, date)) return "";
  std::string key;
  return DateKeyOf(date, Order(order), key) == DateFit::Ok ? key : "bad";
}

}  // namespace

TEST(FindDate, EveryFormReadsAsItsDay) {
  const DateOrder MDY = DateOrder::MonthDayYear, DMY = DateOrder::DayMonthYear;
  struct Case {
    const char* text;
    // True asks for a field that holds the date and nothing else, though a time of day may follow:
    // "2018-02-01 10:30" reads, "1/5/09 and more" does not.
    bool whole;
    DateOrder order;
    const char* key;
  };
  // A year written first overrides the order of the row: 2024-01-15 is 15 January even under DMY.
  // After a slash 85 is 1985 and 79 is 2079, but after an apostrophe 99 is 2099.
  const Case cases[] = {
      {"1/5/09", true, MDY, "20090105"},
      {"01/02/07", true, DMY, "20070201"},
      {" 1/ 5'00", true, MDY, "20000105"},
      {"6/30'19", true, MDY, "20190630"},
      {"7/4'2021", true, MDY, "20210704"},
      {"12/31'99", true, MDY, "20991231"},
      {"1.12.08", true, DMY, "20081201"},
      {"25.12.2008", true, DMY, "20081225"},
      {"2024-01-15", true, DMY, "20240115"},
      {"2024'01'02", true, MDY, "20240102"},
      {"20240130", true, MDY, "20240130"},
      {"2018/02/13", true, MDY, "20180213"},
      {"2022.10.03.", true, MDY, "20221003"},
      {"13-02-2018", true, DMY, "20180213"},
      {"27 Feb 2018", true, MDY, "20180227"},
      {"10 Feb 18", true, MDY, "20180210"},
      {"10-feb-18", true, MDY, "20180210"},
      {"Feb 27, 2018", true, DMY, "20180227"},
      {"2018-Feb-27", true, MDY, "20180227"},
      {"27. Februar 2018", true, MDY, "20180227"},
      {"3 f\xC3\xA9vr. 2018", true, MDY, "20180203"},
      {"3 mrt 2018", true, MDY, "20180303"},
      {"2018-02-01 10:30", true, MDY, "20180201"},
      {"2018-02-01T10:30:00Z", true, MDY, "20180201"},
      {"3/15/85", true, MDY, "19850315"},
      {"3/15/79", true, MDY, "20790315"},
      // no calendar date
      {"2012-02-31", true, MDY, "bad"},
      {"2/30/13", true, MDY, "bad"},
      {"13/13/20", true, MDY, "bad"},
      {"2/29/09", true, MDY, "bad"},
      {"2/29/08", true, MDY, "20080229"},
      // no date at all
      {"1/5", true, MDY, ""},
      {"1/5/209", true, MDY, ""},
      {"1-5/09", true, MDY, ""},
      {"12345678", true, MDY, ""},
      {"20181301", true, MDY, ""},
      {"jui 3 2018", true, MDY, ""},
      {"1/5/09 and more", true, MDY, ""},
      {"", true, MDY, ""},
      // inside other text
      {"Booked 2021-03-04 (card)", false, MDY, "20210304"},
      {"Valuta 01.02.2018 EUR", false, DMY, "20180201"},
      {"POS 16.09. 11:32 SPAR", false, DMY, ""},
      {"Invoice 20181301 paid", false, MDY, ""},
      {"Decathlon 12 2018", false, MDY, ""},
      {"Rechnung vom 3 Mai 2018", false, MDY, "20180503"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyOf(c.text, c.whole, c.order), c.key) << c.text;
}

// A two-digit year means what it means to the register.
TEST(FindDate, TwoDigitYearsFollowTheRegistersRule) {
  DateEntry entry;
  // Must agree with the order given to KeyOf below, or 03/01 would be 1 March on one side and 3
  // January on the other.
  entry.SetDateFormat(DATE_FORMAT_MDY);
  for (int year = 0; year < 100; ++year) {
    char typed[16];
    std::snprintf(typed, sizeof typed, "03/01/%02d", year);
    // Read before ParseDate is handed the same buffer, so the import sees the text exactly as it
    // was printed.
    const std::string imported = KeyOf(typed, true, DateOrder::MonthDayYear);
    // Stops the test on a refusal, since the key compared next means something only when the
    // register took the text.
    ASSERT_TRUE(entry.ParseDate(typed)) << year;
    EXPECT_EQ(imported, entry.key()) << year;
  }
}

TEST(DateOrderVote, TheOrderIsDecidedOnceOverAllValues) {
  struct Case {
    std::vector<const char*> dates;
    const char* order;
    const char* reason;
    // True when the values leave a real choice open. 01/02/18 differs between the orders, so it
    // asks; 01/01/18 does not.
    bool asked;
    bool contradicted;
  };
  // 25/03/18 settles its row because 25 can be no month, and 01/02/18 then follows it. 2/30/13
  // also has a number above 12, but is a day under neither order, so it must not settle anything
  // and 01/02/13 leaves the question open.
  const Case cases[] = {
      {{"01/02/18", "25/03/18", "04/05/18"}, "DMY", "25/03/18 has a day above 12 first", false, false},
      {{"01/02/18", "03/25/18"}, "MDY", "03/25/18 has a day above 12 second", false, false},
      {{"2018-03-01", "2018-03-25"}, "YMD", "2018-03-01 puts its four-digit year first", false, false},
      {{"27 Feb 2018"}, "DMY", "27 Feb 2018 names its month", false, false},
      {{"01/02/18", "03/04/18"}, "MDY", "no date has a day above 12", true, false},
      {{"01/01/18", "02/02/18"}, "MDY", "every date reads the same either way", false, false},
      {{"25/01/18", "26/01/18", "01/25/18"},
       "DMY",
       "25/01/18 puts the day first but 01/25/18 the month",
       false,
       true},
      {{"2021-03-04", "03/25/2021"},
       "MDY",
       "03/25/2021 has a day above 12 second; 2021-03-04 and 03/25/2021 write the year in different places",
       false,
       true},
      {{"2/30/13", "01/02/13"}, "MDY", "no date has a day above 12", true, false},  // no day, no vote
  };
  for (const Case& c : cases) {
    // A new vote for each row, because Add gathers values and those of one row would sway the
    // next.
    DateOrderVote vote;
    WrittenDate date;
    for (const char* text : c.dates) {
      ASSERT_TRUE(FindDate(text, true, date)) << text;
      // Added before the next FindDate writes over the shared date.
      vote.Add(date);
    }
    // Nothing is chosen here, so the rows that stay undecided come out as MDY.
    const DateDecision decision = vote.Decide(ReadChoices{});
    // Indexed by the value of DateOrder; a change to the order of its enumerators must be made
    // here too.
    const char* const names[] = {"none", "MDY", "DMY", "YMD"};
    EXPECT_STREQ(names[static_cast<int>(decision.order)], c.order) << c.dates[0];
    EXPECT_EQ(decision.reason, c.reason) << c.dates[0];
    EXPECT_EQ(decision.asked, c.asked) << c.dates[0];
    EXPECT_EQ(decision.contradicted, c.contradicted) << c.dates[0];
  }
}

TEST(DateOrderVote, ChoicesAndTheFallbackAreTakenAsGiven) {
  DateOrderVote vote;
  WrittenDate date;
  ASSERT_TRUE(FindDate("01/02/03", true, date));
  vote.Add(date);
  ReadChoices choices;
  // A fallback gives an order to undecided values but does not count as an answer: asked stays
  // true, and 01/02/03 becomes 1 February 2003.
  choices.fallbackDateOrder = DateOrder::DayMonthYear;
  DateDecision decision = vote.Decide(choices);
  EXPECT_TRUE(decision.asked);
  EXPECT_EQ(decision.ambiguous, std::vector<std::string>{"01/02/03"});
  std::string key;
  ASSERT_EQ(DateKeyOf(date, decision, key), DateFit::Ok);
  EXPECT_EQ(key, "20030201");

  // The fallback stays set, so this also shows that a chosen order wins over it and ends the
  // asking. 01/02/03 now reads as 3 February 2001.
  choices.dateOrder = DateOrder::YearMonthDay;
  decision = vote.Decide(choices);
  EXPECT_FALSE(decision.asked);
  ASSERT_EQ(DateKeyOf(date, decision, key), DateFit::Ok);
  EXPECT_EQ(key, "20010203");
  // A year written last keeps its place under a chosen year-first order.
  ASSERT_TRUE(FindDate("01/02/2003", true, date));
  // Read as DMY, the fallback still in choices; under MDY the key would be 20030102.
  ASSERT_EQ(DateKeyOf(date, decision, key), DateFit::Ok);
  EXPECT_EQ(key, "20030201");
}
