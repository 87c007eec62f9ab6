// Matching for Find: searching a field with or without case, the whole-word test and the
// searched texts, written into a caller's buffer so a search allocates nothing per row.
#include "find/FindMatch.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/BoundedText.h"
#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

bool IsWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool FoldedEqualAt(std::string_view field, std::size_t at, std::string_view search) {
  for (std::size_t k = 0; k < search.size(); ++k) {
    if (Fold(field[at + k]) != Fold(search[k])) return false;
  }
  return true;
}

// Below this size (above every amount the register can show) a hundredfold amount fits 32 bits
// and is off by less than 1e-6 of a cent in a double, far less than the margin kept from a half
// cent, so its rounding to cents is certain. Thirty-two bits keep the conversion and the digits
// in single instructions on a 32-bit processor.
constexpr Amount CERTAIN_CENTS_LIMIT = 2e7;
constexpr Amount HALF_CENT_MARGIN = 1e-3;

// The whole cents "%1.2f" rounds |value| to, or 0 where that is not certain without printf: a
// value near a half cent (printf rounds the exact binary value), one too large or not finite,
// and one that rounds to no cents at all (whose sign printf keeps: "-0.00").
std::uint32_t CertainCents(Amount value) {
  const Amount magnitude = std::fabs(value);
  if (!(magnitude < CERTAIN_CENTS_LIMIT)) return 0;
  const Amount scaled = magnitude * 100;
  const std::uint32_t whole = static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));  // scaled < 2^31
  const Amount fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < HALF_CENT_MARGIN) return 0;
  return whole + (fraction > 0.5 ? 1 : 0);
}

// "%1.2f" of a sign and a count of cents, written from the right.
void WriteCents(bool negative, std::uint32_t cents, SearchTextBuffer& buffer) {
  char digits[16];
  std::size_t at = sizeof digits;
  digits[--at] = '\0';
  digits[--at] = static_cast<char>('0' + cents % 10);
  digits[--at] = static_cast<char>('0' + cents / 10 % 10);
  digits[--at] = '.';
  std::uint32_t units = cents / 100;
  do {
    digits[--at] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (negative) digits[--at] = '-';
  CopyTextN(buffer, AMOUNT_TEXT_SIZE, digits + at);
}

// A search's first byte in both cases (the same byte twice when it is no letter a to z), and
// the same as a four-byte pattern with the bit that tells a letter's cases apart.
struct FirstByte {
  char upper;
  char lower;
  std::uint32_t caseBits;  // 0x20 in each byte for a letter, 0 otherwise
  std::uint32_t pattern;  // lower in each byte
};

FirstByte FirstByteOf(char c) {
  const char upper = Fold(c);
  const bool letter = upper >= 'A' && upper <= 'Z';
  const char lower = letter ? static_cast<char>(upper - 'A' + 'a') : upper;
  return {upper, lower, letter ? 0x20202020u : 0u, 0x01010101u * static_cast<unsigned char>(lower)};
}

bool HasZeroByte(std::uint32_t word) { return ((word - 0x01010101u) & ~word & 0x80808080u) != 0; }

// Whether each of the four bytes is '0' to '9': a byte below '0' wraps to its high bit in the
// subtraction, one above '9' reaches it in the addition (the borrows and carries between bytes
// start only at such a byte, which already fails).
bool AllDecimalDigits(std::uint32_t word) {
  return (((word - 0x30303030u) | (word + 0x46464646u)) & 0x80808080u) == 0;
}

// The first place from at to last where field holds the search's first byte in either case;
// past last when there is none. Four bytes are ruled out at a time: with the case bit set,
// only the two cases of a letter (or the byte itself) equal the pattern's lower case.
std::size_t NextFirstByte(std::string_view field, std::size_t at, std::size_t last, const FirstByte& first) {
  for (; at + 3 <= last; at += 4) {
    std::uint32_t word;
    std::memcpy(&word, field.data() + at, sizeof word);
    if (HasZeroByte((word | first.caseBits) ^ first.pattern)) break;
  }
  for (; at <= last; ++at) {
    const char c = field[at];
    if (c == first.upper || c == first.lower) return at;
  }
  return at;
}

std::string_view AmountSearchText(Amount value, SearchTextBuffer& buffer) {
  // What FormatAmount writes for no amount, without the cost of formatting it.
  if (value == 0 && !std::signbit(value)) return "0.00";
  static_assert(SEARCH_TEXT_SIZE >= AMOUNT_TEXT_SIZE, "an amount text fits the buffer");
  // printf is most of a search's cost over the amounts: it is left only the cents it alone can
  // decide.
  const std::uint32_t cents = CertainCents(value);
  if (cents != 0) WriteCents(value < 0, cents, buffer);
  else FormatAmount(value, buffer, AMOUNT_TEXT_SIZE);
  InsertThousandsCommas(buffer, AMOUNT_TEXT_SIZE);
  return std::string_view(buffer);
}

template <std::size_t N>
std::string_view StoredText(const char (&field)[N]) {
  // The length up to the first zero, four bytes at a time: every row of a search pays it.
  std::size_t length = 0;
  for (; length + 4 <= N; length += 4) {
    std::uint32_t word;
    std::memcpy(&word, field + length, sizeof word);
    if (HasZeroByte(word)) break;
  }
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

}  // namespace

int FindFrom(std::string_view field, std::string_view search, int from, bool matchCase) {
  if (from < 0) from = 0;
  const std::size_t start = static_cast<std::size_t>(from);
  if (start >= field.size()) return -1;
  if (matchCase) {
    const std::size_t found = field.find(search, start);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
  }
  if (search.size() > field.size()) return -1;
  if (search.empty()) return from;
  // Most places differ in their first byte: only the one or two bytes that fold to the
  // search's first are compared further.
  const FirstByte first = FirstByteOf(search.front());
  const std::string_view rest = search.substr(1);
  const std::size_t last = field.size() - search.size();
  for (std::size_t at = NextFirstByte(field, start, last, first); at <= last;
       at = NextFirstByte(field, at + 1, last, first)) {
    if (FoldedEqualAt(field, at + 1, rest)) return static_cast<int>(at);
  }
  return -1;
}

bool MayOccurInAmountText(std::string_view search) {
  for (char c : search) {
    if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != '-') return false;
  }
  return true;
}

SearchReach ReachOf(std::string_view search) {
  SearchReach reach;
  reach.inAmounts = MayOccurInAmountText(search);
  for (char c : search)
    reach.onlyDateCharacters = reach.onlyDateCharacters && ((c >= '0' && c <= '9') || c == '/');
  return reach;
}

bool MayOccurInDateText(const SearchReach& reach, const TransactionRecord& record) {
  if (record.dateKey[0] == '\0') return false;  // no date: an empty text, where nothing occurs
  if (reach.onlyDateCharacters) return true;
  // A damaged key shows its own bytes, whatever they are.
  static_assert(sizeof record.dateKey == 9, "eight characters and a zero");
  std::uint32_t words[2];
  std::memcpy(words, record.dateKey, sizeof words);
  return !AllDecimalDigits(words[0]) || !AllDecimalDigits(words[1]);
}

bool IsWholeWord(std::string_view field, std::string_view search, int position) {
  if (search.empty() || position < 0) return false;
  const std::size_t begin = static_cast<std::size_t>(position);
  const std::size_t end = begin + search.size();
  if (end > field.size()) return false;
  const bool wordBefore = begin > 0 && IsWordChar(field[begin - 1]);
  const bool wordAfter = end < field.size() && IsWordChar(field[end]);
  const bool leftHolds = !IsWordChar(search.front()) || !wordBefore;
  const bool rightHolds = !IsWordChar(search.back()) || !wordAfter;
  return leftHolds && rightHolds;
}

std::string_view FieldSearchText(const TransactionRecord& record, int field, const DateEntry& dates,
                                 SearchTextBuffer& buffer) {
  switch (field) {
    case FIND_DATE_FIELD: {
      if (record.dateKey[0] == '\0') return std::string_view();
      char key[sizeof(record.dateKey)];
      CopyPrefix(key, record.dateKey, sizeof(record.dateKey) - 1);
      CopyText(buffer, dates.DateKeyToText(key));
      return std::string_view(buffer);
    }
    case FIND_NUM_FIELD: return StoredText(record.numText);
    case FIND_DESCRIPTION_FIELD: return StoredText(record.description);
    case FIND_PAYMENT_FIELD: return AmountSearchText(record.payment, buffer);
    case FIND_DEPOSIT_FIELD: return AmountSearchText(record.deposit, buffer);
    default: return std::string_view();
  }
}
