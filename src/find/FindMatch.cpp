// Matching for Find: folding, searching a field, the whole-word test and the searched texts.
#include "find/FindMatch.h"

#include "shell/BoundedText.h"
#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

bool IsWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

std::string AmountSearchText(Amount value) {
  AmountText text;
  FormatAmount(value, text);
  InsertThousandsCommas(text);
  return std::string(text);
}

}  // namespace

std::string FoldCase(const std::string& text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

int FindFrom(const std::string& field, const std::string& search, int from, bool matchCase) {
  if (from < 0) from = 0;
  if (static_cast<std::size_t>(from) >= field.size()) return -1;
  const std::size_t found = matchCase ? field.find(search, static_cast<std::size_t>(from))
                                      : FoldCase(field).find(FoldCase(search),
                                                             static_cast<std::size_t>(from));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

bool IsWholeWord(const std::string& field, const std::string& search, int position) {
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

std::string FieldSearchText(const TransactionRecord& record, int field, const DateEntry& dates) {
  switch (field) {
    case FIND_DATE_FIELD: {
      if (record.dateKey[0] == '\0') return std::string();
      char key[sizeof(record.dateKey)];
      CopyPrefix(key, record.dateKey, sizeof(record.dateKey) - 1);
      return std::string(dates.DateKeyToText(key));
    }
    case FIND_NUM_FIELD:
      return std::string(record.numText, FieldLength(record.numText));
    case FIND_DESCRIPTION_FIELD:
      return std::string(record.description, FieldLength(record.description));
    case FIND_PAYMENT_FIELD:
      return AmountSearchText(record.payment);
    case FIND_DEPOSIT_FIELD:
      return AmountSearchText(record.deposit);
    default:
      return std::string();
  }
}
