// ParseDecimal and ParseInteger: a hand-written scan decides where the number ends, so no
// locale, hexadecimal form or runtime-specific exponent letter can change what is read.
#include "values/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* SkipSpace(const char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

const char* SkipDigits(const char* p) {
  while (IsDecimalDigit(*p)) ++p;
  return p;
}

// Rough decimal magnitude of the scanned number, enough to tell an overflow from an
// underflow when the conversion reports that the value is out of range.
long Magnitude(const char* begin, const char* point, const char* mantissaEnd, long exponent) {
  const char* p = begin;
  while (p < point && *p == '0') ++p;
  if (p < point) return static_cast<long>(point - p) + exponent;
  const char* q = point < mantissaEnd ? point + 1 : mantissaEnd;
  long zeros = 0;
  while (q < mantissaEnd && *q == '0') {
    ++q;
    ++zeros;
  }
  return -zeros + exponent;
}

}  // namespace

double ParseDecimal(const char* text) {
  if (text == nullptr) return 0;
  const char* p = SkipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';

  const char* begin = p;
  const char* integerEnd = SkipDigits(begin);
  const char* point = integerEnd;
  const char* end = integerEnd;
  if (*end == '.') end = SkipDigits(end + 1);
  if (end - begin == (*point == '.' ? 1 : 0)) return 0;  // no digit at all
  const char* mantissaEnd = end;

  long exponent = 0;
  if (*end == 'e' || *end == 'E') {
    const char* e = end + 1;
    bool negativeExponent = false;
    if (*e == '+' || *e == '-') negativeExponent = *e++ == '-';
    if (IsDecimalDigit(*e)) {
      while (IsDecimalDigit(*e)) {
        if (exponent < 100000) exponent = exponent * 10 + (*e - '0');
        ++e;
      }
      if (negativeExponent) exponent = -exponent;
      end = e;
    }
  }

  double value = 0;
  const std::from_chars_result result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = Magnitude(begin, point, mantissaEnd, exponent) > 0 ? HUGE_VAL : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0;
  }
  return negative ? -value : value;
}

long ParseInteger(const char* text) {
  if (text == nullptr) return 0;
  const char* p = SkipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Accumulated as a negative number: LONG_MIN has no positive counterpart.
  long value = 0;
  bool clamped = false;
  for (; IsDecimalDigit(*p); ++p) {
    const int digit = *p - '0';
    if (clamped || value < (LONG_MIN + digit) / 10) {
      clamped = true;
      continue;
    }
    value = value * 10 - digit;
  }
  if (clamped) return negative ? LONG_MIN : LONG_MAX;
  if (!negative) return value == LONG_MIN ? LONG_MAX : -value;
  return value;
}
