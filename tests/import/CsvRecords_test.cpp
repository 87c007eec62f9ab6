// CSV records: quoted fields with delimiters, doubled quotes and line breaks, any line end, stray
// quotes that must not swallow the file; and the delimiter that fits a file best.
#include "import/CsvRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every record as "line: field|field".
std::string Records(const std::string& text, char delimiter) {
  CsvCursor cursor(text, delimiter);
  CsvRecord record;
  std::string out;
  while (cursor.Next(record)) {
    out += std::to_string(record.line) + ":";
    for (std::size_t i = 0; i < record.fields.size(); ++i) out += (i ? "|" : " ") + record.fields[i];
    out += "\n";
  }
  return out;
}

}  // namespace

TEST(CsvCursor, FieldsLinesAndQuotes) {
  struct Case {
    const char* text;
    const char* records;
  };
  const Case cases[] = {
      {"a,b\r\nc,d\re,f\ng,h", "1: a|b\n2: c|d\n3: e|f\n4: g|h\n"},
      {"\"x, y\",\"say \"\"hi\"\"\",z\n", "1: x, y|say \"hi\"|z\n"},
      {"\"two\nlines\",b\nc,d\n", "1: two\nlines|b\n3: c|d\n"},
      {"\"two\r\nlines\",b\r\nc\r\n", "1: two\r\nlines|b\n3: c\n"},
      {"a,,\n,\n", "1: a||\n2: |\n"},
      {" \"padded\" ,b\n", "1: padded |b\n"},
      {"NL77\",\"EUR\",x\n", "1: NL77\"|EUR|x\n"},  // a quote inside a field is text
      {"\"abc\"def,g\n", "1: abcdef|g\n"},
      {"\r\n\r\n", "1: \n2: \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Records(c.text, ','), c.records) << c.text;
}

TEST(CsvCursor, AnUnclosedQuoteIsTextAndLosesNoLaterRecord) {
  std::string text = "\"unclosed,1\n";
  for (int i = 2; i <= 40; ++i) text += "row" + std::to_string(i) + ",x\n";
  const std::string records = Records(text, ',');
  EXPECT_EQ(records.substr(0, records.find('\n')), "1: \"unclosed|1");
  EXPECT_NE(records.find("40: row40|x\n"), std::string::npos);
}

TEST(DetectDelimiter, TheMostConsistentFieldCountWins) {
  struct Case {
    const char* text;
    char delimiter;
  };
  const Case cases[] = {
      {"Date,Payee,Amount\n2020-01-01,A,-1.00\n", ','},
      {"Datum;Betrag\n01.01.20;-1,00\n02.01.20;-2,50\n", ';'},
      // a decimal comma in every amount of a TAB file makes two comma fields, the TABs five
      {"01.01.20\tShop\t01.01.20\t\t3,87\n02.01.20\tBar\t02.01.20\t\t4,10\n", '\t'},
      {"Date|Payee|Amount\n2020-01-01|A, B|-1.00\n", '|'},
      // a comma-separated file with decimal commas inside quotes
      {"\"Datum\",\"Bedrag\",\"Saldo\"\n\"2018-03-01\",\"-337,49\",\"+5257,28\"\n", ','},
      {"Kontonummer;1234\nIBAN;DE00\nDatum;Text;Betrag\n01.01.20;A, b;-1,00\n02.01.20;C;-2,00\n", ';'},
      {"one column\nonly\n", ','},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectDelimiter(c.text), c.delimiter) << c.text;
  EXPECT_STREQ(DelimiterName('\t'), "TAB");
}
