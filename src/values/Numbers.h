// Text-to-number conversions shared by amounts, dates and the Num column: locale-free, never
// reading past the text's terminator, ignoring whatever follows the number.
#pragma once

// '0' to '9' and nothing else, whatever the locale.
inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The longest leading decimal number (white space skipped, optional sign, digits with at most
// one point, optional exponent) as a double; 0 when the text starts with no such number.
// Hexadecimal, "inf" and "nan" are not numbers here. A value beyond the double range gives
// plus or minus HUGE_VAL.
double ParseDecimal(const char* text);

// An optional sign and the decimal digits that follow (white space skipped); 0 without digits.
// A value beyond the range of long is clamped to LONG_MAX or LONG_MIN.
long ParseInteger(const char* text);
