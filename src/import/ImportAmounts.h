// Amounts as banks write them: cleaned of currency signs and codes, grouping spaces and
// apostrophes, signed by a minus before or after them or by parentheses; the decimal mark
// decided over all the values of a column (or a QIF file); and each read into cents, never rounded.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "import/Statement.h"
#include "values/Amount.h"

constexpr std::int64_t BALANCE_CENTS_LIMIT = 99999999999999;  // a bank's balance may be larger

// An amount as written, reduced to its digits and marks.
struct WrittenAmount {
  std::string text;  // as written, trimmed, for messages
  std::string number;  // digits and the marks '.' and ',' in their order, nothing else
  bool negative = false;  // a minus before or after it, parentheses, or DR
  int points = 0, commas = 0;
  char lastMark = 0;  // '.' or ',', 0 without a mark
  int digitsAfterLast = 0;  // digits after the last mark
};

// Reads text as an amount: "-1,000.00", "2,60-", "(12.00)", "+150,00", "$ 1 234.50", "EUR -5",
// "11'373.94", "12.00 DR". False when text holds no amount (no digit, letters inside the number,
// two signs, a parenthesis alone).
bool ReadAmount(std::string_view text, WrittenAmount& amount);

struct DecimalDecision {
  DecimalMark mark = DecimalMark::Unknown;  // Unknown: whole numbers only, nothing to decide
  std::string reason;
  bool asked = false;  // the values disagree: read with the fallback, the preview asks
};

// Collects what the amounts of one column (or a QIF file) say about their decimal mark.
class DecimalVote {
 public:
  void Add(const WrittenAmount& amount);
  // A value with both marks: the last is the decimal mark; a mark that repeats, or that has
  // exactly three digits after it in every value and never one or two, is a thousands mark;
  // one or two digits after a mark make it the decimal mark. Values that disagree: asked.
  DecimalDecision Decide(DecimalMark chosen, DecimalMark fallback) const;
  // QIF writes a decimal point; a file whose values show only a decimal comma is read with it.
  // Three digits after a lone point stay decimals there (-12.345 is an error, not 12,345).
  DecimalDecision DecideForQif(DecimalMark chosen) const;

 private:
  int decimal_[2] = {0, 0};  // votes for the point (0) and the comma (1) as the decimal mark
  int threeDigits_[2] = {0, 0};  // values whose only mark, once, has three digits after it
  std::string decimalSample_[2], threeSample_[2];
};

enum class AmountFit {
  Ok,
  NotAnAmount,  // marks that do not fit the decimal mark (1,5 with a decimal point)
  TooManyDecimals,  // -12.345: a register of cents must not round it
  TooLarge,
};

// The signed cents of amount read with mark as the decimal mark; above limit is TooLarge.
AmountFit CentsOf(const WrittenAmount& amount, DecimalMark mark, std::int64_t limit, std::int64_t& cents);

// The error text of an amount that does not fit, for an error row.
std::string AmountError(const WrittenAmount& amount, AmountFit fit);
