// Fuzzes the find matcher against a plain scan: FindFrom finds the first occurrence at or after
// the start, with and without case, and the whole-word test never looks outside the field; the
// amount texts Find writes itself are the ones the register formats.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "find/FindMatch.h"
#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

int ReferenceFind(std::string_view field, std::string_view search, int from, bool matchCase) {
  if (from < 0 || static_cast<std::size_t>(from) >= field.size()) return -1;
  for (std::size_t at = from; at + search.size() <= field.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < search.size() && same; ++i)
      same = matchCase ? field[at + i] == search[i] : Fold(field[at + i]) == Fold(search[i]);
    if (same) return static_cast<int>(at);
  }
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: the options and the start; then the search text up to a zero, then the field.
  const bool matchCase = data[0] & 1;
  const int from = data[0] >> 1;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.find('\0');
  if (split == std::string_view::npos || split == 0) return 0;
  const std::string search(rest.substr(0, split));
  const std::string field(rest.substr(split + 1));

  const int found = FindFrom(field, search, from, matchCase);
  if (found != ReferenceFind(field, search, from, matchCase)) std::abort();
  if (found >= 0) IsWholeWord(field, search, found);

  // The field's first eight bytes as an amount.
  TransactionRecord record{};
  std::memcpy(&record.payment, field.data(),
              field.size() < sizeof record.payment ? field.size() : sizeof record.payment);
  AmountText expected;
  FormatAmount(record.payment, expected, sizeof expected);
  InsertThousandsCommas(expected, sizeof expected);
  static const DateEntry dates;
  SearchTextBuffer buffer;
  if (FieldSearchText(record, FIND_PAYMENT_FIELD, dates, buffer) != std::string_view(expected)) std::abort();
  return 0;
}
