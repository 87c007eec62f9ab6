// The QIF and CSV writers: the fixture account byte for byte, the view on screen not mattering,
// the texts that need care in each format, and the export file names.
#include <gtest/gtest.h>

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

TEST(Export, FixtureAccountGivesTheExactFilesInEitherView) {
  for (const RegisterView view : {RegisterView::All, RegisterView::Current}) {
    TransactionList list;
    Fill(list, export_fixture::Rows());
    list.SetView(view);
    list.RecomputeBalances();
    EXPECT_EQ(QifExport(list), export_fixture::QIF) << "view " << static_cast<int>(view);
    EXPECT_EQ(CsvExport(list), export_fixture::CSV) << "view " << static_cast<int>(view);
  }
}

TEST(Export, EmptyRegisterGivesOnlyTheHeaders) {
  TransactionList list;
  EXPECT_EQ(QifExport(list), "!Type:Bank\r\n");
  EXPECT_EQ(CsvExport(list), std::string(CSV_HEADER) + "\r\n");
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
  EXPECT_EQ(QifExport(list),
            "!Type:Bank\r\n"
            "D12/15/2009\r\nT0.00\r\nN7 \r\nPTwo  lines \x80\x81\x9F\xFF\r\n^\r\n"
            "D12/16/2009\r\nT0.00\r\nP\r\n^\r\n");
  EXPECT_EQ(
      CsvExport(list),
      std::string(CSV_HEADER) +
          "\r\n"
          "2009-12-15,\"7\n\",\"Two\r\nlines \xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF\",0.00,,0.00,,0.00\r\n"
          ",,Short key,1.00,2.50,1.50,,1.49\r\n"
          "2009-12-16,,,,,0.00,,1.49\r\n");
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

}  // namespace
