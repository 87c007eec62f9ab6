// Matching for Find: searching a field with or without case, the whole-word test and the
// searched texts, written into a caller's buffer so a search allocates nothing per row.
#include "find/FindMatch.h"

#include <cmath>

#include "shell/BoundedText.h"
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

std::string_view AmountSearchText(Amount value, SearchTextBuffer& buffer) {
  // What FormatAmount writes for no amount, without the cost of formatting it.
  if (value == 0 && !std::signbit(value)) return "0.00";
  static_assert(SEARCH_TEXT_SIZE >= AMOUNT_TEXT_SIZE, "an amount text fits the buffer");
  FormatAmount(value, buffer, AMOUNT_TEXT_SIZE);
  InsertThousandsCommas(buffer, AMOUNT_TEXT_SIZE);
  return std::string_view(buffer);
}

template <std::size_t N>
std::string_view StoredText(const char (&field)[N]) {
  return std::string_view(field, FieldLength(field));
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
  const char upper = Fold(search.front());
  const char lower = upper >= 'A' && upper <= 'Z' ? static_cast<char>(upper - 'A' + 'a') : upper;
  const std::string_view rest = search.substr(1);
  const std::size_t last = field.size() - search.size();
  for (std::size_t at = start; at <= last; ++at) {
    const char c = field[at];
    if ((c == upper || c == lower) && FoldedEqualAt(field, at + 1, rest)) return static_cast<int>(at);
  }
  return -1;
}

bool MayOccurInAmountText(std::string_view search) {
  for (char c : search) {
    if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != '-') return false;
  }
  return true;
}

bool MayOccurInDateText(std::string_view search, const TransactionRecord& record) {
  if (record.dateKey[0] == '\0') return false;  // no date: an empty text, where nothing occurs
  bool onlyDateCharacters = true;
  for (char c : search) onlyDateCharacters = onlyDateCharacters && ((c >= '0' && c <= '9') || c == '/');
  if (onlyDateCharacters) return true;
  // A damaged key shows its own bytes, whatever they are.
  for (std::size_t i = 0; i + 1 < sizeof record.dateKey; ++i) {
    if (record.dateKey[i] < '0' || record.dateKey[i] > '9') return true;
  }
  return false;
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
