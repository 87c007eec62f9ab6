// A statement's code page decided from its bytes: byte-order marks, UTF-16 without a mark,
// stray NULs, UTF-8, and Windows-1250 only where its Central European letters stand out.
#include "import/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes each 16-bit unit as two bytes in the order asked for, whatever the byte order of the
// machine: U+00EB becomes EB 00 in little-endian and 00 EB in big-endian. No byte-order mark is
// added, so cases that need one prepend it. Surrogates pass through unchecked, which lets a case
// hold an unpaired one.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace

TEST(DecodeStatementText, CodePageAndReasonFromTheBytes) {
  struct Case {
    std::string bytes;
    const char* text;
    const char* codePage;
    const char* reason;
  };
  // A single NUL among 11 bytes is dropped and does not make the text UTF-16. The last five cases
  // turn on bytes that both Windows code pages define: F8 is ř in 1250 and ø in 1252, so it counts
  // as Czech only in the company of E8 and EC. FB appears in both the Hungarian and the French
  // case, so that byte alone does not settle the page. Literals are split where a letter such as b
  // or e would otherwise extend the hex escape before it.
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "Caf\xC3\xA9",
       "Caf\xC3\xA9", "UTF-8", "byte-order mark"},
      {"\xFF\xFE" + Utf16(u"Zo\u00EB", false), "Zo\xC3\xAB", "UTF-16 LE", "byte-order mark"},
      {"\xFE\xFF" + Utf16(u"Zo\u00EB", true), "Zo\xC3\xAB", "UTF-16 BE", "byte-order mark"},
      {Utf16(u"Date,Amount\r\n\u00DCnal,-1.00", false), "Date,Amount\r\n\xC3\x9Cnal,-1.00", "UTF-16 LE",
       "NULs at alternate bytes"},
      {Utf16(u"Date;Betrag\n01.02.18;-1,00", true), "Date;Betrag\n01.02.18;-1,00", "UTF-16 BE",
       "NULs at alternate bytes"},
      {"\xFF\xFE" + Utf16(u"\U0001F600 \xD800!", false), "\xF0\x9F\x98\x80 \xEF\xBF\xBD!", "UTF-16 LE",
       "byte-order mark"},  // a pair and an unpaired surrogate
      {std::string("Da\0te,Payee", 11), "Date,Payee", "ASCII", "no byte above 127"},
      {"Caf\xC3\xA9", "Caf\xC3\xA9", "UTF-8", "valid UTF-8"},
      {"Caf\xE9 \x80 5", "Caf\xC3\xA9 \xE2\x82\xAC 5", "Windows-1252", "not UTF-8"},
      {"P\xF8"
       "evod \xE8\xEDslo \xEC",
       "P\xC5\x99"
       "evod \xC4\x8D\xC3\xADslo \xC4\x9B",
       "Windows-1250", "not UTF-8; Central European letters"},
      {"Kifizet\xE9s \xF5r\xFCl\xF5 \xFB", "Kifizet\xC3\xA9s \xC5\x91r\xC3\xBCl\xC5\x91 \xC5\xB1",
       "Windows-1250", "not UTF-8; Central European letters"},
      // Danish ø alone, and French with its à and ê, stay Windows-1252.
      {"K\xF8"
       "benhavn \xF8l",
       "K\xC3\xB8"
       "benhavn \xC3\xB8l",
       "Windows-1252", "not UTF-8"},
      {"\xE0 la cr\xEA"
       "me br\xFBl\xE9"
       "e \xEF",
       "\xC3\xA0 la cr\xC3\xAAme br\xC3\xBBl\xC3\xA9"
       "e \xC3\xAF",
       "Windows-1252", "not UTF-8"},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeStatementText(c.bytes);
    // The table gives its cases no names, so the expected text labels each failure.
    EXPECT_EQ(decoded.text, c.text) << c.text;
    EXPECT_EQ(decoded.codePage, c.codePage) << c.text;
    EXPECT_EQ(decoded.reason, c.reason) << c.text;
  }
}

TEST(DecodeStatementText, OddInputsDecodeWithoutReadingPastTheEnd) {
  EXPECT_EQ(DecodeStatementText("").text, "");
  EXPECT_EQ(DecodeStatementText("\xFF\xFE").text, "");
  EXPECT_EQ(DecodeStatementText("\xFF\xFE"
                                "A")
                .text,
            "");  // a last odd byte is dropped
  // FF can never occur in UTF-8. It comes out as ÿ, its Windows-1252 meaning, and not as a
  // replacement character.
  EXPECT_EQ(DecodeStatementText("\xEF\xBB\xBF"
                                "a\xFF")
                .text,
            "a\xC3\xBF");  // a bad byte after a UTF-8 mark
  EXPECT_EQ(DecodeStatementText(std::string(6, '\0')).text, "");
}

// Byte 81 has no character in Windows-1250 and becomes U+FFFD, and conversion carries on: 8A gives
// Š and 9E gives ž.
TEST(Windows1250ToUtf8, UndefinedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Windows1250ToUtf8("\x81\x8A\x9E"), "\xEF\xBF\xBD\xC5\xA0\xC5\xBE");
}
