// The date object: parsing typed dates under the chosen order with the two-digit-year rule and
// the calendar checks, writing and showing date keys, today's key and the list of accepted forms.
#include "values/DateEntry.h"

#include <cstring>
#include <ctime>

#include "base/BoundedText.h"
#include "base/Log.h"
#include "values/Numbers.h"

DateEntry g_DateEntry;

namespace {

const char* const FORMAT_NAMES[DATE_FORMAT_COUNT] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD", "YY/DD/MM"};

constexpr std::size_t MIN_DATE_CHARS = 5;
constexpr std::size_t MAX_DATE_CHARS = 8;
constexpr std::size_t COMPACT_DATE_CHARS = 6;
constexpr long FIRST_FULL_YEAR = 1000;
constexpr long LARGEST_YEAR = 7999;  // a year typed as 8000 or more is refused
constexpr std::size_t FULL_YEAR_DIGITS = 4;

// The text shown by DateKeyToText; every call overwrites it.
char g_DateText[DATE_TEXT_SIZE];

bool IsSeparator(char c) { return c == '/' || c == ' '; }
bool IsValidFormat(int32_t format) { return format >= 0 && format < DATE_FORMAT_COUNT; }

bool HasOnlyDateCharacters(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsDecimalDigit(*p) && !IsSeparator(*p)) return false;
  }
  return true;
}

// A typed part: its number and how many digits it was typed with.
struct DatePart {
  long number;
  std::size_t digits;
};

// Splits "p1/p2/p3" (separators '/' or space, exactly two, no empty part) at its separators.
bool SplitAtSeparators(char* text, DatePart (&parts)[3]) {
  char* starts[3] = {text, nullptr, nullptr};
  int separators = 0;
  for (char* p = text; *p != '\0'; ++p) {
    if (!IsSeparator(*p)) continue;
    if (++separators > 2) return false;
    *p = '\0';
    starts[separators] = p + 1;
  }
  if (separators != 2) return false;
  for (int i = 0; i < 3; ++i) {
    if (*starts[i] == '\0') return false;
    parts[i] = {ParseInteger(starts[i]), std::strlen(starts[i])};
  }
  return true;
}

// Cuts "p1p2p3" (six digits) into three two-digit parts.
bool SplitCompact(const char* text, std::size_t length, DatePart (&parts)[3]) {
  if (length != COMPACT_DATE_CHARS) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const char pair[3] = {text[2 * i], text[2 * i + 1], '\0'};
    parts[i] = {ParseInteger(pair), 2};
  }
  return true;
}

// "MM/DD/YY" with spaces for its separators (characters 2 and 5): "MM DD YY".
void SpaceSeparators(char (&text)[DATE_TEXT_SIZE]) {
  const std::size_t length = std::strlen(text);
  if (length > 2) text[2] = ' ';
  if (length > 5) text[5] = ' ';
}

// "MM/DD/YY" without its separators (characters 2 and 5): "MMDDYY".
void StripSeparators(const char* text, char (&out)[DATE_TEXT_SIZE]) {
  std::size_t n = 0;
  for (std::size_t i = 0; text[i] != '\0' && n < DATE_TEXT_SIZE - 1; ++i) {
    if (i != 2 && i != 5) out[n++] = text[i];
  }
  out[n] = '\0';
}

// A year typed with four digits from 1000 on is that year. Otherwise 80..99 are the 1900s and
// every other number (100..999, and four digits below 1000, included) is counted from 2000.
long FullYear(const DatePart& year) {
  if (year.digits == FULL_YEAR_DIGITS && year.number >= FIRST_FULL_YEAR) return year.number;
  return year.number >= 80 && year.number <= 99 ? year.number + 1900 : year.number + 2000;
}

// The two key characters of each display position, in the order of a format.
struct PartOrder {
  int keyOffset[3];
};
const PartOrder DISPLAY_ORDER[DATE_FORMAT_COUNT] = {
    {{4, 6, 2}},  // month, day, year
    {{6, 4, 2}},  // day, month, year
    {{2, 4, 6}},  // year, month, day
    {{2, 6, 4}},  // year, day, month
};

}  // namespace

bool IsLeapYearNumber(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int month, int year) {
  static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYearNumber(year)) return 29;
  return DAYS[month - 1];
}

void TodayKey(char (&out)[DATE_KEY_SIZE]) {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) {
    out[0] = '\0';
    return;
  }
  FormatText(out, "%4d%02d%02d", local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

DateEntry::DateEntry() { Clear(); }

void DateEntry::Clear() {
  m_Day = 0;
  m_Month = 0;
  m_Year = 0;
  std::memset(m_Key, 0, sizeof m_Key);
  m_DayOfYear = 0;
  m_DateFormat = 0;
}

void DateEntry::SetDateFormat(int index) { m_DateFormat = IsValidFormat(index) ? index : 0; }

void DateEntry::TodayKey(char (&out)[DATE_KEY_SIZE]) { ::TodayKey(out); }

bool DateEntry::IsLeapYear() const { return IsLeapYearNumber(m_Year); }

bool DateEntry::ParseDate(char* text) {
  m_Day = 0;
  m_Month = 0;
  m_Year = 0;
  m_DayOfYear = 0;
  if (text == nullptr || !HasOnlyDateCharacters(text)) return false;
  const std::size_t length = std::strlen(text);
  if (length < MIN_DATE_CHARS || length > MAX_DATE_CHARS) return false;

  DatePart parts[3] = {{0, 0}, {0, 0}, {0, 0}};
  const bool hasSeparator = std::strpbrk(text, "/ ") != nullptr;
  const bool split = hasSeparator ? SplitAtSeparators(text, parts) : SplitCompact(text, length, parts);
  if (!split) return false;

  long day = 0, month = 0;
  DatePart yearPart = {0, 0};
  switch (m_DateFormat) {
    case DATE_FORMAT_MDY:
      month = parts[0].number;
      day = parts[1].number;
      yearPart = parts[2];
      break;
    case DATE_FORMAT_DMY:
      day = parts[0].number;
      month = parts[1].number;
      yearPart = parts[2];
      break;
    case DATE_FORMAT_YMD:
      yearPart = parts[0];
      month = parts[1].number;
      day = parts[2].number;
      break;
    case DATE_FORMAT_YDM:
      yearPart = parts[0];
      day = parts[1].number;
      month = parts[2].number;
      break;
    default:
      LogMessage("m_DateFormat is not specified: day/month");
      LogMessage("DateFormat is not specified: year");
      return false;
  }

  // Every part has at most four digits, so these fit the 16-bit fields before the checks.
  const long year = FullYear(yearPart);
  if (year > LARGEST_YEAR) return false;
  m_Year = static_cast<int16_t>(year);
  m_Month = static_cast<int16_t>(month);
  m_Day = static_cast<int16_t>(day);
  if (m_Month < 1 || m_Month > 12) return false;
  if (m_Day < 1 || m_Day > DaysInMonth(m_Month, m_Year)) return false;

  FormatText(m_Key, "%4u%02d%02d", static_cast<unsigned>(m_Year), m_Month, m_Day);
  int dayOfYear = m_Day;
  for (int earlier = 1; earlier < m_Month; ++earlier) dayOfYear += DaysInMonth(earlier, m_Year);
  m_DayOfYear = static_cast<int16_t>(dayOfYear);
  return true;
}

const char* DateEntry::DateKeyToText(const char* key) const {
  if (key == nullptr) return "";
  if (key[0] == '\0') return key;
  CopyText(g_DateText, "00/00/00");
  if (!IsValidFormat(m_DateFormat)) return g_DateText;
  // A damaged key shorter than eight characters leaves the missing digits at '0'.
  const std::size_t length = strnlen(key, DATE_KEY_SIZE - 1);
  const PartOrder& order = DISPLAY_ORDER[m_DateFormat];
  for (int position = 0; position < 3; ++position) {
    for (int i = 0; i < 2; ++i) {
      const std::size_t from = static_cast<std::size_t>(order.keyOffset[position]) + i;
      if (from < length) g_DateText[position * 3 + i] = key[from];
    }
  }
  return g_DateText;
}

void DateEntry::DateFormatName(char (&out)[DATE_TEXT_SIZE]) const {
  CopyText(out, FORMAT_NAMES[IsValidFormat(m_DateFormat) ? m_DateFormat : 0]);
}

void DateEntry::BuildDateHelp(DateHelpText& out) const {
  char today[DATE_KEY_SIZE];
  ::TodayKey(today);
  BuildDateHelpFor(today, out);
}

void DateEntry::BuildDateHelpFor(const char* exampleKey, DateHelpText& out) const {
  char pattern[DATE_TEXT_SIZE];
  char example[DATE_TEXT_SIZE];
  DateFormatName(pattern);
  CopyText(example, DateKeyToText(exampleKey));

  char line[96];
  FormatText(out, "    %s (i.e. %s) - leading zeros not required\n", pattern, example);

  char spacedPattern[DATE_TEXT_SIZE];
  char spacedExample[DATE_TEXT_SIZE];
  CopyText(spacedPattern, pattern);
  CopyText(spacedExample, example);
  SpaceSeparators(spacedPattern);
  SpaceSeparators(spacedExample);
  FormatText(line, "    %s (i.e. %s) - leading zeros not required\n", spacedPattern, spacedExample);
  AppendText(out, line);

  char compactPattern[DATE_TEXT_SIZE];
  char compactExample[DATE_TEXT_SIZE];
  StripSeparators(pattern, compactPattern);
  StripSeparators(example, compactExample);
  FormatText(line, "    %s (i.e. %s) - leading zeros required", compactPattern, compactExample);
  AppendText(out, line);
}
