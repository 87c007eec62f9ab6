// Finding dates in statement text, deciding their day/month order over all values, and keys.
#include "import/ImportDates.h"

#include <cstdio>
#include <utility>

#include "import/ImportText.h"
#include "values/DateEntry.h"

namespace {

constexpr int FIRST_YEAR = 1000;  // the register's range of four-digit years
constexpr int LAST_YEAR = 7999;

// Month names folded to plain letters, in English, German, French, Dutch, Spanish, Italian and
// Portuguese; a word names a month when it is one of these or begins one with at least three
// letters (Feb, Mär, févr, Sept), and names no other month ("jui" is juin or juillet: none).
struct MonthName {
  const char* word;
  int month;
};
constexpr MonthName MONTH_NAMES[] = {
    {"january", 1},   {"januar", 1},     {"janner", 1},     {"janvier", 1},   {"januari", 1},
    {"enero", 1},     {"gennaio", 1},    {"janeiro", 1},    {"february", 2},  {"februar", 2},
    {"fevrier", 2},   {"februari", 2},   {"febrero", 2},    {"febbraio", 2},  {"fevereiro", 2},
    {"march", 3},     {"marz", 3},       {"maerz", 3},      {"mars", 3},      {"maart", 3},
    {"mrt", 3},       {"marzo", 3},      {"marco", 3},      {"april", 4},     {"avril", 4},
    {"abril", 4},     {"aprile", 4},     {"may", 5},        {"mai", 5},       {"mei", 5},
    {"mayo", 5},      {"maggio", 5},     {"maio", 5},       {"june", 6},      {"juni", 6},
    {"juin", 6},      {"junio", 6},      {"giugno", 6},     {"junho", 6},     {"july", 7},
    {"juli", 7},      {"juillet", 7},    {"julio", 7},      {"luglio", 7},    {"julho", 7},
    {"august", 8},    {"aout", 8},       {"augustus", 8},   {"agosto", 8},    {"september", 9},
    {"septembre", 9}, {"septiembre", 9}, {"settembre", 9},  {"setembro", 9},  {"october", 10},
    {"oktober", 10},  {"octobre", 10},   {"octubre", 10},   {"ottobre", 10},  {"outubro", 10},
    {"november", 11}, {"novembre", 11},  {"noviembre", 11}, {"novembro", 11}, {"december", 12},
    {"dezember", 12}, {"decembre", 12},  {"diciembre", 12}, {"dicembre", 12}, {"dezembro", 12},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsNumericSeparator(char c) { return c == '/' || c == '.' || c == '-' || c == '\''; }
bool IsNamedSeparator(char c) { return c == ' ' || c == '-' || c == '.' || c == '/' || c == ','; }

int MonthOfWord(std::string_view word) {
  // Most words of a statement's text begin with a letter no month name begins with.
  if (word.size() < 3 || word.size() > 24 ||
      std::string_view("adefgjlmnosADEFGJLMNOS").find(word[0]) == std::string_view::npos) {
    return 0;
  }
  const std::string folded = FoldedWords(word);
  if (folded.size() < 3 || folded.find(' ') != std::string::npos) return 0;
  int found = 0;
  for (const MonthName& name : MONTH_NAMES) {
    if (name.word[0] != folded[0] || std::string_view(name.word).compare(0, folded.size(), folded) != 0)
      continue;
    if (found != 0 && found != name.month) return 0;
    found = name.month;
  }
  return found;
}

// A run of digits at text[i]; false when there is none or it is longer than maxDigits.
bool ReadNumber(std::string_view text, std::size_t& i, int maxDigits, int& value, int& digits) {
  value = 0;
  digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (++digits > maxDigits) return false;
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  return digits > 0;
}

void SkipSpaces(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

// Separators of a named date: spaces, dashes, dots, slashes and commas, at least one.
bool SkipNamedSeparators(std::string_view text, std::size_t& i) {
  const std::size_t from = i;
  while (i < text.size() && IsNamedSeparator(text[i])) ++i;
  return i > from && i - from <= 3;
}

// A month word at text[i] (a trailing dot is the abbreviation's); its month or 0.
int ReadMonthWord(std::string_view text, std::size_t& i) {
  const std::size_t from = i;
  while (i < text.size() && IsLetterByte(text[i]) && i - from <= 24) ++i;
  return MonthOfWord(text.substr(from, i - from));
}

// What may follow a date that stands alone in its field: nothing, a dot (2018.03.01.), or a
// time of day after a space or a 'T'.
bool EndsWholeDate(std::string_view text, std::size_t i) {
  if (i < text.size() && text[i] == '.') ++i;
  const std::string_view rest = Trimmed(text.substr(i));
  if (rest.empty()) return true;
  if (i >= text.size() || (text[i] != ' ' && text[i] != 'T')) return false;
  const std::string_view time = Trimmed(text.substr(i + 1));
  return !time.empty() && IsDigit(time[0]) && time.find(':') != std::string_view::npos;
}

// Where a found date ends: not inside a longer number or word, not an hour ("16.09. 11:32");
// a time may follow a 'T' (2018-02-01T10:30).
bool EndsFoundDate(std::string_view text, std::size_t i) {
  if (i >= text.size()) return true;
  if (text[i] == 'T' && i + 1 < text.size() && IsDigit(text[i + 1])) return true;
  return !IsDigit(text[i]) && text[i] != ':' && !IsLetterByte(text[i]);
}

bool Ends(std::string_view text, std::size_t i, bool whole) {
  return whole ? EndsWholeDate(text, i) : EndsFoundDate(text, i);
}

bool ReadCompact(std::string_view text, std::size_t at, bool whole, WrittenDate& date) {
  std::size_t i = at;
  int value = 0, digits = 0;
  if (!ReadNumber(text, i, 8, value, digits) || digits != 8 || !Ends(text, i, whole)) return false;
  const int year = value / 10000, month = value / 100 % 100, day = value % 100;
  // Eight digits are a date only where they spell one: an account or reference number rarely does.
  if (year < 1900 || year > 2199 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  date = WrittenDate{};
  date.part[0] = year, date.part[1] = month, date.part[2] = day;
  date.digits[0] = 4, date.digits[1] = 2, date.digits[2] = 2;
  date.compact = true;
  date.text = std::string(text.substr(at, i - at));
  return true;
}

// p1 sep p2 sep p3: the same separator twice, or an apostrophe before the year (1/5'09), or
// apostrophes both times (2024'01'02); spaces may pad a part (" 1/ 5'00").
bool ReadNumeric(std::string_view text, std::size_t at, bool whole, WrittenDate& date) {
  WrittenDate found;
  std::size_t i = at;
  if (!ReadNumber(text, i, 4, found.part[0], found.digits[0])) return false;
  if (i >= text.size() || !IsNumericSeparator(text[i])) return false;
  const char first = text[i++];
  SkipSpaces(text, i);
  if (!ReadNumber(text, i, 2, found.part[1], found.digits[1])) return false;
  if (i >= text.size() || !IsNumericSeparator(text[i])) return false;
  const char second = text[i++];
  if (second != first && !(second == '\'' && first != '\'')) return false;
  SkipSpaces(text, i);
  if (!ReadNumber(text, i, 4, found.part[2], found.digits[2]) || found.digits[2] == 3) return false;
  if (found.digits[0] == 4 && found.digits[2] > 2) return false;
  if (found.digits[0] == 3) return false;
  if (!Ends(text, i, whole)) return false;
  found.apostropheYear = second == '\'';
  found.apostrophes = first == '\'';
  found.text = std::string(Trimmed(text.substr(at, i - at)));
  date = found;
  return true;
}

// 27 Feb 2018, 10-Feb-18, 27. Februar 2018, 2018-Feb-27, Feb 27, 2018.
bool ReadNamed(std::string_view text, std::size_t at, bool whole, WrittenDate& date) {
  WrittenDate found;
  std::size_t i = at;
  if (IsDigit(text[i])) {
    if (!ReadNumber(text, i, 4, found.part[0], found.digits[0]) || found.digits[0] == 3) return false;
    if (!SkipNamedSeparators(text, i) || i >= text.size()) return false;
    found.namedMonth = ReadMonthWord(text, i);
    found.monthAt = 1;
    if (found.namedMonth == 0) return false;
    if (i < text.size() && text[i] == '.') ++i;
    if (!SkipNamedSeparators(text, i)) return false;
    if (!ReadNumber(text, i, 4, found.part[2], found.digits[2]) || found.digits[2] == 3) return false;
    if (found.digits[0] == 4 && found.digits[2] > 2) return false;
    if (found.digits[0] != 4 && found.digits[2] == 1) return false;
  } else {
    found.namedMonth = ReadMonthWord(text, i);
    found.monthAt = 0;
    if (found.namedMonth == 0) return false;
    if (i < text.size() && text[i] == '.') ++i;
    if (!SkipNamedSeparators(text, i)) return false;
    if (!ReadNumber(text, i, 2, found.part[1], found.digits[1])) return false;
    if (!SkipNamedSeparators(text, i)) return false;
    if (!ReadNumber(text, i, 4, found.part[2], found.digits[2]) || found.digits[2] < 2 ||
        found.digits[2] == 3) {
      return false;
    }
  }
  if (!Ends(text, i, whole)) return false;
  found.text = std::string(Trimmed(text.substr(at, i - at)));
  date = found;
  return true;
}

bool ReadDateAt(std::string_view text, std::size_t at, bool whole, WrittenDate& date) {
  if (IsDigit(text[at])) {
    return ReadCompact(text, at, whole, date) || ReadNumeric(text, at, whole, date) ||
           ReadNamed(text, at, whole, date);
  }
  return IsLetterByte(text[at]) && ReadNamed(text, at, whole, date);
}

int FullYear(int year, int digits, bool apostrophe) {
  if (digits == 4) return year;
  if (digits > 2) return -1;
  if (apostrophe) return 2000 + year;
  // The register's own rule for a two-digit year (DateEntry): 80..99 are the 1900s.
  return year >= 80 ? 1900 + year : 2000 + year;
}

bool IsCalendarDate(int year, int month, int day) {
  return year >= FIRST_YEAR && year <= LAST_YEAR && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(month, year);
}

// The parts of date as year, month and day under the decision; false for a three-digit year.
bool PartsOf(const WrittenDate& date, const DateDecision& decision, bool swapDayMonth, int& y, int& m,
             int& d) {
  const int* p = date.part;
  int yearAt = 2;
  switch (ShapeOf(date)) {
    case DateShape::Named:
      m = date.namedMonth;
      if (date.monthAt == 0) {
        d = p[1], yearAt = 2;
      } else if (date.digits[0] == 4) {
        d = p[2], yearAt = 0;
      } else {
        d = p[0], yearAt = 2;
      }
      break;
    case DateShape::YearFirst: m = p[1], d = p[2], yearAt = 0; break;
    case DateShape::Open:
      if (decision.openYearFirst) {
        m = p[1], d = p[2], yearAt = 0;
        break;
      }
      [[fallthrough]];
    case DateShape::YearLast:
      if (decision.yearLastOrder == DateOrder::DayMonthYear) {
        d = p[0], m = p[1];
      } else {
        m = p[0], d = p[1];
      }
      break;
  }
  if (swapDayMonth) std::swap(d, m);
  y = FullYear(p[yearAt], date.digits[yearAt], date.apostropheYear);
  return y >= 0;
}

}  // namespace

DateShape ShapeOf(const WrittenDate& date) {
  if (date.namedMonth != 0) return DateShape::Named;
  if (date.compact || date.apostrophes || date.digits[0] == 4 || (date.digits[2] <= 2 && date.part[0] > 31)) {
    return DateShape::YearFirst;
  }
  if (date.digits[2] == 4 || date.apostropheYear) return DateShape::YearLast;
  return DateShape::Open;
}

bool FindDate(std::string_view text, bool whole, WrittenDate& date) {
  if (whole) {
    const std::string_view trimmed = Trimmed(text);
    return !trimmed.empty() && ReadDateAt(trimmed, 0, true, date);
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool startsNumber = IsDigit(text[at]) && (at == 0 || !IsDigit(text[at - 1]));
    const bool startsWord = IsLetterByte(text[at]) && (at == 0 || !IsLetterByte(text[at - 1]));
    if ((startsNumber || startsWord) && ReadDateAt(text, at, false, date)) return true;
  }
  return false;
}

void DateOrderVote::Add(const WrittenDate& date) {
  const auto sample = [&](std::string& kept) {
    if (kept.empty()) kept = date.text;
  };
  switch (ShapeOf(date)) {
    case DateShape::Named:
      ++named_;
      namedDayFirst_ = date.monthAt != 0;
      sample(namedSample_);
      return;
    case DateShape::YearFirst:
      ++yearFirst_;
      sample(yearFirstSample_);
      return;
    case DateShape::YearLast:
    case DateShape::Open: break;
  }
  ++yearLast_;
  sample(yearLastSample_);
  // Only a day that its month has settles the order: 2/30/13 is no date either way.
  const int first = date.part[0], second = date.part[1];
  const auto isDay = [](int day, int month) { return day <= DaysInMonth(month, 2000); };
  if (first > 12 && second >= 1 && second <= 12 && isDay(first, second)) {
    ++dayFirst_;
    sample(dayFirstSample_);
  } else if (second > 12 && first >= 1 && first <= 12 && isDay(second, first)) {
    ++monthFirst_;
    sample(monthFirstSample_);
  } else if (first != second && first <= 12 && second <= 12) {
    ++readDifferently_;
    if (ambiguous_.size() < 2 && (ambiguous_.empty() || ambiguous_[0] != date.text))
      ambiguous_.push_back(date.text);
  }
}

DateDecision DateOrderVote::Decide(const ReadChoices& choices) const {
  DateDecision decision;
  const DateOrder fallback =
      choices.fallbackDateOrder == DateOrder::Unknown ? DateOrder::MonthDayYear : choices.fallbackDateOrder;
  const DateOrder dayMonthFallback = fallback == DateOrder::YearMonthDay ? DateOrder::MonthDayYear : fallback;
  const bool mixedYearPlaces = yearFirst_ > 0 && yearLast_ > 0;
  decision.contradicted = (dayFirst_ > 0 && monthFirst_ > 0) || mixedYearPlaces;
  decision.dayMonthMatters = yearLast_ > 0;

  if (choices.dateOrder != DateOrder::Unknown) {
    decision.order = choices.dateOrder;
    decision.openYearFirst = choices.dateOrder == DateOrder::YearMonthDay;
    decision.yearLastOrder = decision.openYearFirst ? dayMonthFallback : choices.dateOrder;
    decision.reason = "chosen";
    return decision;
  }
  decision.yearLastOrder = dayMonthFallback;
  if (dayFirst_ > 0 && monthFirst_ > 0) {
    decision.yearLastOrder = dayFirst_ > monthFirst_   ? DateOrder::DayMonthYear
                             : monthFirst_ > dayFirst_ ? DateOrder::MonthDayYear
                                                       : dayMonthFallback;
    decision.order = decision.yearLastOrder;
    decision.reason = dayFirstSample_ + " puts the day first but " + monthFirstSample_ + " the month";
  } else if (dayFirst_ > 0) {
    decision.order = decision.yearLastOrder = DateOrder::DayMonthYear;
    decision.settled = true;
    decision.dayMonthSettled = true;
    decision.reason = dayFirstSample_ + " has a day above 12 first";
  } else if (monthFirst_ > 0) {
    decision.order = decision.yearLastOrder = DateOrder::MonthDayYear;
    decision.settled = true;
    decision.dayMonthSettled = true;
    decision.reason = monthFirstSample_ + " has a day above 12 second";
  } else if (yearLast_ > 0 && readDifferently_ == 0) {
    decision.order = dayMonthFallback;
    decision.reason = "every date reads the same either way";
  } else if (yearLast_ > 0) {
    decision.order = fallback;
    decision.openYearFirst = fallback == DateOrder::YearMonthDay;
    decision.asked = true;
    decision.ambiguous = ambiguous_;
    decision.reason = "no date has a day above 12";
  } else if (yearFirst_ > 0) {
    decision.order = DateOrder::YearMonthDay;
    decision.settled = true;
    decision.reason = yearFirstSample_ + " puts its four-digit year first";
  } else if (named_ > 0) {
    // Named months settle nothing for numbers, but a number date read later (one found in a
    // long text) is read in the order the evidence names.
    decision.order = decision.yearLastOrder =
        namedDayFirst_ ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
    decision.settled = true;
    decision.reason = namedSample_ + " names its month";
  }
  if (mixedYearPlaces) {
    decision.reason += (decision.reason.empty() ? "" : "; ") + yearFirstSample_ + " and " + yearLastSample_ +
                       " write the year in different places";
  }
  return decision;
}

DateFit DateKeyOf(const WrittenDate& date, const DateDecision& decision, std::string& key) {
  int y = 0, m = 0, d = 0;
  if (!PartsOf(date, decision, false, y, m, d)) return DateFit::NotADate;
  if (!IsCalendarDate(y, m, d)) {
    const DateShape shape = ShapeOf(date);
    const bool swappable =
        shape == DateShape::YearLast || (shape == DateShape::Open && !decision.openYearFirst);
    if (swappable && PartsOf(date, decision, true, y, m, d) && IsCalendarDate(y, m, d))
      return DateFit::OtherOrder;
    return DateFit::NotADate;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
  key = text;
  return DateFit::Ok;
}

std::string DateError(const WrittenDate& date, DateFit fit) {
  if (fit == DateFit::OtherOrder)
    return "the date " + date.text + " does not fit the day/month order of the file";
  return "the date " + date.text + " is not a calendar date";
}
