// Calendar dates: the four display orders, the one program-wide DateEntry that parses typed
// dates into eight-digit keys ("YYYYMMDD"), and the conversion of a key back to display text.
#pragma once
#include <cstddef>
#include <cstdint>

// The user's choice of order, stored in the options file as its index.
enum DateFormat : int32_t {
  DATE_FORMAT_MDY = 0,  // "MM/DD/YY", menu command 1026
  DATE_FORMAT_DMY = 1,  // "DD/MM/YY", menu command 1027
  DATE_FORMAT_YMD = 2,  // "YY/MM/DD", menu command 1028
  DATE_FORMAT_YDM = 3,  // "YY/DD/MM", menu command 1029
};
constexpr int DATE_FORMAT_COUNT = 4;

constexpr std::size_t DATE_KEY_SIZE = 9;  // eight digits and the terminator
constexpr std::size_t DATE_TEXT_SIZE = 9;  // "MM/DD/YY" and the terminator
constexpr std::size_t DATE_HELP_SIZE = 256;  // the three lines of BuildDateHelp

using DateKey = char[DATE_KEY_SIZE];
using DateHelpText = char[DATE_HELP_SIZE];

class DateEntry {
 public:
  DateEntry();

  // Sets day, month, year, day of year and the format to 0, and empties the key.
  void Clear();

  // Any index outside 0..3 selects format 0.
  void SetDateFormat(int index);

  // Parses typed text under the current format. On success day, month, year, key and day of
  // year hold the date; on failure they must not be used. The text may be changed (its
  // separators overwritten by terminators): pass a copy when the typed text is still needed.
  // A year typed with four digits from 1000 to 7999 is that year; shorter years, and four digits
  // below 1000, follow the two-digit-year rule. A year from 8000 on fails like any invalid date.
  bool ParseDate(char* text);

  // "MM/DD/YY" and the like for a stored key, in the current format. An empty key gives the key
  // itself; any other result lives in one shared buffer that the next call overwrites.
  const char* DateKeyToText(const char* key) const;

  // The pattern text of the current format ("MM/DD/YY" ...).
  void DateFormatName(char (&out)[DATE_TEXT_SIZE]) const;

  // The three lines listing the accepted forms, with today's date as the example.
  void BuildDateHelp(DateHelpText& out) const;
  // The same with a given key as the example (tests, and callers that have today's key).
  void BuildDateHelpFor(const char* exampleKey, DateHelpText& out) const;

  // Gregorian rule on the entry's year.
  bool IsLeapYear() const;

  // Today's date from the local clock as a key (the free TodayKey, reachable through the object).
  static void TodayKey(char (&out)[DATE_KEY_SIZE]);

  int16_t day() const { return m_Day; }
  int16_t month() const { return m_Month; }
  int16_t year() const { return m_Year; }
  const char* key() const { return m_Key; }
  int16_t dayOfYear() const { return m_DayOfYear; }
  int32_t format() const { return m_DateFormat; }

 private:
  int16_t m_Day;
  int16_t m_Month;
  int16_t m_Year;
  char m_Key[DATE_KEY_SIZE];
  int16_t m_DayOfYear;
  int32_t m_DateFormat;
};

// Today's date from the local clock as a key ("%4d%02d%02d").
void TodayKey(char (&out)[DATE_KEY_SIZE]);

// The days in a month of a year, 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
bool IsLeapYearNumber(int year);

// The one date object of the program.
extern DateEntry g_DateEntry;
