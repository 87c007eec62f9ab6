// The dates the benchmarks' accounts are made of: day d after 1 January 1996, as the register
// stores a date (its key, year and day of the year).
#pragma once
#include <cstdint>

#include "base/BoundedText.h"
#include "data/TransactionRecord.h"
#include "values/DateEntry.h"

inline void StoreBenchDay(int d, TransactionRecord& record) {
  int year = 1996;
  int day = d + 1;
  for (int length = 365 + (year % 4 == 0); day > length; length = 365 + (year % 4 == 0)) {
    day -= length;
    ++year;
  }
  int month = 1;
  int dayOfMonth = day;
  while (dayOfMonth > DaysInMonth(month, year)) dayOfMonth -= DaysInMonth(month++, year);
  FormatText(record.dateKey, "%04d%02d%02d", year, month, dayOfMonth);
  record.year = static_cast<std::uint16_t>(year);
  record.dayOfYear = static_cast<std::uint16_t>(day);
}
