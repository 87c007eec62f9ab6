// The values of OFX leaf elements: dates kept as written whatever their time and zone, amounts to
// the cent or refused with the reason, and character references.
#include "import/OfxValues.h"

#include <gtest/gtest.h>

#include "values/Amount.h"

// These tests drive the parsers with tables of text and expected result, then pin the exact
// wording of the refusals. Both the date and the amount parser return an error text, empty on
// success, and hand the value back through reference parameters. The table loops fill those
// parameters with wrong values before each call, so a parser that forgets to write one is caught.
// Reference decoding has no error path: what it cannot decode must come back unchanged.
TEST(ParseOfxDate, TakesTheDateAsWrittenInEveryShapeBanksUse) {
  struct Case {
    const char* text;
    const char* key;  // empty: refused
  };
  // Accepted are eight digits, or fourteen with an optional fraction, either with an optional zone
  // in brackets; blanks around them are dropped. The zone never shifts the day: 23:59:59 at -5 is
  // already the 26th in GMT, yet the key stays 20111025. Ten or twelve digits are refused, as are
  // the years 0000 and 9999.
  const Case cases[] = {
      {"20170301", "20170301"},
      {"20170301 ", "20170301"},
      {" 20170301\r\n", "20170301"},
      {"20111025120000", "20111025"},
      {"20111025120000.000", "20111025"},
      {"20111025235959.000[-5:EST]", "20111025"},
      {"20111025000000[+12:NZST]", "20111025"},
      {"20111025120000.000[0:GMT]", "20111025"},
      {"20111025120000[-03:EST]", "20111025"},
      {"20111025120000.5[-3:GMT]", "20111025"},
      {"20111025120000[+5.30:IST]", "20111025"},
      {"20111025120000[-5]", "20111025"},
      {"20111025[-5:EST]", "20111025"},
      {"20240229", "20240229"},
      {"", ""},
      {"   ", ""},
      {"20120231", ""},
      {"20230229", ""},
      {"20241301", ""},
      {"20240100", ""},
      {"201120000000", ""},
      {"2011102512", ""},
      {"2011-10-25", ""},
      {"20111025X", ""},
      {"20111025240000", ""},
      {"20111025126000", ""},
      {"20111025120000.", ""},
      {"20111025120000[-5:EST", ""},
      {"20111025120000[EST]", ""},
      {"20111025120000[-123:X]", ""},
      {"00000101", ""},
      {"99991231", ""},
  };
  for (const Case& c : cases) {
    // A refused date must clear the key, not leave the earlier value standing.
    std::string key = "stale";
    const std::string error = ParseOfxDate(c.text, key);
    EXPECT_EQ(key, c.key) << '"' << c.text << '"';
    EXPECT_EQ(error.empty(), *c.key != '\0') << '"' << c.text << "\": " << error;
  }
}

TEST(ParseOfxDate, SaysWhyADateIsRefused) {
  std::string key;
  EXPECT_EQ(ParseOfxDate("", key), "There is no date.");
  EXPECT_EQ(ParseOfxDate("20120231", key), "The date \"20120231\" is not a real date.");
  EXPECT_EQ(ParseOfxDate("201120000000", key), "The date \"201120000000\" is not written YYYYMMDD.");
  EXPECT_EQ(ParseOfxDate("20111025250000", key), "The date \"20111025250000\" has no real time of day.");
  EXPECT_EQ(ParseOfxDate("00000101", key), "The date \"00000101\" has a year the register cannot keep.");
  // Messages quote at most 40 bytes of the value, then three dots.
  EXPECT_EQ(ParseOfxDate(std::string(60, '7'), key),
            "The date \"" + std::string(40, '7') + "...\" is not written YYYYMMDD.");
  // A long value is cut between two characters of its UTF-8 text: 25 bytes, then e acute 8 times.
  std::string accents;
  // The value is 25 + 8 * 2 = 41 bytes, and a cut at 40 would split the last accent. Only seven
  // accents, 14 bytes, are therefore kept, which makes 39.
  for (int i = 0; i < 8; ++i) accents += "\xC3\xA9";
  const std::string start = "2024" + std::string(21, 'x');
  EXPECT_EQ(ParseOfxDate(start + accents, key),
            "The date \"" + start + accents.substr(0, 14) + "...\" is not written YYYYMMDD.");
}

TEST(ParseOfxAmount, ReadsCentsWithAPointOrACommaAndASign) {
  struct Case {
    const char* text;
    std::int64_t cents;
    bool comma;
    bool ok;
  };
  // With both marks present the last one is the decimal mark and the other groups thousands:
  // 1,234.56 and 1.234,56 are both 123456 cents. A single mark is read as decimal, so 1.234 is
  // refused for its three decimals, not taken as 1234. Groups must have three digits, which
  // refuses 1,23.45. The limit itself is still allowed, at 99999999 cents either side of zero.
  const Case cases[] = {
      {"-45.10", -4510, false, true},
      {"1500.00", 150000, false, true},
      {"+150,00", 15000, true, true},
      {"-19,78", -1978, true, true},
      {"-2,6", -260, true, true},
      {"0", 0, false, true},
      {"-0.00", 0, false, true},
      {"-.50", -50, false, true},
      {"5.", 500, false, true},
      {" 12.5 ", 1250, false, true},
      {"007.01", 701, false, true},
      {"1,234.56", 123456, false, true},
      {"1.234,56", 123456, true, true},
      {"12,345,678.00", 0, false, false},
      {"999999.99", 99999999, false, true},
      {"-999999.99", -99999999, false, true},
      {"1000000.00", 0, false, false},
      {"-1000000", 0, false, false},
      {"$120", 0, false, false},
      {"120$", 0, false, false},
      {"12.345", 0, false, false},
      {"1.234", 0, false, false},
      {"1,2,3", 0, false, false},
      {"1.2.3", 0, false, false},
      {"1,23.45", 0, false, false},
      {"", 0, false, false},
      {"-", 0, false, false},
      {"+", 0, false, false},
      {".", 0, false, false},
      {"--5", 0, false, false},
      {"5-", 0, false, false},
      {"1e3", 0, false, false},
      {"12 34", 0, false, false},
      {"99999999999999999999999", 0, false, false},
  };
  for (const Case& c : cases) {
    // No case expects 77, so a refusal that leaves cents untouched fails; it has to set 0.
    std::int64_t cents = 77;
    // Starting from the opposite of the expected flag proves that success writes it, even for an
    // amount without a mark.
    bool comma = !c.comma;
    const std::string error = ParseOfxAmount(c.text, ENTRY_LIMIT_CENTS, cents, comma);
    EXPECT_EQ(error.empty(), c.ok) << '"' << c.text << "\": " << error;
    EXPECT_EQ(cents, c.cents) << '"' << c.text << '"';
    // The flag has no expected value after a refusal.
    if (c.ok) { EXPECT_EQ(comma, c.comma) << '"' << c.text << '"'; }
  }
}

TEST(ParseOfxAmount, SaysWhyAnAmountIsRefusedAndTakesTheLimitGiven) {
  std::int64_t cents = 0;
  bool comma = false;
  EXPECT_EQ(ParseOfxAmount("  ", ENTRY_LIMIT_CENTS, cents, comma), "There is no amount.");
  EXPECT_EQ(ParseOfxAmount("$120", ENTRY_LIMIT_CENTS, cents, comma), "The amount \"$120\" is not a number.");
  EXPECT_EQ(ParseOfxAmount("-12.345", ENTRY_LIMIT_CENTS, cents, comma),
            "The amount \"-12.345\" has more than two decimals.");
  EXPECT_EQ(ParseOfxAmount("1000000", ENTRY_LIMIT_CENTS, cents, comma),
            "The amount \"1000000\" is beyond 999,999.99.");
  // The same text, 100000000 cents, is one cent over the entry limit but fits the balance limit,
  // so the limit passed in decides.
  EXPECT_EQ(ParseOfxAmount("1000000", OFX_BALANCE_LIMIT_CENTS, cents, comma), "");
  EXPECT_EQ(cents, 100000000);
}

TEST(DecodeOfxReferences, DecodesTheNamedAndNumericOnesAndLeavesARawAmpersand) {
  struct Case {
    const char* text;
    const char* decoded;
  };
  // Decoding is a single pass: &amp;amp; becomes &amp; and is not decoded again. A reference
  // without its semicolon stays as written, and so do zero, the surrogate D800 and 1114112, which
  // is one past the last Unicode code point 10FFFF. The expected text with the no-break space is
  // split in two literals because the hex escape would otherwise swallow the b.
  const Case cases[] = {
      {"AT&T", "AT&T"},
      {"B&amp;Q", "B&Q"},
      {"&lt;a&gt; &quot;b&quot; &apos;c&apos;", "<a> \"b\" 'c'"},
      {"caf&#233;", "caf\xC3\xA9"},
      {"caf&#xE9;", "caf\xC3\xA9"},
      {"&#8364;&#x1F600;", "\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"&#128;", "\xE2\x82\xAC"},  // 0x80 written as a reference: the euro of Windows-1252
      {"a&nbsp;b",
       "a\xC2\xA0"
       "b"},
      {"&amp;amp;", "&amp;"},
      {"& ;", "& ;"},
      {"&unknown;", "&unknown;"},
      {"&#0;", "&#0;"},
      {"&#xD800;", "&#xD800;"},
      {"&#1114112;", "&#1114112;"},
      {"&#12a;", "&#12a;"},
      {"&#", "&#"},
      {"&", "&"},
      {"tail &amp", "tail &amp"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeOfxReferences(c.text), c.decoded) << '"' << c.text << '"';
}
