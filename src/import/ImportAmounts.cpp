// Reading amount text, deciding a column's decimal mark and converting to cents.
#include "import/ImportAmounts.h"

#include "import/ImportText.h"
#include "import/TextDecoding.h"

namespace {

constexpr std::size_t MAX_CURRENCY_LETTERS = 3;  // EUR, CHF, Kč, zł, R$, DR

bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }
bool IsMark(std::uint32_t c) { return c == '.' || c == ','; }
// Thousands groups may be set apart by spaces, no-break and thin spaces and apostrophes.
bool IsGrouping(std::uint32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x202F || c == 0x2009 || c == '\'' || c == 0x2019;
}
bool IsMinus(std::uint32_t c) { return c == '-' || c == 0x2212 || c == 0x2013; }
bool IsAsciiLetter(std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A currency code (three capitals: EUR, CHF), a short currency sign written in letters (kr, Kč,
// zł, Ft, R$) or DR/CR; the letters of one side of a number, without the non-ASCII ones.
bool IsCurrencyWord(const std::string& letters) {
  if (letters.empty()) return true;
  // Any three capitals pass, without a list of codes; "eur" in small letters is refused.
  if (letters.size() == 3 && letters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) {
    return true;
  }
  std::string upper = letters;
  // Clearing this bit turns a small ASCII letter into its capital. It is right only for letters,
  // and Frame::Add puts nothing else here.
  for (char& c : upper) c = static_cast<char>(c & ~0x20);
  // Signs with non-ASCII letters appear as what is left of them: "K" for Kč, "Z" for zł.
  static const char* const WORDS[] = {"DR", "CR", "KR", "K", "Z", "FT", "FR", "SFR", "RS", "R", "LEI", "KN"};
  for (const char* word : WORDS) {
    if (upper == word) return true;
  }
  return false;
}

// What stands before or after the number: signs, parentheses, spaces, a currency sign or code.
struct Frame {
  // The counts run over both sides of the number, so that an opening parenthesis on the left can
  // meet its closing one on the right.
  int minus = 0, plus = 0, open = 0, close = 0;
  std::string letters;  // the ASCII letters, as written
  bool Add(std::uint32_t c) {
    // The minus test must come before the branch that accepts everything from 0x80 up, or a
    // non-ASCII minus would pass as a currency sign and the amount would lose its sign.
    if (IsMinus(c)) {
      ++minus;
    } else if (c == '+') {
      ++plus;
    } else if (c == '(') {
      ++open;
    } else if (c == ')') {
      ++close;
    } else if (IsAsciiLetter(c)) {
      if (letters.size() >= MAX_CURRENCY_LETTERS) return false;
      letters += static_cast<char>(c);
    } else if (c == ' ' || c == '\t' || c == '$' || c >= 0x80) {
      // Spaces, and currency signs: $ € £ ¥ ₹, the č of Kč.
    } else {
      return false;
    }
    return true;
  }
};

// The number's characters: the first digit (or a mark right before one) to the last digit.
bool FindNumber(std::string_view text, std::size_t& begin, std::size_t& end) {
  begin = text.find_first_of("0123456789");
  if (begin == std::string_view::npos) return false;
  // The mark is taken along so that ".50" keeps its decimal mark.
  if (begin > 0 && IsMark(static_cast<unsigned char>(text[begin - 1]))) --begin;
  end = text.find_last_of("0123456789") + 1;
  return true;
}

// One side of the number; its letters must make one currency word.
bool ReadFrame(std::string_view text, Frame& frame, bool& debit) {
  // Letters are judged for each side alone, while the sign and parenthesis counts carry over from
  // the other side.
  frame.letters.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (!frame.Add(NextCodePoint(text, i))) return false;
  }
  if (!IsCurrencyWord(frame.letters)) return false;
  debit = debit || frame.letters == "DR" || frame.letters == "Dr" || frame.letters == "dr";
  return true;
}

// Appends to amount and adds to its counts, so amount must be fresh. "1 234.50" becomes number
// "1234.50" with one point and two digits after the last mark; grouping characters are dropped.
void ReadNumber(std::string_view core, WrittenAmount& amount, bool& ok) {
  ok = true;
  for (std::size_t i = 0; i < core.size();) {
    const std::uint32_t c = NextCodePoint(core, i);
    if (IsDigit(c)) {
      amount.number += static_cast<char>(c);
      ++amount.digitsAfterLast;
    } else if (IsMark(c)) {
      // Grouping characters are not stored, so two marks with only a space between them are
      // refused as well.
      if (!amount.number.empty() && IsMark(static_cast<unsigned char>(amount.number.back()))) ok = false;
      amount.number += static_cast<char>(c);
      c == '.' ? ++amount.points : ++amount.commas;
      amount.lastMark = static_cast<char>(c);
      amount.digitsAfterLast = 0;
    } else if (!IsGrouping(c)) {
      ok = false;
    }
  }
}

// The index into the arrays of DecimalVote; 1 minus it is the other mark.
int MarkIndex(char mark) { return mark == ',' ? 1 : 0; }
const char* MarkName(int index) { return index == 1 ? "comma" : "point"; }

// The first value that gave a reason stays as its example.
void Keep(std::string& sample, const std::string& text) {
  if (sample.empty()) sample = text;
}

// Digits only, at least one.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The whole part with its thousands marks checked and removed: 1,234,567 and the 1,00,000 of
// Indian grouping pass; 1,5 and 12,34,5 do not.
bool WholeDigits(std::string_view whole, char thousands, std::string& digits) {
  std::size_t from = 0;
  bool first = true;
  while (true) {
    const std::size_t mark = whole.find(thousands, from);
    const std::string_view group =
        whole.substr(from, mark == std::string_view::npos ? std::string_view::npos : mark - from);
    // An empty whole part passes with no digits, as in ".50"; an empty group beside a thousands
    // mark, as in ",123", fails.
    if (!AllDigits(group)) return whole.empty();
    const bool last = mark == std::string_view::npos;
    // The last group needs exactly three digits and a middle one two or three. 1,00,000 splits
    // into "1", "00", "000" and passes; 12,34,5 fails at its last group "5".
    if (!first && (last ? group.size() != 3 : group.size() < 2 || group.size() > 3)) return false;
    if (first && !last && group.size() > 3) return false;
    digits += group;
    if (last) return true;
    first = false;
    from = mark + 1;
  }
}

}  // namespace

bool ReadAmount(std::string_view text, WrittenAmount& amount) {
  amount = WrittenAmount{};
  const std::string_view trimmed = Trimmed(text);
  // Set before any check, so the text is there for a message even when the result is false.
  amount.text = std::string(trimmed);
  std::size_t begin = 0, end = 0;
  if (!FindNumber(trimmed, begin, end)) return false;
  Frame frame;
  bool debit = false;
  if (!ReadFrame(trimmed.substr(0, begin), frame, debit) || !ReadFrame(trimmed.substr(end), frame, debit)) {
    return false;
  }
  if (frame.minus > 1 || (frame.minus && frame.plus) || frame.plus > 1) return false;
  if (frame.open != frame.close || frame.open > 1) return false;
  bool ok = false;
  ReadNumber(trimmed.substr(begin, end - begin), amount, ok);
  if (!ok) return false;
  // The minus, the parentheses and DR each turn the sign once: "12.00 DR" counts 1 and is
  // negative, "-12.00 DR" counts 2 and is positive. CR changes nothing.
  amount.negative = (frame.minus + frame.open + (debit ? 1 : 0)) % 2 == 1;
  return true;
}

void DecimalVote::Add(const WrittenAmount& amount) {
  if (amount.points > 0 && amount.commas > 0) {
    const int last = MarkIndex(amount.lastMark);
    ++decimal_[last];
    Keep(decimalSample_[last], amount.text + " has both marks: the last is the decimal mark");
    return;
  }
  const int marks = amount.points + amount.commas;
  if (marks == 0) return;
  const int mark = MarkIndex(amount.lastMark);
  // A decimal mark can occur only once, so 1.234.567 is a vote for the comma as the decimal mark.
  if (marks > 1) {
    ++decimal_[1 - mark];
    // Three digits after a lone mark fit both readings, 1,234 as a thousand or as a fraction, so
    // the value is counted apart and Decide uses it only when no clearer vote exists.
    Keep(decimalSample_[1 - mark], amount.text + " repeats its " + MarkName(mark) + ": a thousands mark");
  } else if (amount.digitsAfterLast == 3) {
    ++threeDigits_[mark];
    Keep(threeSample_[mark], amount.text);
  } else {
    ++decimal_[mark];
    Keep(decimalSample_[mark], amount.text + " has " + std::to_string(amount.digitsAfterLast) + " digit" +
                                   (amount.digitsAfterLast == 1 ? "" : "s") + " after its " + MarkName(mark));
  }
}

DecimalDecision DecimalVote::Decide(DecimalMark chosen, DecimalMark fallback) const {
  DecimalDecision decision;
  const auto markOf = [](int index) { return index == 1 ? DecimalMark::Comma : DecimalMark::Point; };
  // The order of the branches is the order of trust: the caller's choice, then clear votes, then
  // values with three digits.
  if (chosen != DecimalMark::Unknown) {
    decision.mark = chosen;
    decision.reason = "chosen";
  } else if (decimal_[0] > 0 && decimal_[1] > 0) {
    decision.asked = true;
    // The larger number of votes wins and a tie takes the fallback, but asked stays set either
    // way.
    decision.mark = decimal_[0] > decimal_[1]   ? DecimalMark::Point
                    : decimal_[1] > decimal_[0] ? DecimalMark::Comma
                                                : fallback;
    decision.reason = decimalSample_[0] + " but " + decimalSample_[1];
  } else if (decimal_[0] > 0 || decimal_[1] > 0) {
    // One clear vote outweighs every three-digit value. With 2,50 in the column the comma is the
    // decimal mark, and CentsOf then refuses 1,234 as TooManyDecimals.
    const int mark = decimal_[1] > 0 ? 1 : 0;
    decision.mark = markOf(mark);
    decision.reason = decimalSample_[mark];
  } else if (threeDigits_[0] > 0 && threeDigits_[1] > 0) {
    decision.asked = true;
    decision.mark = fallback;
    decision.reason = threeSample_[0] + " and " + threeSample_[1] + " have three digits after either mark";
  } else if (threeDigits_[0] > 0 || threeDigits_[1] > 0) {
    const int thousands = threeDigits_[1] > 0 ? 1 : 0;
    // The mark seen is the thousands mark, so the decimal mark is the other one, even if no value
    // shows it.
    decision.mark = markOf(1 - thousands);
    decision.reason = threeSample_[thousands] + " has three digits after its " + MarkName(thousands) +
                      ", as every value has: a thousands mark";
  } else {
    // The mark stays Unknown, which CentsOf reads like a point.
    decision.reason = "whole numbers";
  }
  return decision;
}

// Votes are not weighed against each other here: a single vote for the point keeps the point, and
// the three-digit values are not consulted.
DecimalDecision DecimalVote::DecideForQif(DecimalMark chosen) const {
  DecimalDecision decision;
  if (chosen != DecimalMark::Unknown) {
    decision.mark = chosen;
    decision.reason = "chosen";
  } else if (decimal_[1] > 0 && decimal_[0] == 0) {
    decision.mark = DecimalMark::Comma;
    decision.reason = decimalSample_[1];
  } else {
    decision.mark = DecimalMark::Point;
    // Votes for the comma reach this branch only together with votes for the point, so both
    // samples are filled when asked is set.
    decision.asked = decimal_[1] > 0;
    decision.reason =
        decision.asked ? decimalSample_[0] + " but " + decimalSample_[1] : "QIF writes a decimal point";
  }
  return decision;
}

AmountFit CentsOf(const WrittenAmount& amount, DecimalMark mark, std::int64_t limit, std::int64_t& cents) {
  // Every refusal below leaves cents at zero.
  cents = 0;
  const char decimal = mark == DecimalMark::Comma ? ',' : '.';
  const char thousands = mark == DecimalMark::Comma ? '.' : ',';
  const std::string_view number = amount.number;
  const std::size_t at = number.find(decimal);
  // A second decimal mark cannot be read: 1.234.567 fails when the point is the decimal mark.
  if (at != std::string_view::npos && number.find(decimal, at + 1) != std::string_view::npos) {
    return AmountFit::NotAnAmount;
  }
  const std::string_view fraction = at == std::string_view::npos ? std::string_view() : number.substr(at + 1);
  std::string whole;
  if (!WholeDigits(number.substr(0, at), thousands, whole)) return AmountFit::NotAnAmount;
  // A thousands mark after the decimal mark fails here: 1.234,5 read with a point has the fraction
  // "234,5".
  if (!fraction.empty() && !AllDigits(fraction)) return AmountFit::NotAnAmount;
  if (whole.empty() && fraction.empty()) return AmountFit::NotAnAmount;
  // Further digits are accepted when they are zeros, since nothing is lost: 12.500 is 1250 cents,
  // 12.345 is refused.
  if (fraction.size() > 2 && fraction.find_first_not_of('0', 2) != std::string_view::npos) {
    return AmountFit::TooManyDecimals;
  }
  // Leading zeros are skipped so that they do not count towards the length check.
  const std::size_t significant = whole.find_first_not_of('0');
  const std::string_view units =
      significant == std::string::npos ? "" : std::string_view(whole).substr(significant);
  // Must precede the loop: fifteen digits times 100 stay below 10^17, well inside 64 bits, so
  // neither the loop nor the scaling can overflow.
  if (units.size() > 15) return AmountFit::TooLarge;
  std::int64_t value = 0;
  for (const char c : units) value = value * 10 + (c - '0');
  value *= 100;
  // The first decimal is worth ten cents: 12.5 gives 1200 + 50 = 1250. For -1.234,56 read with a
  // comma, 123400 + 50 + 6 gives -123456.
  if (!fraction.empty()) value += static_cast<std::int64_t>(fraction[0] - '0') * 10;
  if (fraction.size() > 1) value += fraction[1] - '0';
  // The limit is compared with the value before its sign, so it holds alike for both signs, and
  // the limit itself still passes.
  if (value > limit) return AmountFit::TooLarge;
  cents = amount.negative ? -value : value;
  return AmountFit::Ok;
}

std::string AmountError(const WrittenAmount& amount, AmountFit fit) {
  switch (fit) {
    case AmountFit::TooManyDecimals: return "the amount " + amount.text + " has more than two decimals";
    case AmountFit::TooLarge: return "the amount " + amount.text + " is beyond 999,999.99";
    // Both leave the switch for the text below, so the function returns a message even for Ok.
    case AmountFit::NotAnAmount:
    case AmountFit::Ok: break;
  }
  return "the amount " + amount.text + " does not fit the decimal mark of the file";
}
