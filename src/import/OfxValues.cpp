/*
 * Turns the text of OFX leaf elements into a date key, an amount in cents or plain UTF-8. The two
 * parsers work alike: they reset their outputs, trim, check the shape, and only then convert
 * digits, so an empty result means success and a refused value leaves an empty key or zero cents.
 * Their messages quote the value and end up as the error of an imported row. Reference decoding
 * cannot fail; it runs on text already converted to UTF-8, before the parsers see the value. No
 * state is kept between calls.
 */
#include "import/OfxValues.h"

#include <cstdio>

#include "import/TextDecoding.h"
#include "values/DateEntry.h"

namespace {

constexpr int FIRST_YEAR = 1000;  // the register writes a year in four digits
constexpr int LAST_YEAR = 7999;  // and refuses one from 8000 on
constexpr std::size_t SHOWN_VALUE = 40;  // bytes of a refused value quoted in its message
constexpr std::size_t MAX_AMOUNT_DIGITS = 15;  // whole digits an amount may have before its limit

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The value quoted for a message, cut when long (between two UTF-8 characters).
std::string Quoted(std::string_view text) {
  // The loop below looks at the first byte left out: while that is a UTF-8 continuation byte
  // (10xxxxxx), the cut moves back, so the message stays valid UTF-8.
  std::size_t size = text.size() < SHOWN_VALUE ? text.size() : SHOWN_VALUE;
  while (size < text.size() && size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  std::string shown(text.substr(0, size));
  if (size < text.size()) shown += "...";
  return '"' + shown + '"';
}

// A start at or past the end gives 0, so callers can count after a mark without first checking
// that something follows it.
std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t n = 0;
  while (from + n < text.size() && IsDigit(text[from + n])) ++n;
  return n;
}

// Checks nothing itself: the caller must have counted at least from + count digits, and few enough
// for an int.
int Number(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t k = 0; k < count; ++k) value = value * 10 + (text[from + k] - '0');
  return value;
}

// The time zone in brackets after a date and time: [+-H[H][.MM][:TZ]]. Its text is not checked
// beyond its shape, since the date is kept as written whatever the zone.
bool IsTimeZone(std::string_view zone) {
  // At least three characters means something stands between the brackets, so the read of zone[0]
  // below stays in range. "[-5:EST]" passes as a sign, one hour digit and a name after the colon.
  if (zone.size() < 3 || zone.front() != '[' || zone.back() != ']') return false;
  zone = zone.substr(1, zone.size() - 2);
  std::size_t i = 0;
  if (zone[i] == '+' || zone[i] == '-') ++i;
  const std::size_t hours = CountDigits(zone, i);
  if (hours < 1 || hours > 2) return false;
  i += hours;
  if (i < zone.size() && zone[i] == '.') {
    const std::size_t minutes = CountDigits(zone, i + 1);
    if (minutes < 1 || minutes > 2) return false;
    i += 1 + minutes;
  }
  if (i == zone.size()) return true;
  if (zone[i] != ':') return false;
  return zone.find_first_of("[]", i) == std::string_view::npos;
}

std::string CheckTime(std::string_view text, std::size_t at) {
  const int hour = Number(text, at, 2), minute = Number(text, at + 2, 2), second = Number(text, at + 4, 2);
  // Second 60 is let through because a leap second is written that way.
  if (hour > 23 || minute > 59 || second > 60)
    return "The date " + Quoted(text) + " has no real time of day.";
  return {};
}

// Expects cents that are not negative. 999999999999999 gives the whole part 9999999999999, with a
// comma wherever a multiple of three digits remains, and so "9,999,999,999,999.99".
std::string FormatLimit(std::int64_t cents) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(cents / 100));
  std::string whole(digits), grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  std::snprintf(digits, sizeof digits, ".%02d", static_cast<int>(cents % 100));
  return grouped + digits;
}

// The whole part of an amount written with thousands marks: groups of three after the first.
bool ReadGroupedDigits(std::string_view whole, char mark, std::string& digits) {
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t end = whole.find(mark, start);
    const std::string_view group =
        whole.substr(start, end == std::string_view::npos ? whole.size() - start : end - start);
    if (CountDigits(group, 0) != group.size()) return false;
    // The first group has one to three digits and each later one exactly three: "1.234.567" gives
    // "1234567", while "12.34" is refused. On refusal digits may already hold earlier groups, so
    // the caller must drop it.
    if (first ? (group.empty() || group.size() > 3) : group.size() != 3) return false;
    digits += group;
    first = false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The code point of a numeric reference's digits ("233", "xE9"); 0 when it names no character.
std::uint32_t NumericReference(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  // Eight digits, even FFFFFFFF in hexadecimal, still fit 32 bits, so the sum below cannot wrap
  // round to a valid code point.
  if (digits.empty() || digits.size() > 8) return 0;
  std::uint32_t cp = 0;
  for (const char c : digits) {
    int value;
    if (IsDigit(c)) {
      value = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      value = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      value = c - 'A' + 10;
    } else {
      return 0;
    }
    cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
  }
  // Surrogates and values past the end of Unicode have no UTF-8 form; their reference stays in the
  // text as written.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return cp;
}

// The text a reference names (its name without '&' and ';'); empty when it names none.
std::string Reference(std::string_view name) {
  if (name == "amp") return "&";
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "quot") return "\"";
  if (name == "apos") return "'";
  if (name == "nbsp") return "\xC2\xA0";
  if (name.empty() || name[0] != '#') return {};
  const std::uint32_t cp = NumericReference(name.substr(1));
  if (cp == 0) return {};
  // The number itself serves as the Windows-1252 byte: &#128; becomes the euro sign, not a control
  // character.
  if (cp >= 0x80 && cp < 0xA0) return Windows1252ToUtf8(std::string(1, static_cast<char>(cp)));
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

}  // namespace

std::string ParseOfxDate(std::string_view text, std::string& key) {
  key.clear();
  text = Trim(text);
  if (text.empty()) return "There is no date.";
  const std::size_t digits = CountDigits(text, 0);
  // Exactly 8 or 14 leading digits are accepted, which is what makes the fixed positions read
  // below valid. A date with only hours and minutes (12 digits) is refused.
  if (digits != 8 && digits != 14) return "The date " + Quoted(text) + " is not written YYYYMMDD.";
  const int year = Number(text, 0, 4), month = Number(text, 4, 2), day = Number(text, 6, 2);
  // The month is tested first, so DaysInMonth is asked only about months 1 to 12.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) {
    return "The date " + Quoted(text) + " is not a real date.";
  }
  if (year < FIRST_YEAR || year > LAST_YEAR)
    return "The date " + Quoted(text) + " has a year the register cannot keep.";
  std::size_t at = digits;
  if (digits == 14) {
    std::string timeError = CheckTime(text, 8);
    if (!timeError.empty()) return timeError;
    if (at < text.size() && text[at] == '.') {
      const std::size_t fraction = CountDigits(text, at + 1);
      if (fraction < 1 || fraction > 6) return "The date " + Quoted(text) + " is not written YYYYMMDD.";
      at += 1 + fraction;
    }
  }
  // What remains must be a zone or nothing. In "20240131120000.000 [-5:EST]" the position is after
  // ".000", and the trim allows the space before the bracket. After a bare date, ".5" is refused
  // here.
  const std::string_view zone = Trim(text.substr(at));
  if (!zone.empty() && !IsTimeZone(zone)) { return "The date " + Quoted(text) + " is not written YYYYMMDD."; }
  // The key is set only once the whole value has passed, so a bad time or zone also leaves it
  // empty.
  key.assign(text.substr(0, 8));
  return {};
}

std::string ParseOfxAmount(std::string_view text, std::int64_t limitCents, std::int64_t& cents,
                           bool& usedComma) {
  cents = 0;
  usedComma = false;
  text = Trim(text);
  if (text.empty()) return "There is no amount.";
  const auto notAmount = [text] { return "The amount " + Quoted(text) + " is not a number."; };
  // The sign is taken off body only; text keeps it, so messages quote the value in full.
  std::string_view body = text;
  const bool negative = body.front() == '-';
  if (body.front() == '-' || body.front() == '+') body.remove_prefix(1);
  if (body.empty() || body.find_first_not_of("0123456789.,") != std::string_view::npos) return notAmount();
  // A value that starts with a mark needs a digit right after it: "-.50" passes, "." and ".,5" do
  // not.
  if (CountDigits(body, 0) == 0 && (body.size() < 2 || !IsDigit(body[1]))) return notAmount();

  const std::size_t lastMark = body.find_last_of(".,");
  std::string whole;
  std::string_view decimals;
  if (lastMark == std::string_view::npos) {
    whole.assign(body);
  } else {
    const char mark = body[lastMark];
    const char other = mark == '.' ? ',' : '.';
    const std::string_view before = body.substr(0, lastMark);
    decimals = body.substr(lastMark + 1);
    // The decimal mark may occur once, so "1,234,567" is refused rather than read as grouped. With
    // one mark alone it is the decimal one, and "1,234" fails further down for its three decimals.
    if (before.find(mark) != std::string_view::npos || CountDigits(decimals, 0) != decimals.size())
      return notAmount();
    if (before.find(other) == std::string_view::npos) {
      // No other mark stands before the decimal one, so there are no groups to check: "1234.56"
      // gives "1234" at once, and ".50" an empty whole part that counts as zero.
      whole.assign(before);
    } else if (!ReadGroupedDigits(before, other, whole)) {
      return notAmount();
    }
    // Set before the checks on decimals and limit, so it can be true even when an error is
    // returned.
    usedComma = mark == ',';
  }
  if (whole.empty() && decimals.empty()) return notAmount();
  if (decimals.size() > 2) return "The amount " + Quoted(text) + " has more than two decimals.";
  // Leading zeros go first so that they don't count towards the digit limit; a whole part of zeros
  // only becomes empty and adds nothing.
  const std::size_t firstDigit = whole.find_first_not_of('0');
  whole.erase(0, firstDigit == std::string::npos ? whole.size() : firstDigit);
  const auto beyond = [text, limitCents] {
    return "The amount " + Quoted(text) + " is beyond " + FormatLimit(limitCents) + '.';
  };
  // Checked before converting: 15 digits times 100 stay below 10^17, well within 64 bits, while a
  // longer run could overflow before the limit is compared.
  if (whole.size() > MAX_AMOUNT_DIGITS) return beyond();
  std::int64_t value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  value *= 100;
  // A single decimal means tenths: "5.5" is 500 + 50 = 550 cents. "-19,78" adds up as 1900 + 70 +
  // 8 and becomes -1978 at the end.
  if (!decimals.empty()) value += static_cast<std::int64_t>(decimals[0] - '0') * 10;
  if (decimals.size() == 2) value += decimals[1] - '0';
  // The sign is not applied yet, so the limit holds equally for debits and credits.
  if (value > limitCents) return beyond();
  cents = negative ? -value : value;
  return {};
}

std::string DecodeOfxReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t amp = text.find('&', i);
    if (amp == std::string_view::npos) break;
    out.append(text.substr(i, amp - i));
    const std::size_t semi = text.find(';', amp + 1);
    constexpr std::size_t LONGEST_REFERENCE = 10;  // "#x10FFFF" and a margin
    std::string named;
    // The length cap keeps a raw '&' from being paired with a semicolon far along in the text.
    if (semi != std::string_view::npos && semi - amp - 1 <= LONGEST_REFERENCE) {
      named = Reference(text.substr(amp + 1, semi - amp - 1));
    }
    if (named.empty()) {
      // Only the '&' is consumed, so a reference after it is still found: in "A & B &lt; C" the
      // first try takes " B &lt" as a name and fails, and the next turn decodes "&lt;".
      out += '&';
      i = amp + 1;
    } else {
      out += named;
      // Decoded text is not scanned again: "&amp;lt;" gives "&lt;", not "<".
      i = semi + 1;
    }
  }
  // Adds what follows the last '&' handled, or the whole text when it has none; i is at most the
  // size here, so substr cannot throw.
  out.append(text.substr(i));
  return out;
}
