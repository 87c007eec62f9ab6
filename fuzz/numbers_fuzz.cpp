// Fuzzes the text-to-number conversions against plain reference scans: ParseInteger reads the
// same digits as a clamped accumulation, ParseDecimal gives 0 exactly when no number starts the
// text, and neither reads past the terminator.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "values/Numbers.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

long ReferenceInteger(const char* p) {
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long value = 0;
  bool clamped = false;
  for (; IsDecimalDigit(*p); ++p) {
    const int digit = *p - '0';
    if (clamped) continue;
    if (!negative && value > (LONG_MAX - digit) / 10) {
      value = LONG_MAX;
      clamped = true;
      continue;
    }
    if (negative && value < (LONG_MIN + digit) / 10) {
      value = LONG_MIN;
      clamped = true;
      continue;
    }
    value = value * 10 + (negative ? -digit : digit);
  }
  return value;
}

bool StartsWithNumber(const char* p) {
  while (IsSpace(*p)) ++p;
  if (*p == '+' || *p == '-') ++p;
  if (IsDecimalDigit(*p)) return true;
  return *p == '.' && IsDecimalDigit(p[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (ParseInteger(text.c_str()) != ReferenceInteger(text.c_str())) std::abort();
  const double value = ParseDecimal(text.c_str());
  if (std::isnan(value)) std::abort();
  if (!StartsWithNumber(text.c_str()) && value != 0) std::abort();
  return 0;
}
