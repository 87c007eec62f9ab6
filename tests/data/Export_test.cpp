// The QIF and CSV writers: the fixture account byte for byte, the view on screen not mattering,
// the texts that need care in each format, and the export file names.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "accounts/ExportFileName.h"
#include "data/CsvExport.h"
#include "data/ExportText.h"
#include "data/QifExport.h"
#include "data/TransactionList.h"
#include "data/ExportFixture.h"
#include "base/BoundedText.h"

namespace {

void Fill(TransactionList& list, const std::vector<TransactionRecord>& rows) {
  for (const TransactionRecord& row : rows) list.AppendRecord(row);
}

std::string Qif(const TransactionList& list, QifText text = QifText::Utf8, const std::string& name = "Main") {
  const ExportFile file = QifExport(list, name, text);
  EXPECT_EQ(file.damagedRows, 0);
  return file.bytes;
}

std::string Csv(const TransactionList& list) {
  const ExportFile file = CsvExport(list);
  EXPECT_EQ(file.damagedRows, 0);
  return file.bytes;
}

constexpr char MAIN_ACCOUNT[] = "!Account\r\nNMain\r\nTBank\r\n^\r\n!Type:Bank\r\n";

TEST(Export, FixtureAccountGivesTheExactFilesInEitherView) {
  for (const RegisterView view : {RegisterView::All, RegisterView::Current}) {
    TransactionList list;
    Fill(list, export_fixture::Rows());
    list.SetView(view);
    list.RecomputeBalances();
    SCOPED_TRACE(static_cast<int>(view));
    EXPECT_EQ(Qif(list, QifText::Utf8, export_fixture::ACCOUNT_NAME), export_fixture::QIF);
    EXPECT_EQ(Qif(list, QifText::Windows1252, export_fixture::ACCOUNT_NAME),
              export_fixture::QIF_WINDOWS_1252);
    EXPECT_EQ(Csv(list), export_fixture::CSV);
  }
}

TEST(Export, EmptyRegisterGivesOnlyTheHeaders) {
  TransactionList list;
  EXPECT_EQ(Qif(list), MAIN_ACCOUNT);
  EXPECT_EQ(Csv(list), std::string(CSV_HEADER) + "\r\n");
}

// The account's name and the texts in UTF-8 by default, each Windows-1252 byte as its character
// (the five the code page leaves undefined as their C1 code points); as stored for older programs.
TEST(Export, QifTextsAreUtf8OrWindows1252AsChosen) {
  TransactionList list;
  Fill(list, {fixture::Row("3/2/10",
                           "\xA7"
                           "12",
                           "Dr. M\xFCller \x96 dentist", 40, 0),
              fixture::Row("3/3/10", "", "\x80\x81\x8D\x8F\x90\x9D\x9F\xA0\xFF", 0, 0)});
  const std::string name = "Girokonto M\xFCller \x80";
  EXPECT_EQ(Qif(list, QifText::Utf8, name),
            "!Account\r\nNGirokonto M\xC3\xBCller \xE2\x82\xAC\r\nTBank\r\n^\r\n!Type:Bank\r\n"
            "D03/02/2010\r\nT-40.00\r\nN\xC2\xA7"
            "12\r\nPDr. M\xC3\xBCller \xE2\x80\x93 dentist\r\n^\r\n"
            "D03/03/"
            "2010\r\nT0."
            "00\r\nP\xE2\x82\xAC\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC5\xB8\xC2\xA0\xC3\xBF\r\n^\r\n");
  EXPECT_EQ(Qif(list, QifText::Windows1252, name),
            "!Account\r\nNGirokonto M\xFCller \x80\r\nTBank\r\n^\r\n!Type:Bank\r\n"
            "D03/02/2010\r\nT-40.00\r\nN\xA7"
            "12\r\nPDr. M\xFCller \x96 dentist\r\n^\r\n"
            "D03/03/2010\r\nT0.00\r\nP\x80\x81\x8D\x8F\x90\x9D\x9F\xA0\xFF\r\n^\r\n");
}

// Texts a stored row can hold although the register's fields never let a user type them, and
// amounts beyond the cent: the balance column is the register's own running balance, unrounded.
TEST(Export, LineBreaksHighBytesAndOddAmounts) {
  TransactionRecord shortKey = fixture::Row("12/15/09", "", "Short key", 1.005, 2.5);
  CopyText(shortKey.dateKey, "2009121");  // a damaged key beside the year and day of 12/15/09
  TransactionList list;
  Fill(list, {
                 fixture::Row("12/15/09", "7\n", "Two\r\nlines \x80\x81\x9F\xFF", 0.004, 0),
                 shortKey,
                 fixture::Row("12/16/09", "", "", 0, 0),
             });
  EXPECT_EQ(Qif(list, QifText::Windows1252),
            std::string(MAIN_ACCOUNT) +
                "D12/15/2009\r\nT0.00\r\nN7 \r\nPTwo  lines \x80\x81\x9F\xFF\r\n^\r\n"
                "D12/16/2009\r\nT0.00\r\nP\r\n^\r\n");
  EXPECT_EQ(
      Csv(list),
      std::string(CSV_HEADER) +
          "\r\n"
          "2009-12-15,\"7\n\",\"Two\r\nlines \xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF\",0.00,,0.00,,0.00\r\n"
          ",,Short key,1.00,2.50,1.50,,1.49\r\n"
          "2009-12-16,,,,,0.00,,1.49\r\n");
}

// A row whose amounts no finite number holds (a damaged file) is left out of both files and
// counted; the balance column stays the running sum of the rows written.
TEST(Export, RowsWithDamagedAmountsAreLeftOutAndCounted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* what;
    double payment;
    double deposit;
  };
  const Case cases[] = {
      {"NaN payment", nan, 0},      {"NaN deposit", 0, nan},     {"infinite payment", inf, 0},
      {"infinite deposit", 0, inf}, {"minus infinity", -inf, 0}, {"sum beyond every double", 0, max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TransactionList list;
    Fill(list, {fixture::Row("1/1/09", "", "OPENING BALANCE", 0, max, true),
                fixture::Row("1/2/09", "1", "Damaged", 0, 0), fixture::Row("", "", "Undated damaged", 0, 0),
                fixture::Row("1/3/09", "2", "Rent", 0.5, 0)});
    for (TransactionNode* node = list.first()->next; node != list.last(); node = node->next) {
      node->record->payment = c.payment;
      node->record->deposit = c.deposit;
    }
    list.RecomputeBalances();
    const ExportFile csv = CsvExport(list);
    const ExportFile qif = QifExport(list, "Main", QifText::Utf8);
    EXPECT_EQ(csv.damagedRows, 2);
    EXPECT_EQ(qif.damagedRows, 2);
    const std::string max2 = ExportAmountText(max);
    EXPECT_EQ(csv.bytes, std::string(CSV_HEADER) + "\r\n2009-01-01,,OPENING BALANCE,," + max2 + "," + max2 +
                             ",R," + max2 + "\r\n2009-01-03,2,Rent,0.50,,-0.50,," +
                             ExportAmountText(max - 0.5) + "\r\n");
    EXPECT_EQ(qif.bytes,
              std::string(MAIN_ACCOUNT) + "D01/01/2009\r\nT" + max2 +
                  "\r\nPOPENING BALANCE\r\nCX\r\n^\r\nD01/03/2009\r\nT-0.50\r\nN2\r\nPRent\r\n^\r\n");
  }
}

// A number or payee that a spreadsheet would run as a formula is written as text, with an
// apostrophe before it; amounts, signed or not, and dates are left as they are.
TEST(Export, CsvTextsThatReadAsFormulasGetAnApostrophe) {
  struct Case {
    const char* number;
    const char* payee;
    const char* cells;
  };
  const Case cases[] = {
      {"", "=HYPERLINK(\"http://x\",\"Click\")", ",,\"'=HYPERLINK(\"\"http://x\"\",\"\"Click\"\")\""},
      {"+1", "@SUM(A1)", ",'+1,'@SUM(A1)"},
      {"-5", "-refund", ",'-5,'-refund"},
      {"", "\tTab", ",,'\tTab"},
      {"", "\rReturn", ",,\"'\rReturn\""},
      {"1=2", "Caf\xE9 = bar", ",1=2,Caf\xC3\xA9 = bar"},
      {"", "'quoted already", ",,'quoted already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payee);
    TransactionList list;
    Fill(list, {fixture::Row("1/2/09", c.number, c.payee, 12.5, 0)});
    EXPECT_EQ(Csv(list), std::string(CSV_HEADER) + "\r\n2009-01-02" + c.cells + ",12.50,,-12.50,,-12.50\r\n");
  }
}

TEST(ExportFileName, ProposedNamesAndExtensions) {
  char name[32];
  EXPECT_TRUE(ProposeExportFileName(export_fixture::ACCOUNT_NAME, name));
  EXPECT_STREQ(name, export_fixture::PROPOSED_NAME);
  EXPECT_TRUE(ProposeExportFileName("a\\b/c:d*e?f\"g<h>i|j\tk\xE9", name));
  EXPECT_STREQ(name, "a_b_c_d_e_f_g_h_i_j_k\xE9");

  struct Case {
    const char* typed;
    const char* extension;
    const char* written;
  };
  const Case cases[] = {
      {"C:\\out\\july", "qif", "C:\\out\\july.qif"},
      {"C:\\out\\july.QIF", "qif", "C:\\out\\july.QIF"},
      {"C:\\out\\july.csv", "qif", "C:\\out\\july.csv.qif"},
      {"C:\\out\\july.qif", "csv", "C:\\out\\july.qif.csv"},
      {"C:\\out\\julyqif", "qif", "C:\\out\\julyqif.qif"},
  };
  for (const Case& c : cases) {
    char path[32];
    CopyText(path, c.typed);
    EXPECT_TRUE(AddMissingExtension(path, c.extension)) << c.typed;
    EXPECT_STREQ(path, c.written) << c.typed;
  }
  char full[10] = "123456";
  EXPECT_FALSE(AddMissingExtension(full, "qif"));
  EXPECT_STREQ(full, "123456");
}

// What the Save As dialog gives against what was typed in its name box.
TEST(ExportFileName, ANameTheDialogChangedOrNoFileCanHaveIsNotKept) {
  struct Case {
    const char* typed;
    const char* chosen;
    bool kept;
  };
  const Case cases[] = {
      {"report.csv", "C:\\out\\report.csv", true},
      {"\"report.csv\"", "C:\\out\\report.csv", true},  // quotes: the name as it is
      {"Caf\xE9 ~ 2009", "C:\\out\\Caf\xE9 ~ 2009", true},
      {"a\"b.csv", "C:\\out\\b.csv", false},
      {"a\"b.csv", "C:\\out\\a\"b.csv", false},
      {"a|b.csv", "C:\\out\\a|b.csv", false},
      {"a<b>", "C:\\out\\a<b>", false},
      {"tab\there", "C:\\out\\tab\there", false},
      {"report.csv", "C:\\out\\report.csv.qif", false},
      {"Report.csv", "C:\\out\\report.csv", false},
      {"\"", "C:\\out\\", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogKeptTypedName(c.typed, c.chosen), c.kept) << c.typed << " " << c.chosen;
}

}  // namespace
