// Fuzzes typed dates in all four orders: any text parses without reading past its end, and a
// date that parses is a real calendar date whose key spells its year, month and day.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "values/DateEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  DateEntry dates;
  for (int format = 0; format < DATE_FORMAT_COUNT; ++format) {
    dates.SetDateFormat(format);
    std::string text = typed;  // ParseDate writes terminators over the separators
    if (!dates.ParseDate(text.data())) continue;
    if (dates.month() < 1 || dates.month() > 12) std::abort();
    if (dates.day() < 1 || dates.day() > DaysInMonth(dates.month(), dates.year())) std::abort();
    if (dates.year() < 0 || dates.year() > 9999) std::abort();
    char expected[DATE_KEY_SIZE];
    std::snprintf(expected, sizeof expected, "%04d%02d%02d", dates.year(), dates.month(), dates.day());
    if (std::strcmp(expected, dates.key()) != 0) std::abort();
    // The text shown for the key names the same day and month again.
    std::string shown = dates.DateKeyToText(dates.key());
    const int day = dates.day(), month = dates.month();
    if (!dates.ParseDate(shown.data())) std::abort();
    if (dates.day() != day || dates.month() != month) std::abort();
  }
  return 0;
}
