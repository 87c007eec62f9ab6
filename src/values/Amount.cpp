// Amount text: "%1.2f" formatting, the star texts beyond the display limit, thousands commas,
// and the character and range checks of the three kinds of amount input.
#include "values/Amount.h"

#include <cstdio>
#include <cstring>

#include "base/BoundedText.h"
#include "values/Numbers.h"

namespace {

// Keeps the characters for which keep(c, index) holds, in place.
template <typename Keep>
void StripInPlace(char* text, Keep keep) {
  char* out = text;
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    if (keep(text[i], i)) *out++ = text[i];
  }
  *out = '\0';
}

bool OutsideRange(Amount value, Amount upperLimit) {
  // "not >= lower" rather than "< lower" so that a NaN can never pass.
  return value > upperLimit || !(value >= NEGATIVE_LIMIT);
}

bool SignedOutOfRange(char* text, Amount upperLimit) {
  if (text == nullptr || text[0] == '\0') return false;
  StripInPlace(text,
               [](char c, std::size_t i) { return IsDecimalDigit(c) || c == '.' || (c == '-' && i == 0); });
  return OutsideRange(ParseDecimal(text), upperLimit);
}

// Moves the text from position at one place to the right and puts a comma there, when the
// buffer has room for one more character.
void InsertCommaAt(char* text, std::size_t length, std::size_t at, std::size_t capacity) {
  if (length + 2 > capacity) return;
  std::memmove(text + at + 1, text + at, length - at + 1);
  text[at] = ',';
}

}  // namespace

bool FormatAmount(Amount value, char* out, std::size_t capacity) {
  if (capacity == 0) return false;
  const int written = std::snprintf(out, capacity, "%1.2f", value);
  if (written >= 0 && static_cast<std::size_t>(written) < capacity) return true;
  CopyTextN(out, capacity, value < 0 ? STARS_TOO_SMALL : STARS_TOO_LARGE);
  return false;
}

bool FormatAmountLimited(Amount value, char* out, std::size_t capacity) {
  if (value > DISPLAY_LIMIT) return CopyTextN(out, capacity, STARS_TOO_LARGE);
  if (value < -DISPLAY_LIMIT) return CopyTextN(out, capacity, STARS_TOO_SMALL);
  return FormatAmount(value, out, capacity);
}

char* InsertThousandsCommas(char* text, std::size_t capacity) {
  if (text == nullptr || capacity == 0) return text;
  std::size_t length = strnlen(text, capacity);
  if (length == capacity) return text;  // not terminated inside the buffer: leave it alone
  const bool negative = text[0] == '-';
  if ((length > 6 && !negative) || (length > 7 && negative)) {
    InsertCommaAt(text, length, length - 6, capacity);
    length = std::strlen(text);
  }
  if ((length > 10 && !negative) || (length > 11 && negative)) {
    InsertCommaAt(text, length, length - 10, capacity);
  }
  return text;
}

bool AmountHasBadChars(const char* text) {
  if (text == nullptr) return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsDecimalDigit(*p) && *p != '.' && *p != ',' && *p != ' ') return true;
  }
  return false;
}

bool AmountOutOfRange(char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  StripInPlace(text, [](char c, std::size_t) { return IsDecimalDigit(c) || c == '.'; });
  return OutsideRange(ParseDecimal(text), ENTRY_LIMIT);
}

bool SignedAmountHasBadChars(const char* text) {
  if (text == nullptr) return false;
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) continue;
    if (!IsDecimalDigit(c) && c != '.' && c != ',') return true;
  }
  return false;
}

bool OpeningAmountOutOfRange(char* text) { return SignedOutOfRange(text, ENTRY_LIMIT); }

bool StatementAmountOutOfRange(char* text) { return SignedOutOfRange(text, STATEMENT_LIMIT); }
