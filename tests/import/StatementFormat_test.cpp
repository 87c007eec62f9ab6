// DetectStatementFormat decides from the content alone, and ReadStatementFile hands the bytes to
// the reader of that format.
#include <gtest/gtest.h>

#include <string>

#include "import/ImportFixtures.h"
#include "import/Statement.h"

namespace {

// Turns the format into text so that a failed comparison prints "CSV" and not a bare number.
// Unknown leaves the switch for the last return, which also answers for a value outside the
// enumeration.
const char* Name(StatementFormat format) {
  switch (format) {
    case StatementFormat::Ofx: return "OFX";
    case StatementFormat::Qif: return "QIF";
    case StatementFormat::Csv: return "CSV";
    case StatementFormat::Unknown: break;
  }
  return "Unknown";
}

}  // namespace

TEST(DetectStatementFormat, TellsTheFormatFromTheContent) {
  struct Case {
    // A std::string, not a char pointer, because some cases hold NUL bytes that belong to the
    // content.
    std::string text;
    StatementFormat format;
  };
  // The rows pair near misses with real content: <OFX> is found after blank lines, a byte-order
  // mark or an XML declaration, but <OFXISH>, HTML and a lone STMTTRN block are Unknown. QIF needs
  // no !Type line, and prose with a comma on each line is not CSV. The UTF-16 texts pass an
  // explicit length, as a string built from the literal alone would end at the first NUL. Their
  // literals are split before digits because "\0" followed by "1" would be read as the single
  // octal escape \01.
  const Case cases[] = {
      {"OFXHEADER:100\nDATA:OFXSGML\n\n<OFX>", StatementFormat::Ofx},
      {"\n\n\n\r\n  OFXHEADER:100DATA:OFXSGML<OFX>", StatementFormat::Ofx},
      {"\xEF\xBB\xBFofxheader:100", StatementFormat::Ofx},
      {"<OFX>\n<SIGNONMSGSRSV1>", StatementFormat::Ofx},
      {"\r\n\r\n<OFX>", StatementFormat::Ofx},
      {"<?OFX OFXHEADER=\"200\"\nVERSION=\"202\"?>", StatementFormat::Ofx},
      {"<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\"?>\n<OFX>", StatementFormat::Ofx},
      {"<?xml version=\"1.0\"?>\n<!-- a bank's comment -->\n<OFX>", StatementFormat::Ofx},
      {"<?xml version=\"1.0\"?>\n<html><body>statement</body></html>", StatementFormat::Unknown},
      {"<OFXISH>", StatementFormat::Unknown},
      {"<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240102<TRNAMT>-45.10<FITID>1<NAME>GROCER MART</STMTTRN>",
       StatementFormat::Unknown},
      {"!Type:Bank\nD1/5/09\nT-12.00\n^\n", StatementFormat::Qif},
      {"### comments first\n\n!Type:Cat\nNFood\n^\n", StatementFormat::Qif},
      {"!Account\nNChecking\nTBank\n^\n", StatementFormat::Qif},
      {"!Option:AutoSwitch\n", StatementFormat::Qif},
      {"D1/5/09\rT-12.00\rPGROCER\r^\rD1/6/09\rT-3.00\r^\r", StatementFormat::Qif},
      {"Date,Description,Amount\n01/02/2024,GROCER,-45.10\n01/03/2024,PAYROLL,1500.00\n",
       StatementFormat::Csv},
      {"\"Buchungstag\";\"Betrag\"\n\"22.02.18\";\"-36,99\"\n\"23.02.18\";\"12,00\"\n", StatementFormat::Csv},
      {"18.09.2017\tHOFER\t33,87\n19.09.2017\tLIDL\t24,11\n", StatementFormat::Csv},
      {"KNAB EXPORT\nAccount details for: "
       "123\n\nDatum|Bedrag|Naam\n2024-01-02|-5,00|Bakker\n2024-01-03|7,50|Winkel\n",
       StatementFormat::Csv},
      {"Date,Memo,Amount\n01/02/2024,\"Line one\nline two, with comma\",-5.00\n01/03/2024,x,1\n",
       StatementFormat::Csv},
      {"Date,Payee,Amount\r01/02/03,Shop,-5.00\r", StatementFormat::Csv},
      {"01/02/03,Shop,-5.00\n", StatementFormat::Csv},
      {std::string("\xFF\xFE"
                   "D\0a\0t\0e\0,\0A\0\n\0"
                   "1\0/\0"
                   "2\0,\0"
                   "5\0\n\0"
                   "3\0/\0"
                   "4\0,\0"
                   "6\0\n\0",
                   34),
       StatementFormat::Csv},
      {std::string("D\0a\0t\0e\0;\0A\0\n\0"
                   "1\0;\0"
                   "2\0\n\0"
                   "3\0;\0"
                   "4\0\n\0",
                   28),
       StatementFormat::Csv},
      {"Thank you for banking with us. Your statement is attached.\n", StatementFormat::Unknown},
      {"Dear customer, thank you.\nYours, the bank.\nSee you, soon.\n", StatementFormat::Unknown},
      {"", StatementFormat::Unknown},
      {std::string(5000, '\0'), StatementFormat::Unknown},
      {"Date\n2024-01-02\n", StatementFormat::Unknown},
  };
  for (const Case& c : cases) {
    // Only the first 60 bytes go into the message, which keeps the case of 5000 NULs short. The
    // empty case is allowed too, since substr accepts a start equal to the size.
    EXPECT_STREQ(Name(DetectStatementFormat(c.text)), Name(c.format)) << '"' << c.text.substr(0, 60) << '"';
  }
}

// The detector receives bytes and no file name, so an .ofx or .qfx ending cannot sway the answer;
// the first fixture has the ending without the content.
TEST(DetectStatementFormat, ANamedOfxFileOfPlainTextIsNoStatement) {
  EXPECT_EQ(DetectStatementFormat(importtest::Fixture("ofx/plain-text.ofx")), StatementFormat::Unknown);
  EXPECT_EQ(DetectStatementFormat(importtest::Fixture("ofx/qfx-intu-tags.qfx")), StatementFormat::Ofx);
  EXPECT_EQ(DetectStatementFormat(importtest::Fixture("ofx/one-line.ofx")), StatementFormat::Ofx);
}

TEST(DetectStatementFormat, LooksOnlyAtTheStartOfALargeFile) {
  // Each row appended below is 33 bytes, so 8 MiB takes about 254,000 of them. Each also has a
  // comma inside quotes: counting every comma would give three per row against the header's two,
  // so the quoted one must not count as a separator.
  std::string csv = "Date,Description,Amount\n";
  while (csv.size() < 8u * 1024 * 1024) csv += "01/02/2024,\"GROCER, MART\",-45.10\n";
  EXPECT_EQ(DetectStatementFormat(csv), StatementFormat::Csv);
}

TEST(ReadStatementFile, HandsTheBytesToTheReaderOfTheirFormat) {
  const StatementFile ofx = ReadStatementFile(importtest::Fixture("ofx/no-header.ofx"), ReadChoices());
  EXPECT_EQ(ofx.format, StatementFormat::Ofx);
  // An ASSERT, not an EXPECT, because the next line indexes statements[0] and would read past the
  // end of an empty vector.
  ASSERT_EQ(ofx.statements.size(), 1u);
  EXPECT_EQ(ofx.statements[0].rows.size(), 3u);
  EXPECT_EQ(ReadStatementFile("!Type:Bank\nD1/5/09\nT-12.00\n^\n", ReadChoices()).format,
            StatementFormat::Qif);
  EXPECT_EQ(ReadStatementFile("Date,Amount\n01/02/2024,-45.10\n01/03/2024,1.00\n", ReadChoices()).format,
            StatementFormat::Csv);
  // Content of no known format still returns a result: the format is Unknown and the statement
  // list is empty, so a caller can loop over the statements without a special case.
  const StatementFile none = ReadStatementFile("just words\n", ReadChoices());
  EXPECT_EQ(none.format, StatementFormat::Unknown);
  EXPECT_TRUE(none.statements.empty());
}
