// Sums of money: how an Amount is written as text for the register and the messages, and
// how typed amount text is checked before it is converted with ParseDecimal.
#pragma once
#include <cstddef>
#include <cstdint>

using Amount = double;

constexpr Amount DISPLAY_LIMIT = 9999999.99;  // beyond it a balance is shown as stars
constexpr Amount ENTRY_LIMIT = 999999.99;  // largest payment, deposit or positive opening balance
constexpr std::int64_t ENTRY_LIMIT_CENTS = 99999999;  // the same in cents, for amounts read as cents
constexpr Amount STATEMENT_LIMIT = 9999999.99;  // largest positive statement balance
constexpr Amount NEGATIVE_LIMIT = -9999999.99;  // smallest opening or statement balance

constexpr const char* STARS_TOO_LARGE = "*******.**";
constexpr const char* STARS_TOO_SMALL = "-*******.**";

// A buffer that always holds a formatted, comma-grouped amount: a formatted amount within the
// display limit is at most 11 characters, 13 with its commas; 32 leaves room for any value.
constexpr std::size_t AMOUNT_TEXT_SIZE = 32;
using AmountText = char[AMOUNT_TEXT_SIZE];

// How many characters the callers read from each kind of amount box.
constexpr std::size_t REGISTER_AMOUNT_CHARS = 88;
constexpr std::size_t OPENING_AMOUNT_CHARS = 11;
constexpr std::size_t STATEMENT_AMOUNT_CHARS = 14;

// The messages the callers show when a typed amount is rejected (information icon).
constexpr const char* AMOUNT_ERROR_TITLE = "Amount Error";
constexpr const char* REGISTER_AMOUNT_MESSAGE =
    "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00.";
constexpr const char* OPENING_AMOUNT_MESSAGE = "Enter a valid amount in the following\nformat 000,000.00.";
constexpr const char* STATEMENT_AMOUNT_MESSAGE =
    "Enter a valid amount in the following\nformat 0,000,000.00.";

// "%1.2f": optional '-', digits, point, two decimals, rounded from the exact binary value.
// Returns false when the text did not fit; the buffer then holds the star text of the
// value's sign (never a cut number). An AmountText always fits a value within 1e28.
bool FormatAmount(Amount value, char* out, std::size_t capacity);

// The star texts beyond +-DISPLAY_LIMIT (strict comparisons), FormatAmount otherwise.
bool FormatAmountLimited(Amount value, char* out, std::size_t capacity);

// Inserts at most two thousands commas in place and returns text. capacity is the size of the
// whole buffer; a comma that would not fit with the terminator is left out.
char* InsertThousandsCommas(char* text, std::size_t capacity);

template <std::size_t N>
inline bool FormatAmount(Amount value, char (&out)[N]) {
  return FormatAmount(value, out, N);
}
template <std::size_t N>
inline bool FormatAmountLimited(Amount value, char (&out)[N]) {
  return FormatAmountLimited(value, out, N);
}
template <std::size_t N>
inline char* InsertThousandsCommas(char (&text)[N]) {
  return InsertThousandsCommas(text, N);
}

// Register payment or deposit: true when a character is not a digit, '.', ',' or space.
bool AmountHasBadChars(const char* text);
// Register payment or deposit: strips in place everything but digits and '.', then true when
// the value is above ENTRY_LIMIT or below NEGATIVE_LIMIT. An empty text is in range.
bool AmountOutOfRange(char* text);

// Dialog amount boxes: true when a character is not a digit, '.' or ',', a '-' counting only
// as the very first character. An empty text has no bad characters.
bool SignedAmountHasBadChars(const char* text);
// Opening balance: strips in place everything but digits, '.' and a leading '-', then true
// when the value is above ENTRY_LIMIT or below NEGATIVE_LIMIT.
bool OpeningAmountOutOfRange(char* text);
// Statement balance: as OpeningAmountOutOfRange with STATEMENT_LIMIT as the upper limit.
bool StatementAmountOutOfRange(char* text);
