// Our own QIF and CSV exports read back by the statement readers: every dated row comes back
// with its date, amount, number, payee and R mark, as an import into an empty account needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/CsvExport.h"
#include "data/ExportFixture.h"
#include "data/QifExport.h"
#include "data/TransactionList.h"
#include "import/ImportTestSupport.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"

namespace {

// The export fixture's rows, and rows with a four-digit number, a day above 12, a payee of 88
// characters and quotes, and a deposit beside a payment.
std::vector<TransactionRecord> Rows() {
  std::vector<TransactionRecord> rows = export_fixture::Rows();
  rows.push_back(fixture::Row("2/14/09", "9876", "Check to \"Landlord\", Inc.", 1200, 0));
  rows.push_back(fixture::Row("2/28/09", "", std::string(88, 'x').c_str(), 0, 0.5, true));
  rows.push_back(fixture::Row("3/1/09", "EFT", "Transfer; savings", 10.1, 0));
  return rows;
}

// What an import must give back for each dated row, in the reader's terms.
std::string Expected(const std::vector<TransactionRecord>& rows) {
  std::string text;
  for (const TransactionRecord& record : rows) {
    if (record.dateKey[0] == '\0') continue;
    ImportedRow row;
    row.dateKey = record.dateKey;
    row.cents = std::llround((record.deposit - record.payment) * 100);
    row.checkNumber = record.numText;
    row.payee = Windows1252ToUtf8(record.description);
    row.reconciled = IsReconciled(record);
    StatementFile file;
    file.statements.emplace_back();
    file.statements[0].rows.push_back(row);
    text += import_test::RowsText(file);
  }
  return text;
}

void Fill(TransactionList& list, const std::vector<TransactionRecord>& rows) {
  for (const TransactionRecord& row : rows) list.AppendRecord(row);
  list.RecomputeBalances();
}

}  // namespace

TEST(ExportRoundTrip, TheQifExportReadsBackRowForRow) {
  const std::vector<TransactionRecord> rows = Rows();
  TransactionList list;
  Fill(list, rows);
  const struct {
    QifText text;
    const char* codePage;
  } kinds[] = {{QifText::Utf8, "UTF-8"}, {QifText::Windows1252, "Windows-1252"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.codePage);
    const StatementFile file = ReadQif(QifExport(list, "Household", kind.text).bytes, ReadChoices{});
    ASSERT_EQ(file.statements.size(), 1u);
    EXPECT_EQ(file.statements[0].kind, "Bank");
    EXPECT_EQ(file.statements[0].accountName, "Household");  // the export's account block
    EXPECT_EQ(import_test::RowsText(file), Expected(rows));
    EXPECT_EQ(file.evidence.dateOrder, DateOrder::MonthDayYear);
    EXPECT_EQ(file.evidence.codePage, kind.codePage);
  }
}

TEST(ExportRoundTrip, TheCsvExportReadsBackRowForRowWithItsBalance) {
  const std::vector<TransactionRecord> rows = Rows();
  TransactionList list;
  Fill(list, rows);
  const StatementFile file = ReadCsv(CsvExport(list).bytes, ReadChoices{});
  ASSERT_EQ(file.statements.size(), 1u);
  EXPECT_EQ(import_test::RowsText(file), Expected(rows));
  EXPECT_EQ(file.evidence.delimiter, ",");
  EXPECT_EQ(file.evidence.dateOrder, DateOrder::YearMonthDay);
  // The row without a date (a note) is left out, and said so.
  EXPECT_EQ(import_test::SkippedText(file), "line 5 no date\n");
  const Statement& statement = file.statements[0];
  ASSERT_TRUE(statement.hasClosingBalance);
  EXPECT_EQ(import_test::CentsText(statement.closingCents), "998527.13");
  EXPECT_EQ(statement.closingDateKey, "20090301");
}

TEST(ExportRoundTrip, AnExportWhoseDaysAreAllTwelveOrLessReadsInTheRegistersOrder) {
  const std::vector<TransactionRecord> rows = {fixture::Row("1/2/09", "1", "A", 1, 0),
                                               fixture::Row("3/4/09", "2", "B", 0, 2, true)};
  TransactionList list;
  Fill(list, rows);
  const StatementFile qif = ReadQif(QifExport(list, "Household", QifText::Utf8).bytes, ReadChoices{});
  EXPECT_TRUE(qif.evidence.dateOrderAsked);
  EXPECT_EQ(import_test::RowsText(qif), Expected(rows));
  const StatementFile csv = ReadCsv(CsvExport(list).bytes, ReadChoices{});
  EXPECT_FALSE(csv.evidence.dateOrderAsked);  // YYYY-MM-DD settles itself
  EXPECT_EQ(import_test::RowsText(csv), Expected(rows));
}
