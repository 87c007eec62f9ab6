// The QIF reader over one fixture per quirk of real QIF files: the sections a checkbook imports
// and the ones it skips, !Account blocks, every date form, amounts with thousands commas, U, splits
// and three decimals, cleared flags, a missing ^, code pages and line ends; and the choices the
// preview passes back.
#include <gtest/gtest.h>

#include <string>

#include "import/ImportTestSupport.h"
#include "import/Statement.h"

namespace {

using import_test::EvidenceText;
using import_test::Fixture;
using import_test::RowsText;

StatementFile ReadFixture(const char* name, const ReadChoices& choices = ReadChoices{}) {
  return ReadQif(Fixture(std::string("qif/") + name), choices);
}

}  // namespace

TEST(ReadQif, EachQuirkGivesItsRowsAndEvidence) {
  struct Case {
    const char* file;
    const char* evidence;
    const char* rows;
  };
  const Case cases[] = {
      {"no-account-crlf.qif", "ASCII MDY point",  // !Type:Bank without !Account, CR LF, one-digit parts
       "20070102 -25.00 #101 Grocer Mart\n20070105 1250.00 Salary\n20070115 -3.10 Coffee\n"},
      {"cr-only.qif", "ASCII MDY point", "20090314 -12.00 Parking & Co\n20090315 -8.50 Bakery\n"},
      {"accounts-autoswitch.qif", "ASCII MDY point",  // the AutoSwitch list and address lines are no rows
       "== Checking (Bank)\n20100201 -40.00 #1001 Gas Station\n20100214 500.00 Paycheck\n"
       "== Visa (Credit card)\n20100203 -19.99 Bookshop\n"},
      {"sections.qif", "ASCII MDY point",  // Cat, Class, Memorized, Prices and Invst skipped
       "== Wallet (Cash)\n20110113 -4.50 Newsstand\n== House (Asset)\n20110104 2500.00 Valuation\n"
       "== Mortgage (Liability)\n20110105 -800.00 Instalment\n"},
      {"dates-apostrophe.qif", "ASCII MDY point",  // ' means 2000 and later; 85 is 1985 as in the register
       "20000105 -1.00 Padded\n20190630 -2.00 Apostrophe two digits\n20210704 -3.00 Apostrophe four digits\n"
       "19850315 -4.00 Eighties\n"},
      {"dates-year-first.qif", "ASCII YMD point",
       "20240102 -1.00 Apostrophes\n20240115 -2.00 Dashes\n20240130 -3.00 Compact\n"},
      {"dates-dotted.qif", "ASCII DMY point",
       "20081201 -1.00 Short\n20081225 -2.00 Christmas\n20090103 -3.00 Four digits\n"},
      {"dates-mixed.qif", "ASCII MDY point dates asked contradicted",
       "20210304 -1.00 ISO\n20210305 -2.00 Slashes\n"},
      {"dates-ambiguous.qif", "ASCII MDY point dates asked", "20070102 -1.00 First\n20070304 -2.00 Second\n"},
      {"windows-1252.qif", "Windows-1252 MDY point",
       "20100920 -4.20 Caf\xC3\xA9 Cr\xC3\xA8me | \xE2\x82\xAC 5 fee\n"},
      {"utf8.qif", "UTF-8 MDY point", "20100921 -7.00 M\xC3\xBCller & S\xC3\xB6hne | Zo\xC3\xAB\n"},
      {"missing-caret.qif",
       "ASCII MDY point",  // a D after D and T begins a record; a second D before T does not
       "20120401 -10.00 First\n20120402 -20.00 Second\n20120413 -30.00 Third with extra D\n"},
      {"amounts.qif", "ASCII MDY point",
       "20130501 -1000.00 Rent\n20130502 -45.67 U beside T\n20130503 120.50 U alone\n"
       "line 15 error: the amount -12.345 has more than two decimals\n"
       "line 19 error: the amount 1,000,000.00 is beyond 999,999.99\n"
       "line 23 error: the date 2/30/13 is not a calendar date\nline 27 error: no amount\n"},
      {"splits.qif", "ASCII MDY point",  // splits collapse to T; without T they add up
       "20140601 -100.00 Hypermarket\n20140602 -10.00 Split only\n20140613 -200.00 To savings\n"},
      {"split-date.qif", "ASCII MDY point",  // a D among the splits is the split's, not the record's
       "20200210 -100.00 Market\n20200214 -5.00 Kiosk\n"},
      {"cleared.qif", "ASCII MDY point",  // X and R are reconciled, * and c only cleared
       "20150701 -1.00 Star\n20150702 -2.00 Lower c\n20150703 -3.00 R Reconciled X\n20150704 -4.00 R "
       "Reconciled R\n"
       "20150715 -5.00 Not cleared\n"},
      {"same-day.qif", "ASCII MDY point",  // equal records on one day are all real
       "20160820 -15.00 Vending | Snack\n20160820 -15.00 Vending | Drink\n20160820 -7.00 Vending | Gum\n"},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.file);
    EXPECT_EQ(file.format, StatementFormat::Qif) << c.file;
    EXPECT_EQ(file.evidence.format, "QIF") << c.file;
    EXPECT_EQ(EvidenceText(file), c.evidence) << c.file;
    EXPECT_EQ(RowsText(file), c.rows) << c.file;
  }
}

TEST(ReadQif, RecordsKeepTheirLinesAndTextForTheEvidence) {
  const StatementFile file = ReadFixture("amounts.qif");
  ASSERT_EQ(file.statements.size(), 1u);
  const ImportedRow& threeDecimals = file.statements[0].rows[3];
  EXPECT_EQ(threeDecimals.line, 15);
  EXPECT_EQ(threeDecimals.source, "D5/4/13 T-12.345 PThree decimals");
  EXPECT_TRUE(threeDecimals.dateKey.empty());
  EXPECT_EQ(threeDecimals.cents, 0);
}

TEST(ReadQif, StatementsKnowTheirKindAndTheFirstBankIsChosen) {
  const StatementFile accounts = ReadFixture("accounts-autoswitch.qif");
  ASSERT_EQ(accounts.statements.size(), 2u);
  EXPECT_TRUE(accounts.statements[0].isBank);
  EXPECT_FALSE(accounts.statements[1].isBank);
  EXPECT_EQ(accounts.chosen, 0);

  const StatementFile noBank = ReadFixture("sections.qif");
  ASSERT_EQ(noBank.statements.size(), 3u);
  for (const Statement& statement : noBank.statements) EXPECT_FALSE(statement.isBank) << statement.kind;
  EXPECT_FALSE(noBank.investment);
}

TEST(ReadQif, InvestmentsAloneAndPlainTextAreNoCheckingStatement) {
  const StatementFile investment = ReadFixture("investment-only.qif");
  EXPECT_TRUE(investment.investment);
  EXPECT_TRUE(investment.statements.empty());

  const StatementFile text = ReadFixture("plain-text.qif");
  EXPECT_EQ(text.format, StatementFormat::Unknown);
  EXPECT_TRUE(text.statements.empty());
  EXPECT_EQ(ReadQif("", ReadChoices{}).format, StatementFormat::Unknown);
}

TEST(ReadQif, AnAmbiguousFileNamesTwoDatesAndReadsAsChosen) {
  const StatementFile asked = ReadFixture("dates-ambiguous.qif");
  EXPECT_TRUE(asked.evidence.dateOrderAsked);
  EXPECT_EQ(asked.evidence.ambiguousDates, (std::vector<std::string>{"01/02/07", "03/04/07"}));

  ReadChoices fallbackDayFirst;
  fallbackDayFirst.fallbackDateOrder = DateOrder::DayMonthYear;
  EXPECT_EQ(RowsText(ReadFixture("dates-ambiguous.qif", fallbackDayFirst)),
            "20070201 -1.00 First\n20070403 -2.00 Second\n");

  ReadChoices chosen;
  chosen.dateOrder = DateOrder::DayMonthYear;
  const StatementFile read = ReadFixture("dates-ambiguous.qif", chosen);
  EXPECT_FALSE(read.evidence.dateOrderAsked);
  EXPECT_EQ(read.evidence.dateOrderReason, "chosen");
  EXPECT_EQ(RowsText(read), "20070201 -1.00 First\n20070403 -2.00 Second\n");

  // A chosen order that the values contradict makes those rows errors; the rest still read.
  ReadChoices wrong;
  wrong.dateOrder = DateOrder::DayMonthYear;
  EXPECT_EQ(RowsText(ReadFixture("cr-only.qif", wrong)),
            "line 2 error: the date 3/14/09 does not fit the day/month order of the file\n"
            "line 6 error: the date 3/15/09 does not fit the day/month order of the file\n");
}

TEST(ReadQif, TheValueThatSettledTheOrderIsNamed) {
  EXPECT_EQ(ReadFixture("dates-dotted.qif").evidence.dateOrderReason, "25.12.08 has a day above 12 first");
  EXPECT_EQ(ReadFixture("no-account-crlf.qif").evidence.dateOrderReason, "1/15/07 has a day above 12 second");
  EXPECT_EQ(ReadFixture("dates-year-first.qif").evidence.dateOrderReason,
            "2024'01'02 puts its four-digit year first");
}

TEST(ReadQif, DecimalCommaFilesAndTheChosenMark) {
  const std::string european = "!Type:Bank\nD25.12.08\nT-1.234,50\nPA\n^\nD26.12.08\nT-2,05\nPB\n^\n";
  const StatementFile read = ReadQif(european, ReadChoices{});
  EXPECT_EQ(read.evidence.decimalMark, DecimalMark::Comma);
  EXPECT_EQ(RowsText(read), "20081225 -1234.50 A\n20081226 -2.05 B\n");

  ReadChoices point;
  point.decimalMark = DecimalMark::Point;
  EXPECT_EQ(RowsText(ReadQif(european, point)),
            "line 2 error: the amount -1.234,50 does not fit the decimal mark of the file\n"
            "line 6 error: the amount -2,05 does not fit the decimal mark of the file\n");
}
