// The CSV reader over one fixture per quirk of real bank CSV files: delimiters, code pages, line
// ends, quoting, preambles and footers, files without a header, header words in several
// languages, every date form and way of writing amounts; and the choices the preview passes back.
#include <gtest/gtest.h>

#include <string>

#include "import/ImportTestSupport.h"
#include "import/Statement.h"

namespace {

using import_test::CentsText;
using import_test::EvidenceText;
using import_test::Fixture;
using import_test::RowsText;
using import_test::SkippedText;

// The name is relative to the csv fixtures. With the default choices nothing is preset, so order,
// mark and pending rows are settled by the reader.
StatementFile ReadFixture(const char* name, const ReadChoices& choices = ReadChoices{}) {
  return ReadCsv(Fixture(std::string("csv/") + name), choices);
}

}  // namespace

// Each fixture is compared as two texts. The evidence gives code page, delimiter, date order and
// decimal mark, followed by a remark where the dates contradict each other or a question is left
// for the user. A row gives date key, signed amount, check number after #, payee, description
// after a bar and transaction id in braces, each only where there is one. Rows stand in the order
// of the file, not sorted by date.
TEST(ReadCsv, EachQuirkGivesItsRowsAndEvidence) {
  struct Case {
    const char* file;
    const char* evidence;
    const char* rows;
  };
  // A row that cannot be read stays in its place as an error with its line number, and the rows
  // after it are still read. In errors.csv 29 February 2012 is accepted because 2012 is a leap
  // year, while 31 February is refused. When a fixture gains or loses a line, the numbers in these
  // messages and in the skipped-line test move with it.
  const Case cases[] = {
      // delimiters, code pages, line ends, quoting
      {"en-signed.csv", "ASCII , MDY point",
       "20180125 -4.50 Coffee Shop\n20180126 12.00 Refund\n20180127 -63.20 Grocer\n"},
      {"de-semicolon.csv", "UTF-8 ; DMY comma",  // booking date over value date, CR LF
       "20180222 -45.00 Stadtwerke | Abschlag Strom\n20180301 2500.00 Arbeitgeber GmbH | Gehalt\n"},
      {"tab.csv", "ASCII TAB YMD point", "20190401 -3.20 Bakery\n20190402 150.00 Transfer in\n"},
      {"pipe.csv", "ASCII | MDY point", "20190430 -18.00 Cinema\n20190501 -22.50 Books\n"},
      {"nl-comma-decimal.csv",
       "Windows-1252 , YMD comma",  // comma-separated, decimal commas in quotes, CR and CR LF
       "20180301 -337.49 Bakkerij | Brood\n20180302 1.25 Caf\xC3\xA9 | Fooi\n"},
      {"utf8-bom.csv", "UTF-8 , YMD point", "20210501 -9.90 Zo\xC3\xAB's Caf\xC3\xA9\n"},
      {"utf16le.csv", "UTF-16 LE , YMD point", "20210601 -15.00 \xC3\x9Cnal Market\n"},
      {"cp1252.csv", "Windows-1252 ; DMY comma",
       "20210403 -12.50 Cr\xC3\xAAperie\n20210415 20.00 Remboursement\n"},
      {"cp1250.csv", "Windows-1250 ; DMY comma",
       "20210705 -250.00 \xC5\x98"
       "eznictv\xC3\xAD Dvo\xC5\x99\xC3\xA1k | N\xC3\xA1kup\n"
       "20210720 1500.00 P\xC5\x99"
       "evod | \xC3\x9Arok\n"},
      {"nul-header.csv", "ASCII , YMD point", "20210801 -1.00 Shop\n"},
      {"hebrew.csv", "UTF-8 , YMD point",
       "20210901 -45.00 \xD7\x97\xD7\xA0\xD7\x95\xD7\xAA \xD7\xA1\xD7\xA4\xD7\xA8\xD7\x99\xD7\x9D\n"},
      {"mojibake.csv", "ASCII ; DMY comma", "20211001 -10.00 ??berweisung\n20211013 -2.00 Caf??\n"},
      {"cr-only.csv", "ASCII , YMD point", "20211005 -30.00 Diner\n20211006 -2.00 Bus\n"},
      {"crlf-cr-mixed.csv", "ASCII , YMD point",
       "20211007 -1.00 First\n20211008 -2.00 Second\n20211009 -3.00 Third\n"},
      {"quoted-breaks.csv", "ASCII , YMD point",
       "20211101 -5.00 Smith, \"Bob\" | two lines\n20211102 -6.00 Plain\n"},
      // preambles, footers, no header
      {"preamble-title.csv", "ASCII ; DMY comma", "20190201 -750.00 Huur\n20190215 2100.00 Salaris\n"},
      {"preamble-account.csv", "ASCII , MDY point", "20200203 -40.00 Gas\n20200214 1000.00 Pay\n"},
      {"preamble-keyvalue.csv", "ASCII ; DMY comma",
       "20190102 -800.00 Vermieter | Miete Januar\n20190115 2000.00 Firma AG | Lohn\n"},
      {"footer.csv", "ASCII ; DMY comma", "20200513 -20.00 Shop\n20200514 5.00 Refund\n"},
      {"no-header.csv", "ASCII , YMD point",
       "20200601 -3.50 Coffee\n20200602 1500.00 Salary\n20200603 -20.00 Books\n"},
      {"no-header-split.csv", "ASCII TAB DMY comma",  // the fuller of two amount columns holds the payments
       "20170918 -3.87 Bakery\n20170919 24.00 Refund\n20170920 -12.40 Market\n20170921 -8.15 Pharmacy\n"},
      // dates
      {"dates-contradict.csv", "ASCII , DMY point contradicted",
       "line 2 error: the date 1/25/18 does not fit the day/month order of the file\n"
       "20180125 -2.00 Day first\n20180126 -3.00 Day first again\n"},
      {"two-dates.csv", "ASCII , MDY point", "20210130 -10.00 Store\n20210201 -20.00 Online\n"},
      {"booking-value.csv", "ASCII ; DMY comma", "20210301 -5.00 Karte\n20210302 -6.00 Karte\n"},
      {"single-row.csv", "ASCII , MDY point dates asked", "20030102 -1.00 Thing\n"},
      {"date-buried.csv", "ASCII , YMD point", "20210304 -2.00 Kiosk\n20210305 -3.00 Kiosk\n"},
      // amounts and the columns that hold them
      {"thousands.csv", "ASCII , YMD point", "20200102 -12500.00 Car dealer\n20200103 3000.00 Salary\n"},
      {"thousands-only.csv", "ASCII ; DMY comma",
       "20200601 -1000.00 \n20200602 2500.00 \n20200615 -12000.00 \n"},
      {"descending-pending.csv", "ASCII , MDY point",
       "20220817 20.00 Mobile Deposit\n20220814 -103.00 #1042 Check Paid #1042\n"},
      {"withdrawal-deposit-signed.csv", "ASCII , YMD point", "20220103 -900.00 Rent\n20220104 2000.00 Pay\n"},
      {"soll-haben-indicator.csv", "ASCII ; DMY comma", "20220203 -850.00 Miete\n20220228 2100.00 Gehalt\n"},
      {"af-bij.csv", "ASCII , YMD comma",
       "20220301 -23.45 Albert Heijn | Pasvolgnr 001\n20220325 2500.00 Werkgever BV | Salaris maart\n"},
      {"dc-indicator.csv", "ASCII , YMD point", "20220401 -12.00 Fee\n20220402 30.00 Interest\n"},
      {"credit-debet.csv", "ASCII ; DMY comma", "20220405 -750.00 Huur\n20220425 2000.00 Loon\n"},
      {"currency.csv", "UTF-8 , YMD point",
       "20220501 -12.00 Store\n20220502 -2.60 Fee\n20220503 1250.00 Wire\n20220504 -3.10 Cafe\n20220505 "
       "-7.00 Market\n"},
      {"balance-one-decimal.csv", "ASCII ; DMY no mark", "20220701 -20.00 \n20220713 100.00 \n"},
      {"amount-in-text.csv", "ASCII ; DMY comma",
       "20220814 -23.55 POS 23,55 AT K1 16.09. 11:32 SPAR\n20220815 -1000.00 Transfer 1.000,00 to savings\n"},
      {"errors.csv", "ASCII , YMD point",
       "20120229 -1.00 Leap\nline 3 error: the date 2012-02-31 is not a calendar date\n"
       "line 4 error: the amount -12.345 has more than two decimals\n"
       "line 5 error: the amount 1,000,000.00 is beyond 999,999.99\nline 6 error: the amount 12abc cannot be "
       "read\n"},
      {"decimal-asked.csv", "ASCII ; YMD comma decimal asked",
       "20230102 12.50 Comma\nline 3 error: the amount 3.75 does not fit the decimal mark of the file\n"},
      // header words of other languages and other columns
      {"fr-headers.csv", "UTF-8 ; DMY comma", "20220905 -4.20 Boulangerie\n20220930 150.00 Virement\n"},
      {"vwz.csv", "ASCII ; DMY comma",
       "20221103 -42.00 Handwerker | Rechnung Nr 42 Danke\n20221114 -9.00 Kiosk | Zeitung\n"},
      {"hu-headers.csv", "UTF-8 ; YMD comma",
       "20221003 -5000.00 Bolt | V\xC3\xA1s\xC3\xA1rl\xC3\xA1s\n20221014 12500.50 Munkahely | "
       "Fizet\xC3\xA9s\n"},
      {"degree-header.csv", "UTF-8 ; DMY point",
       "20190228 240.00 Virement postal {3456789ZT1234567}\n20190331 -10.00 Prix prestations "
       "{A01234BC01234567}\n"},
      {"check-number.csv", "ASCII , MDY no mark",
       "20150208 -500.00 #INV-1 Supplier\n20150213 -900.00 #1043 Rent\n"},
      {"status-id-cleared.csv", "ASCII , YMD point",
       "20221101 -30.00 Gym {TX-0001}\n20221103 -12.00 Bookshop {TX-0003}\n"},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.file);
    // The enum and the evidence text are separate fields, so both are checked; one could change
    // without the other.
    EXPECT_EQ(file.format, StatementFormat::Csv) << c.file;
    EXPECT_EQ(file.evidence.format, "CSV") << c.file;
    EXPECT_EQ(EvidenceText(file), c.evidence) << c.file;
    EXPECT_EQ(RowsText(file), c.rows) << c.file;
  }
}

TEST(ReadCsv, SkippedLinesAreListedWithTheirReason) {
  struct Case {
    const char* file;
    const char* skipped;
  };
  const Case cases[] = {
      {"preamble-title.csv", "line 1 before the header\n"},
      {"preamble-account.csv", "line 1 before the header\nline 2 before the header\n"},
      {"footer.csv",
       "line 2 a total or balance line\nline 5 a total or balance line\nline 6 a balance line\n"},
      {"no-header-split.csv", "line 5 no date and no amount\n"},
      {"descending-pending.csv", "line 2 pending\n"},
      {"status-id-cleared.csv", "line 3 pending\n"},
      {"en-signed.csv", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SkippedText(ReadFixture(c.file)), c.skipped) << c.file;
  const StatementFile keyValue = ReadFixture("preamble-keyvalue.csv");
  // The long preamble is checked by its count and one sample instead of line by line. The sample
  // shows that a skipped line keeps its original text, delimiter and number format included, and
  // that a balance in a preamble is listed and not read as a payment.
  EXPECT_EQ(keyValue.evidence.skipped.size(), 13u);
  EXPECT_EQ(keyValue.evidence.skipped[3].text, "Kontostand;1.234,56 EUR");
}

TEST(ReadCsv, TheClosingBalanceComesFromTheBalanceColumnOrTheFooter) {
  struct Case {
    const char* file;
    const char* closing;  // "" without one
  };
  const Case cases[] = {
      {"nl-comma-decimal.csv", "5258.53 on 20180302"},
      {"descending-pending.csv", "878.47 on 20220817"},  // newest first: the first row's
      {"footer.csv", "1015.00 on 20200514"},  // the closing line, not the opening or the total
      {"no-header.csv", "2476.50 on 20200603"},
      {"thousands.csv", "4234.50 on 20200103"},
      {"balance-one-decimal.csv", "255.50 on 20220713"},
      {"degree-header.csv", "11603.94 on 20190331"},
      {"en-signed.csv", ""},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.file);
    // The code below takes the first statement without asking, so an empty list has to end the
    // test here.
    ASSERT_EQ(file.statements.size(), 1u) << c.file;
    const Statement& statement = file.statements[0];
    // The flag is asked before the amount because an amount of zero could also be a real balance.
    const std::string closing = statement.hasClosingBalance
                                    ? CentsText(statement.closingCents) + " on " + statement.closingDateKey
                                    : "";
    EXPECT_EQ(closing, c.closing) << c.file;
  }
}

// Account and currency are found independently: the German fixture gives a currency and no
// account, and the account then stays empty instead of being filled with something else.
TEST(ReadCsv, TheStatementsOwnAccountAndCurrencyWhenEveryRowNamesTheSame) {
  const StatementFile ing = ReadFixture("af-bij.csv");
  EXPECT_EQ(ing.statements[0].accountId, "NL00INGB0000000001");
  const StatementFile german = ReadFixture("de-semicolon.csv");
  EXPECT_EQ(german.statements[0].currency, "EUR");
  EXPECT_EQ(german.statements[0].kind, "Bank");
  EXPECT_TRUE(german.statements[0].accountId.empty());
}

TEST(ReadCsv, RowsKeepTheLineWhereTheirRecordBegins) {
  const StatementFile file = ReadFixture("quoted-breaks.csv");
  ASSERT_EQ(file.statements[0].rows.size(), 2u);
  EXPECT_EQ(file.statements[0].rows[0].line, 2);
  // The source keeps the quotes and their doubling as written, but the break inside the quoted
  // field shows as a blank, so the record fits on one line.
  EXPECT_EQ(file.statements[0].rows[0].source, "2021-11-01,\"Smith, \"\"Bob\"\"\",\"two lines\",-5.00");
  EXPECT_EQ(file.statements[0].rows[1].line, 4);
}

// The first date of a numeric pair is often ambiguous, and the second settles it for the column:
// 13.02.18 can only be day first, so 01.02.18 is 1 February. With 2/13/2018 the month comes first,
// and 02/01/2018 is also 1 February. Dates with a month name or a leading year need no such help,
// and month names of different languages may share a column.
TEST(ReadCsv, EveryDateFormIsRead) {
  struct Case {
    const char* first;
    const char* second;  // a date that settles the order
    const char* keys;
  };
  const Case cases[] = {
      {"01.02.18", "13.02.18", "20180201 20180213"},
      {"01.02.2018", "13.02.2018", "20180201 20180213"},
      {"01-02-2018", "13-02-2018", "20180201 20180213"},
      {"2018/02/01", "2018/02/13", "20180201 20180213"},
      {"2018.02.01", "2018.02.13", "20180201 20180213"},
      {"20180201", "20180213", "20180201 20180213"},
      {"27 Feb 2018", "10 Feb 18", "20180227 20180210"},
      {"04 Nov 2009", "05-Nov-2009", "20091104 20091105"},
      {"Feb 27, 2018", "March 1, 2018", "20180227 20180301"},
      {"1. M\xC3\xA4rz 2018", "3 janv. 2018", "20180301 20180103"},
      {"02/01/2018 10:30", "2/13/2018 09:00", "20180201 20180213"},
      {"2018-02-01T10:30:00", "2018-02-13", "20180201 20180213"},
  };
  for (const Case& c : cases) {
    // The dates are quoted because "Feb 27, 2018" contains the delimiter and would otherwise be
    // split into two fields.
    const std::string csv =
        std::string("Date,Payee,Amount\n") + "\"" + c.first + "\",A,-1.00\n\"" + c.second + "\",B,-2.00\n";
    const StatementFile file = ReadCsv(csv, ReadChoices{});
    ASSERT_EQ(file.statements.size(), 1u) << c.first;
    const auto& rows = file.statements[0].rows;
    ASSERT_EQ(rows.size(), 2u) << c.first;
    EXPECT_EQ(rows[0].dateKey + " " + rows[1].dateKey, c.keys)
        << c.first << " " << rows[0].error << rows[1].error;
    // A pair can give the right keys by a lucky default, so the test also requires that no
    // question was left open.
    EXPECT_FALSE(file.evidence.dateOrderAsked) << c.first;
  }
}

// The date with the month name settles nothing, which leaves 25.02.2019 as the sole proof of day
// first. It stands inside a cell longer than sixty-four bytes, so a length limit on the cells
// examined for the order would lose it.
TEST(ReadCsv, ADateFoundInALongTextCountsTowardsItsColumnsOrder) {
  const std::string csv =
      "Date,Payee,Amount\n03 Dec 2001,A,-1.00\n"
      "\"Booked on 25.02.2019 by the bank, after a description that runs well past sixty-four "
      "bytes\",B,-2.00\n";
  const StatementFile file = ReadCsv(csv, ReadChoices{});
  EXPECT_EQ(RowsText(file), "20011203 -1.00 A\n20190225 -2.00 B\n");
  EXPECT_EQ(file.evidence.dateOrder, DateOrder::DayMonthYear);
}

TEST(ReadCsv, EachDateColumnDecidesItsOwnOrder) {
  // Booking dates settle nothing, value dates settle day first: the booking dates follow them.
  const StatementFile file = ReadFixture("booking-value.csv");
  EXPECT_EQ(file.evidence.dateOrderReason, "the value date 28.02.21 has a day above 12 first");
  // Transaction dates month first beside posted dates: each column on its own.
  const std::string csv = "Transaction Date,Posted Date,Payee,Amount\n01/13/2020,2020-01-14,A,-1.00\n";
  // 01/13/2020 has 13 in second place, so this column is month first. The posted date starts with
  // the year and would suggest another order if the columns were judged together; the evidence
  // reports the order of the transaction dates.
  const StatementFile own = ReadCsv(csv, ReadChoices{});
  EXPECT_EQ(RowsText(own), "20200113 -1.00 A\n");
  EXPECT_EQ(own.evidence.dateOrder, DateOrder::MonthDayYear);
}

// The second row has no booking date, so its value date takes that place. 28.02.21 makes the
// booking dates day first, and 02.03.21 is then 2 March; month first it would be 3 February.
TEST(ReadCsv, AValueDateStandingInForAnEmptyBookingDateReadsInTheBookingDatesOrder) {
  const std::string csv = "Buchungstag;Valuta;Betrag\n28.02.21;01.03.21;-5,00\n;02.03.21;-6,00\n";
  const StatementFile file = ReadCsv(csv, ReadChoices{});
  EXPECT_EQ(RowsText(file), "20210228 -5.00 \n20210302 -6.00 \n");
  EXPECT_FALSE(file.evidence.dateOrderContradicted);
  // Columns that settle the order differently are flagged.
  const StatementFile both = ReadCsv("Date;Value date;Amount\n28/02/21;02/28/21;-5,00\n", ReadChoices{});
  // 28 stands first in one column and second in the other, so no single order fits both. The
  // reason names both dates, the booking date first, so that the user can see where they disagree.
  EXPECT_TRUE(both.evidence.dateOrderContradicted);
  EXPECT_EQ(both.evidence.dateOrderReason,
            "28/02/21 has a day above 12 first; the value date 02/28/21 has a day above 12 second");
}

// "Feb 27, 2018" is clear without an order, so the booking column has none to report. The evidence
// takes it from the value dates instead, where 28 comes first, and 01.03.2018 in the second row
// becomes 1 March.
TEST(ReadCsv, WhereOnlyTheValueDatesHaveADayAndMonthToTellApartTheEvidenceNamesTheirOrder) {
  const std::string csv = "Date;Valuta;Amount\n\"Feb 27, 2018\";28.02.2018;-5,00\n;01.03.2018;-6,00\n";
  const StatementFile file = ReadCsv(csv, ReadChoices{});
  EXPECT_EQ(file.evidence.dateOrder, DateOrder::DayMonthYear);
  EXPECT_EQ(file.evidence.dateOrderReason, "the value date 28.02.2018 has a day above 12 first");
  EXPECT_EQ(RowsText(file), "20180227 -5.00 \n20180301 -6.00 \n");
}

// 05.05.2020 is a valid date in both orders but proves neither. 13.05.2020 among the value dates
// decides for day first, which makes 02.03.2020 in the second row 2 March and not 3 February.
TEST(ReadCsv, BookingDatesThatReadTheSameEitherWayFollowTheValueDates) {
  const std::string csv = "Buchungstag;Valuta;Betrag\n05.05.2020;13.05.2020;-1,00\n;02.03.2020;-2,00\n";
  const StatementFile file = ReadCsv(csv, ReadChoices{});
  EXPECT_EQ(file.evidence.dateOrder, DateOrder::DayMonthYear);
  EXPECT_EQ(file.evidence.dateOrderReason, "the value date 13.05.2020 has a day above 12 first");
  EXPECT_EQ(RowsText(file), "20200505 -1.00 \n20200302 -2.00 \n");
  // Value dates that settle nothing are asked about, though the booking dates need no answer.
  const StatementFile asked =
      ReadCsv("Date;Value date;Amount\n05/05/2020;03/04/2020;-1,00\n;01/02/2020;-2,00\n", ReadChoices{});
  // Neither value date has a number above 12, so the question stays open, and it concerns the
  // second row in particular, which is dated by its value date alone. 05/05/2020 is not listed
  // because both answers give the same day.
  EXPECT_TRUE(asked.evidence.dateOrderAsked);
  EXPECT_EQ(asked.evidence.ambiguousDates, (std::vector<std::string>{"03/04/2020", "01/02/2020"}));
}

// The row of 20220820 is the line listed as pending in the skipped-line test. Once chosen it
// returns to its place at the top, and because it was the one skipped line, the list is empty.
TEST(ReadCsv, PendingRowsAreLeftOutUnlessChosen) {
  ReadChoices include;
  include.includePending = true;
  const StatementFile file = ReadFixture("descending-pending.csv", include);
  EXPECT_EQ(RowsText(file),
            "20220820 -40.00 CASH\n20220817 20.00 Mobile Deposit\n20220814 -103.00 #1042 Check Paid #1042\n");
  EXPECT_TRUE(file.evidence.skipped.empty());
}

// Left to itself this file reads as 2 January 2003 and asks about the order. Day first turns the
// same text into 1 February, and the reason becomes "chosen" because no date in the file supports
// it.
TEST(ReadCsv, TheChosenOrderAndMarkOverrideTheValues) {
  ReadChoices chosen;
  chosen.dateOrder = DateOrder::DayMonthYear;
  const StatementFile single = ReadFixture("single-row.csv", chosen);
  EXPECT_EQ(RowsText(single), "20030201 -1.00 Thing\n");
  EXPECT_EQ(single.evidence.dateOrderReason, "chosen");
  EXPECT_FALSE(single.evidence.dateOrderAsked);

  ReadChoices point;
  // The file has one amount with each mark, so either choice leaves one row in error. With the
  // comma, 12,50 is read and 3.75 fails; with the point it is the other way round. A chosen mark
  // is applied strictly and is not relaxed for a row that does not fit.
  point.decimalMark = DecimalMark::Point;
  const StatementFile decimals = ReadFixture("decimal-asked.csv", point);
  EXPECT_FALSE(decimals.evidence.decimalAsked);
  EXPECT_EQ(RowsText(decimals),
            "line 2 error: the amount 12,50 does not fit the decimal mark of the file\n"
            "20230103 3.75 Point\n");
}

TEST(ReadCsv, DebitAndCreditColumnsThatDecideDifferentMarksAreAsked) {
  // 40.100 alone makes the point of the payments a thousands mark; 1000.00 makes the deposits'
  // point a decimal mark. One mark chosen in the preview would change the other column.
  const StatementFile file =
      ReadCsv("Date,Payee,Debit,Credit\n2020-01-02,A,40.100,\n2020-01-03,B,,1000.00\n", ReadChoices{});
  // Although each column has found a mark, the question is raised because they disagree. Until it
  // is answered each column keeps its own reading, so 40.100 becomes 40100.00, negative because it
  // stands in the debit column, and 1000.00 stays one thousand.
  EXPECT_TRUE(file.evidence.decimalAsked);
  EXPECT_EQ(file.evidence.decimalReason,
            "payments: 40.100 has three digits after its point, as every value has: a thousands mark; "
            "deposits: 1000.00 has 2 digits after its point");
  EXPECT_EQ(RowsText(file), "20200102 -40100.00 A\n20200103 1000.00 B\n");
}

// None of the three dates has a number above 12, so the order cannot be proved. Two examples are
// enough for the question, and 05/06/2020 is not listed. Month first is still filled in as a
// provisional order, so dateOrder must be read together with dateOrderAsked.
TEST(ReadCsv, AnUnsettledFileNamesTheDatesToAskAbout) {
  const std::string csv = "Date,Payee,Amount\n01/02/2020,A,-1.00\n03/04/2020,B,-2.00\n05/06/2020,C,-3.00\n";
  const StatementFile file = ReadCsv(csv, ReadChoices{});
  EXPECT_TRUE(file.evidence.dateOrderAsked);
  EXPECT_EQ(file.evidence.ambiguousDates, (std::vector<std::string>{"01/02/2020", "03/04/2020"}));
  EXPECT_EQ(file.evidence.dateOrder, DateOrder::MonthDayYear);
  // Dates whose day and month are equal read the same either way: nothing to ask.
  const StatementFile same =
      ReadCsv("Date,Payee,Amount\n01/01/2020,A,-1.00\n02/02/2020,B,-2.00\n", ReadChoices{});
  EXPECT_FALSE(same.evidence.dateOrderAsked);
}

// A statement needs both a date column and an amount column. The last two texts each lack one of
// them and are refused even though their header words are known, as are empty input, blank lines
// and plain prose. Refusal shows as the format Unknown, so a caller has to check the format before
// using the statements.
TEST(ReadCsv, FilesThatAreNoStatementAreRefused) {
  const char* const texts[] = {"", "\n\n", "Dear customer,\nyour statement is attached.\n",
                               "Date,Payee\n2020-01-01,Nobody\n", "Payee,Amount\nA,-1.00\n"};
  for (const char* text : texts)
    EXPECT_EQ(ReadCsv(text, ReadChoices{}).format, StatementFormat::Unknown) << text;
  EXPECT_EQ(ReadFixture("plain-text.csv").format, StatementFormat::Unknown);
}
