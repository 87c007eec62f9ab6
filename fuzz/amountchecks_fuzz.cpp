// Fuzzes the checks of typed amounts: they never read or write past the text, the range checks
// strip only what they say, and an amount that passes converts to a value inside its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "values/Amount.h"
#include "values/Numbers.h"

namespace {

// True when every byte of text is one of allowed, a leading '-' allowed when leadingMinus.
bool OnlyFrom(const char* text, const char* allowed, bool leadingMinus) {
  for (const char* p = text; *p; ++p) {
    if (leadingMinus && p == text && *p == '-') continue;
    if (std::strchr(allowed, *p) == nullptr) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const char* original = typed.c_str();
  AmountHasBadChars(original);
  SignedAmountHasBadChars(original);

  std::string text = typed;
  const bool registerOut = AmountOutOfRange(text.data());
  if (std::strlen(text.c_str()) > std::strlen(original)) std::abort();
  if (!OnlyFrom(text.c_str(), "0123456789.", false)) std::abort();
  if (!registerOut && ParseDecimal(text.c_str()) > ENTRY_LIMIT) std::abort();

  text = typed;
  const bool openingOut = OpeningAmountOutOfRange(text.data());
  if (!OnlyFrom(text.c_str(), "0123456789.", true)) std::abort();
  if (!openingOut) {
    const double value = ParseDecimal(text.c_str());
    if (value > ENTRY_LIMIT || value < NEGATIVE_LIMIT) std::abort();
  }

  text = typed;
  const bool statementOut = StatementAmountOutOfRange(text.data());
  if (!statementOut) {
    const double value = ParseDecimal(text.c_str());
    if (value > STATEMENT_LIMIT || value < NEGATIVE_LIMIT) std::abort();
  }

  // Whatever the value, its display text fits the buffer the register uses.
  AmountText shown;
  FormatAmountLimited(ParseDecimal(original), shown);
  if (std::memchr(shown, 0, sizeof shown) == nullptr) std::abort();
  return 0;
}
