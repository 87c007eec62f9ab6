// Dates as banks write them: found in a field's text, the day/month order decided once over all
// the values of a file (QIF) or a column (CSV), never row by row, and each read into a key.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "import/Statement.h"

// A date as written: its three parts in the order of the text.
struct WrittenDate {
  int part[3] = {0, 0, 0};  // the numbers as written; 0 for a month written in words
  int digits[3] = {0, 0, 0};  // how many digits each number was written with
  int namedMonth = 0;  // 1..12 when the month is a word ("27 Feb 2018")
  int monthAt = -1;  // the part the month word stands in
  bool apostropheYear = false;  // M/D'YY, YYYY'MM'DD: the year is beside an apostrophe (2000 and later)
  bool apostrophes = false;  // both separators are apostrophes: the year comes first
  bool compact = false;  // YYYYMMDD
  std::string text;  // the date's own text, for the evidence
};

// Where a written date puts its year, which decides what its numbers can settle.
enum class DateShape {
  YearFirst,  // four digits first (2018-03-01, 2018/03/01, 2024'01'02, 20180301) or a first part above 31
  YearLast,  // four digits or an apostrophe last (01/02/2018, 1/5'09)
  Open,  // two-digit parts only (01/02/03): year last unless the order says otherwise
  Named,  // the month in words
};
DateShape ShapeOf(const WrittenDate& date);

// Finds a date in text. whole: the text is the date alone, a time of day may follow it
// ("2018-03-01 12:30"); otherwise the first date inside the text ("Valuta 01.02.2018 EUR").
bool FindDate(std::string_view text, bool whole, WrittenDate& date);

// How a file's or a column's dates are read, and why.
struct DateDecision {
  DateOrder order = DateOrder::Unknown;  // the order named in the evidence
  DateOrder yearLastOrder = DateOrder::MonthDayYear;  // day/month order of year-last dates
  bool openYearFirst = false;  // two-digit dates read year first (chosen YMD)
  std::string reason;
  bool settled = false;  // the values decided it (not a choice, not the fallback)
  bool dayMonthSettled = false;  // a day above 12 decided the order of the year-last dates
  bool dayMonthMatters = false;  // there are year-last dates, whose day and month the order tells apart
  bool asked = false;
  bool contradicted = false;
  std::vector<std::string> ambiguous;  // two dates that read differently either way
};

// Collects what the dates of one file or column say about their order.
class DateOrderVote {
 public:
  void Add(const WrittenDate& date);
  DateDecision Decide(const ReadChoices& choices) const;

 private:
  int yearFirst_ = 0, yearLast_ = 0, named_ = 0;  // by shape (Open counts as year last)
  int dayFirst_ = 0, monthFirst_ = 0;  // values above 12 in the first or second place
  int readDifferently_ = 0;  // values whose day and month differ, both 12 or less
  bool namedDayFirst_ = true;
  std::string yearFirstSample_, yearLastSample_, dayFirstSample_, monthFirstSample_, namedSample_;
  std::vector<std::string> ambiguous_;
};

enum class DateFit {
  Ok,
  NotADate,  // no calendar date in either order (2012-02-31, 13/13/20, a three-digit year)
  OtherOrder,  // a calendar date only in the order the decision did not take (contradicting values)
};

// The key "YYYYMMDD" of date read as decision says. Two-digit years follow the register's rule
// (80..99 are the 1900s, the rest 2000 and later); after an apostrophe they are 2000 and later.
DateFit DateKeyOf(const WrittenDate& date, const DateDecision& decision, std::string& key);

// The error text of a date that does not fit, for an error row.
std::string DateError(const WrittenDate& date, DateFit fit);
