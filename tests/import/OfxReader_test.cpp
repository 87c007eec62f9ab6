// ReadOfx over one fixture per way banks write OFX: every variant gives the same rows, a record
// that cannot be read is refused alone, and the statements, balances and code page are found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ImportFixtures.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"

using importtest::Describe;
using importtest::Fixture;

namespace {

// Default choices: the reader has to find the date order, decimal mark and code page from the file
// alone.
StatementFile ReadFixture(const std::string& name) { return ReadOfx(Fixture("ofx/" + name), ReadChoices()); }

// Puts the rows of all statements into one list in file order. The borders between statements are
// lost, so tests that care about them look at file.statements themselves.
std::vector<std::string> AllRows(const StatementFile& file) {
  std::vector<std::string> rows;
  for (const Statement& statement : file.statements) {
    for (const ImportedRow& row : statement.rows) rows.push_back(Describe(row));
  }
  return rows;
}

// The rows shared by the fixtures that differ just in how the file is written. A row reads as
// date, amount, "#" with the check number, payee, then "|" and the memo, with absent parts left
// out.
const std::vector<std::string> BASIC = {
    "20240102 -45.10 GROCER MART #12 | POS PURCHASE",
    "20240103 -120.00 #1043 CITY WATER DEPT",
    "20240104 1500.00 PAYROLL ACME CO",
};

struct FileCase {
  const char* fixture;
  const char* format;  // the evidence's format name
  std::vector<std::string> rows;
};

}  // namespace

TEST(ReadOfx, EveryWayOfWritingTheFileGivesItsRows) {
  // Some expected rows hold a rule of their own. A record without a name keeps an empty payee,
  // seen as two spaces before the bar, and its memo is not moved over. Two equal service fees both
  // stay, because the reader does not drop duplicates. 999999.99 is the largest amount accepted
  // and 1000000.00 is refused. A refused record becomes an error row in its own place, and the
  // good records around it are still read.
  const FileCase cases[] = {
      {"sgml-unclosed-leaves.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -25.00 #1001 PAPERBOY", "20240103 -310.75 #1002 LANDLORD", "20240104 -8.40 #1003 BAKERY"}},
      {"sgml-closed-leaves.ofx", "OFX 1.02 (SGML, leaf tags closed)", BASIC},
      {"xml-closed.ofx",
       "OFX 2.11 (XML)",
       {"20240102 -45.10 GROCER MART", "20240103 -120.00 #1043 CITY WATER DEPT | Bill 5 & 6",
        "20240104 1500.00 PAYROLL ACME CO"}},
      {"xml-header-sgml-body.ofx", "OFX 2.11 (XML header, SGML body)", BASIC},
      {"ofx-instruction-split.ofx", "OFX 2.02 (XML header, SGML body)", BASIC},
      {"no-header.ofx", "OFX (SGML, no header)", BASIC},
      {"blank-lines-before.ofx", "OFX 1.02 (SGML)", BASIC},
      {"one-line.ofx", "OFX 1.02 (SGML)", BASIC},
      {"body-one-line.ofx", "OFX 1.02 (SGML)", BASIC},
      {"line-ends-cr.ofx", "OFX 1.02 (SGML)", BASIC},
      {"line-ends-mixed.ofx", "OFX 1.02 (SGML)", BASIC},
      {"qfx-intu-tags.qfx", "QFX 1.02 (SGML)", BASIC},
      {"money-market.ofx", "OFX 1.02 (SGML)", {"20240104 1500.00 PAYROLL ACME CO"}},
      {"references.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -12.00 AT&T MOBILITY | Phone & data",
        "20240103 -7.25 B&Q <DIY> | \"Paint\" 'n' caf\xC3\xA9",
        "20240104 -3.50 CORNER SHOP | He said \"thanks\"", "20240105 -1.00 KIOSK"}},
      {"amounts-decimal-comma.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -19.78 BOULANGERIE", "20240103 -2.60 TABAC", "20240104 150.00 VIREMENT"}},
      {"dates.ofx",
       "OFX 1.02 (SGML)",
       {"20170301 -1.00 SHOP", "20170302 -1.00 SHOP", "20111025 -1.00 SHOP", "20111026 -1.00 SHOP",
        "20111027 -1.00 SHOP", "20111028 -1.00 SHOP", "20111029 -1.00 SHOP", "20111030 -1.00 SHOP"}},
      {"date-late-in-zone.ofx", "OFX 1.02 (SGML)", {"20111025 -9.99 LATE DINER"}},
      {"memo-without-name.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -5.00  | CARD PURCHASE COFFEE CORNER",
        "20240103 -64.20 AUTOMATIC WITHDRAWAL, ELECTRIC B | AUTOMATIC WITHDRAWAL, ELECTRIC BILL WEB ID "
        "4455"}},
      {"duplicate-fitids.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -2.00 SERVICE FEE", "20240102 -2.00 SERVICE FEE", "20240103 -3.00 WIRE FEE"}},
      {"broken-records.ofx",
       "OFX 1.02 (SGML, leaf tags closed)",
       {"20240102 -10.00 GOOD ONE", "error: There is no date.",
        "error: The date \"20120231\" is not a real date.",
        "error: The date \"201120000000\" is not written YYYYMMDD.",
        "error: The amount \"$120\" is not a number.",
        "error: The amount \"-12.345\" has more than two decimals.",
        "error: The amount \"1000000.00\" is beyond 999,999.99.", "20240104 999999.99 LARGEST"}},
      {"cut-off.ofx",
       "OFX 1.02 (SGML)",
       {"20240102 -45.10 GROCER MART #12 | POS PURCHASE", "error: The file ends inside this transaction."}},
  };
  for (const FileCase& c : cases) {
    const StatementFile file = ReadFixture(c.fixture);
    EXPECT_EQ(file.format, StatementFormat::Ofx) << c.fixture;
    // The name tells the variant apart: the version, SGML or XML, and whether the header and the
    // body disagree.
    EXPECT_EQ(file.evidence.format, c.format) << c.fixture;
    EXPECT_EQ(AllRows(file), c.rows) << c.fixture;
    EXPECT_FALSE(file.investment) << c.fixture;
  }
}

TEST(ReadOfx, RowsKnowTheLineTheirRecordBeginsOnWhateverTheLineEnds) {
  struct Case {
    const char* fixture;
    std::vector<int> lines;
  };
  // The first three fixtures differ in their line ends but give the same numbers, so CR LF must
  // count as one line and a lone CR as one too. Blank lines before the header count as well: 39 is
  // 30 plus nine. Records sharing a line share its number. In broken-records.ofx the refused
  // records have line numbers too, seven apart like the good ones.
  const Case cases[] = {
      {"sgml-closed-leaves.ofx", {30, 38, 46}},  // CR LF
      {"line-ends-cr.ofx", {30, 38, 46}},
      {"line-ends-mixed.ofx", {30, 38, 46}},
      {"blank-lines-before.ofx", {39, 47, 55}},
      {"ofx-instruction-split.ofx", {23, 31, 39}},
      {"one-line.ofx", {1, 1, 1}},
      {"body-one-line.ofx", {11, 11, 11}},
      {"broken-records.ofx", {30, 37, 44, 51, 58, 65, 72, 79}},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.fixture);
    std::vector<int> lines;
    for (const ImportedRow& row : file.statements.at(0).rows) lines.push_back(row.line);
    EXPECT_EQ(lines, c.lines) << c.fixture;
  }
}

TEST(ReadOfx, AnErrorRowKeepsTheRecordAsWrittenAndNoValue) {
  const StatementFile file = ReadFixture("broken-records.ofx");
  // The third record, the one dated February 31.
  const ImportedRow& row = file.statements.at(0).rows.at(2);
  // Line breaks between the tags have become spaces, so the record fits on one line of the
  // preview.
  EXPECT_EQ(row.source,
            "<STMTTRN> <TRNTYPE>DEBIT</TRNTYPE> <DTPOSTED>20120231</DTPOSTED> <TRNAMT>-12.00</TRNAMT> "
            "<FITID>B3</FITID> <NAME>FEB 31</NAME> </STMTTRN>");
  EXPECT_EQ(row.dateKey, "");
  // The amount -12.00 is readable by itself, but a row with an error gives no partial values that
  // could be imported by mistake. The bank's id is kept.
  EXPECT_EQ(row.cents, 0);
  EXPECT_EQ(row.bankId, "B3");
}

TEST(ReadOfx, TheBankIdAndCheckNumberAreKeptAsWritten) {
  const StatementFile file = ReadFixture("sgml-unclosed-leaves.ofx");
  const ImportedRow& row = file.statements.at(0).rows.at(1);
  EXPECT_EQ(row.bankId, "1002");
  EXPECT_EQ(row.checkNumber, "1002");
  // Leaf tags that the bank left unclosed stay unclosed in the source; no closing tag is made up
  // after CHECK.
  EXPECT_EQ(row.source.substr(0, 40), "<STMTTRN> <TRNTYPE>CHECK <DTPOSTED>20240");
}

TEST(ReadOfx, EachStatementGivesItsAccountCurrencyAndClosingBalance) {
  struct Case {
    const char* fixture;
    // A statement without a closing balance shows "none", which sets it apart from a balance of
    // zero.
    std::vector<std::string> statements;  // "kind account currency balance rows"
    int chosen;
  };
  // The chosen index is that of the first bank statement. In card-and-bank.ofx the credit card
  // comes first, so the choice falls on 1, while in three-accounts.ofx it stays at 0 although the
  // second account has more rows. Statements that hold just a balance are kept, with no rows.
  const Case cases[] = {
      {"three-accounts.ofx",
       {"Bank 1000001 USD 100.00 1", "Bank 1000002 USD 200.00 2", "Bank 2000003 EUR 300.00 1"},
       0},
      {"card-and-bank.ofx",
       {"Credit card 4111222233334444 USD -75.00 1", "Bank 4401234567 USD 1234.56 1"},
       1},
      {"balances-only.ofx", {"Bank 3000001 USD 10.00 0", "Bank 3000002 USD -5.50 0"}, 0},
      {"amounts-decimal-comma.ofx", {"Bank 4401234567 EUR 2048.35 3"}, 0},
      {"cut-off.ofx", {"Bank 4401234567 USD none 2"}, 0},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.fixture);
    std::vector<std::string> statements;
    for (const Statement& s : file.statements) {
      statements.push_back(s.kind + ' ' + s.accountId + ' ' + s.currency + ' ' +
                           (s.hasClosingBalance ? importtest::Money(s.closingCents) : "none") + ' ' +
                           std::to_string(s.rows.size()));
      // The flag has to agree with the kind's name, so a credit card is not taken for a bank
      // account.
      EXPECT_EQ(s.isBank, s.kind == "Bank") << c.fixture;
    }
    EXPECT_EQ(statements, c.statements) << c.fixture;
    EXPECT_EQ(file.chosen, c.chosen) << c.fixture;
  }
  EXPECT_EQ(ReadFixture("three-accounts.ofx").statements.at(0).closingDateKey, "20240105");
}

TEST(ReadOfx, AnInvestmentStatementIsMarkedAndItsCashLinesAreNotRows) {
  // The file is flagged and no statement is returned, so its cash lines cannot reach the register
  // as ordinary transactions.
  const StatementFile file = ReadFixture("investment.ofx");
  EXPECT_TRUE(file.investment);
  EXPECT_TRUE(file.statements.empty());
  EXPECT_FALSE(ReadFixture("sgml-unclosed-leaves.ofx").investment);
}

TEST(ReadOfx, TheCodePageIsTheDeclaredOneUnlessTheBytesAreUtf8) {
  struct Case {
    const char* fixture;
    const char* codePage;
    const char* reason;
    const char* payee;
    const char* memo;
  };
  // The bytes outrank the declaration. Valid UTF-8 with non-ASCII characters is read as UTF-8 even
  // when the header says 1252, and a file that claims UTF-8 but does not hold it is read as
  // Windows-1252. Whatever the source code page, payee and memo come out as UTF-8, so the expected
  // texts of the first two cases are equal. The literals are split where an "e" would otherwise
  // extend a hex escape.
  const Case cases[] = {
      {"utf8-declared-1252.ofx", "UTF-8", "valid UTF-8 with non-ASCII characters (declared CHARSET:1252)",
       "CAF\xC3\x89 M\xC3\x9CLLER",
       "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e \xE2\x82\xAC"},
      {"windows-1252.ofx", "Windows-1252", "declared CHARSET:1252", "CAF\xC3\x89 M\xC3\x9CLLER",
       "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e \xE2\x82\xAC"},
      {"latin-1.ofx", "ISO-8859-1", "declared CHARSET:8859-1",
       "P\xC3\x82TISSERIE DOR\xC3\x89"
       "E",
       "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e"},
      {"xml-declared-utf8-holds-1252.ofx", "Windows-1252",
       "declared encoding=\"UTF-8\", but the bytes are not UTF-8",
       "P\xC3\x82TISSERIE DOR\xC3\x89"
       "E",
       "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e"},
  };
  for (const Case& c : cases) {
    const StatementFile file = ReadFixture(c.fixture);
    EXPECT_EQ(file.evidence.codePage, c.codePage) << c.fixture;
    EXPECT_EQ(file.evidence.codePageReason, c.reason) << c.fixture;
    const ImportedRow& row = file.statements.at(0).rows.at(0);
    EXPECT_EQ(row.payee, c.payee) << c.fixture;
    EXPECT_EQ(row.memo, c.memo) << c.fixture;
  }
  // With nothing but ASCII the choice of code page makes no difference, and the reason says so.
  EXPECT_EQ(ReadFixture("no-header.ofx").evidence.codePageReason,
            "only ASCII characters (no code page declared)");
}

TEST(ReadOfx, TheEvidenceSaysHowDatesAndAmountsAreWritten) {
  const StatementFile comma = ReadFixture("amounts-decimal-comma.ofx");
  EXPECT_EQ(comma.evidence.decimalMark, DecimalMark::Comma);
  // The reason quotes an amount from the file as it was written, here the one that becomes -19.78
  // in the first row.
  EXPECT_EQ(comma.evidence.decimalReason, "TRNAMT written with a decimal comma (\"-19,78\")");
  EXPECT_EQ(comma.evidence.dateOrder, DateOrder::YearMonthDay);
  const StatementFile point = ReadFixture("sgml-unclosed-leaves.ofx");
  EXPECT_EQ(point.evidence.decimalMark, DecimalMark::Point);
  // OFX dates begin with the year and the amounts here show their mark, so there is nothing left
  // to ask the user.
  EXPECT_FALSE(point.evidence.decimalAsked);
  EXPECT_FALSE(point.evidence.dateOrderAsked);
}

TEST(ReadOfx, TextTheFileCannotHoldStillReadsWithoutHarm) {
  // Inputs that end anywhere: inside a tag, a comment, a CDATA section, an instruction, a reference.
  const char* const inputs[] = {
      "",
      "<",
      "</",
      "<OFX",
      "<OFX><STMTRS><STMTTRN><TRNAMT>1",
      "<OFX><!-- never closed",
      "<OFX><![CDATA[abc",
      "<?OFX VERSION=\"2",
      "OFXHEADER:100",
      "OFXHEADER:",
      "<OFX><STMTTRN><NAME>a &#x",
      "<OFX>< 5 <3 <<>>",
      "<OFX><STMTTRN><DTPOSTED>20240102[<TRNAMT>1</STMTTRN>",
  };
  for (const char* input : inputs) {
    const StatementFile file = ReadOfx(input, ReadChoices());
    // ReadOfx does not judge whether the text is OFX at all; even empty input comes back with this
    // format.
    EXPECT_EQ(file.format, StatementFormat::Ofx) << input;
    for (const Statement& s : file.statements) {
      // An input may give no rows. If one does come out of these fragments it must carry an error,
      // so that half a record is never offered as a transaction.
      for (const ImportedRow& row : s.rows) EXPECT_FALSE(row.error.empty()) << input;
    }
  }
}

TEST(ReadOfx, AStatementLeftOpenEndsWhereTheNextBegins) {
  // Neither the first statement nor its transactions have closing tags. The next STMTTRN ends
  // transaction A, the end of the list ends B, and the second STMTRS ends the first statement.
  const std::string text =
      "<OFX><STMTRS><CURDEF>USD<BANKACCTFROM><ACCTID>1</BANKACCTFROM><BANKTRANLIST>"
      "<STMTTRN><DTPOSTED>20240102<TRNAMT>-1.00<NAME>A"
      "<STMTTRN><DTPOSTED>20240103<TRNAMT>-2.00<NAME>B</BANKTRANLIST>"
      "<STMTRS><CURDEF>EUR<BANKACCTFROM><ACCTID>2</BANKACCTFROM><STMTTRN><DTPOSTED>20240104<TRNAMT>3<NAME>C</"
      "STMTTRN>";
  const StatementFile file = ReadOfx(text, ReadChoices());
  ASSERT_EQ(file.statements.size(), 2u);
  EXPECT_EQ(AllRows(file),
            (std::vector<std::string>{"20240102 -1.00 A", "20240103 -2.00 B", "20240104 3.00 C"}));
  // The second statement has its own currency and account; nothing carries over from the one left
  // open.
  EXPECT_EQ(file.statements[1].currency, "EUR");
  EXPECT_EQ(file.statements[1].accountId, "2");
}

TEST(ReadOfx, ATransactionOutsideAnyStatementIsStillRead) {
  const StatementFile file =
      ReadOfx("<OFX><STMTTRN><DTPOSTED>20240102<TRNAMT>-1.00<NAME>A</STMTTRN></OFX>", ReadChoices());
  // A statement is made to hold the row, since rows have no other place in the result.
  ASSERT_EQ(file.statements.size(), 1u);
  EXPECT_EQ(AllRows(file), std::vector<std::string>{"20240102 -1.00 A"});
}

TEST(ReadOfx, TheNumberOfRowsAndStatementsIsBounded) {
  std::string many = "<OFX><STMTRS>";
  // Five more than the bound. The result holds 100,000 rows and one error row, so the user learns
  // that the rest is missing. This bound is lower than the 250000 that AddRow reports.
  for (int i = 0; i < 100005; ++i) many += "<STMTTRN><DTPOSTED>20240102<TRNAMT>1</STMTTRN>";
  const StatementFile rows = ReadOfx(many, ReadChoices());
  ASSERT_EQ(rows.statements.size(), 1u);
  ASSERT_EQ(rows.statements[0].rows.size(), 100001u);
  EXPECT_EQ(rows.statements[0].rows.back().error,
            "The file holds more than 100,000 transactions; the rest is not read.");

  std::string statements = "<OFX>";
  // Unlike the rows, the error here does not go past the bound: there are 1000 statements in all,
  // and the last one holds the error row.
  for (int i = 0; i < 1005; ++i) statements += "<STMTRS><CURDEF>USD</STMTRS>";
  const StatementFile file = ReadOfx(statements, ReadChoices());
  ASSERT_EQ(file.statements.size(), 1000u);
  ASSERT_EQ(file.statements.back().rows.size(), 1u);
  EXPECT_EQ(file.statements.back().rows[0].error,
            "The file holds more than 1,000 statements; the rest is not read.");
}

TEST(ReadOfx, AFieldKeepsAtMostItsBoundOfText) {
  const std::string text =
      "<OFX><STMTTRN><DTPOSTED>20240102<TRNAMT>1<MEMO>" + std::string(100000, 'x') + "</STMTTRN>";
  // The memo is cut to 512 bytes and the source to 200, so one huge field cannot swell the row.
  const StatementFile file = ReadOfx(text, ReadChoices());
  const ImportedRow& row = file.statements.at(0).rows.at(0);
  EXPECT_EQ(row.memo, std::string(512, 'x'));
  EXPECT_EQ(row.source.size(), 200u);
}

TEST(ReadOfx, TextCutToItsBoundNeverEndsInsideACharacter) {
  // The single letter before the two-byte accents makes them start at odd offsets, so the even
  // bound of 512 falls inside one. The payee keeps "a" and 255 accents, 511 bytes in all.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";  // e acute in UTF-8, two bytes each
  const std::string text =
      "<OFX><STMTTRN><DTPOSTED>20240102<TRNAMT>1<NAME>a" + accents + "<MEMO>b" + accents + "</STMTTRN>";
  const StatementFile file = ReadOfx(text, ReadChoices());
  // Checked first because under another code page each accent would be decoded as two characters
  // and the lengths below would mean nothing.
  ASSERT_EQ(file.evidence.codePage, "UTF-8");
  const ImportedRow& row = file.statements.at(0).rows.at(0);
  EXPECT_EQ(row.payee, "a" + accents.substr(0, 510));
  EXPECT_TRUE(IsValidUtf8(row.memo));
  EXPECT_TRUE(IsValidUtf8(row.source)) << row.source;
  // An upper bound and not an exact size, because stepping back to a whole character can leave the
  // text shorter.
  EXPECT_LE(row.source.size(), 200u);
}

TEST(ReadOfx, AHeaderValueIsShownAsAsciiAndCutToANamesLength) {
  // The value comes from the file and is shown to the user, so bytes outside ASCII turn into
  // question marks and the length is held to 40: "12", two marks and 36 of the hundred fives.
  const std::string text =
      "OFXHEADER:100\nCHARSET:12\xF3\xF3" + std::string(100, '5') + "\n<OFX><STMTTRN></STMTTRN>";
  const StatementFile file = ReadOfx(text, ReadChoices());
  EXPECT_EQ(file.evidence.codePageReason,
            "declared CHARSET:12??" + std::string(36, '5') + ", a code page not known here");
  // The lone E9 bytes are not valid UTF-8, so the reader turns to the declared name, which it does
  // not know either.
  const StatementFile xml = ReadOfx("<?xml version='1.0' encoding='\xE9t\xE9'?><OFX>\xE9", ReadChoices());
  EXPECT_EQ(xml.evidence.codePageReason, "declared encoding=\"?t?\", a code page not known here");
}
