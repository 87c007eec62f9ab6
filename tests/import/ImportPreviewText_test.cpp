// The preview's texts: amounts in whole cents, the masked account id, the Import button, the
// totals with the bank's closing balance, and an error row's columns.
#include "import/ImportPreviewText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The smallest 64-bit value is the hard case: it has no positive counterpart, so negating it as a
// signed number before taking the digits would overflow. Its exact cents also show that the amount
// does not pass through a double. The value 5 checks that the zeros before small amounts are kept.
TEST(ImportPreviewText, CentsAreGroupedAndSignedWithoutRounding) {
  const struct {
    std::int64_t cents;
    const char* text;
  } cases[] = {
      {0, "0.00"},
      {5, "0.05"},
      {-5, "-0.05"},
      {123456, "1,234.56"},
      {-99999999, "-999,999.99"},
      {100000000000, "1,000,000,000.00"},
      {std::numeric_limits<std::int64_t>::min(), "-92,233,720,368,547,758.08"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCents(c.cents), c.text) << c.cents;
}

// An id of four characters or fewer has nothing to hide and comes back whole, without the dots. An
// empty one stays empty.
TEST(ImportPreviewText, OnlyTheLastFourCharactersOfAnAccountIdAreShown) {
  EXPECT_EQ(MaskAccountId("987654321"), "...4321");
  EXPECT_EQ(MaskAccountId("4321"), "4321");
  EXPECT_EQ(MaskAccountId(""), "");
  Statement statement;
  statement.kind = "Bank";
  statement.accountId = "987654321";
  statement.currency = "USD";
  // The description uses just the number of rows, so empty ones will do.
  statement.rows.resize(3);
  statement.hasClosingBalance = true;
  statement.closingCents = 144766;
  EXPECT_EQ(DescribeStatement(statement), "Bank ...4321 (USD, 3 transactions, closing balance 1,447.66)");
}

// The ampersand marks the button's keyboard letter on Windows. With nothing to add the count is
// left out, and one row takes the singular.
TEST(ImportPreviewText, TheImportButtonCountsTheRowsToBeAdded) {
  EXPECT_EQ(ImportButtonText(0), "&Import");
  EXPECT_EQ(ImportButtonText(1), "&Import 1 transaction");
  EXPECT_EQ(ImportButtonText(12), "&Import 12 transactions");
}

// The totals are set by hand, so this checks the wording and not the sums. In the first case the
// closing and ending balances are equal and differenceCents is left untouched.
TEST(ImportPreviewText, TotalsSetTheBanksClosingBalanceBesideTheRegisters) {
  ImportTotals totals;
  totals.newRows = 2;
  totals.matches = 1;
  totals.added = 2;
  totals.paymentCents = 4000;
  totals.depositCents = 50000;
  totals.endingCents = 144766;
  totals.hasClosingBalance = true;
  totals.closingCents = 144766;
  EXPECT_EQ(DescribeTotals(totals),
            "2 new, 1 already in the register, 0 possible duplicates, 0 errors.\r\n"
            "To be added: 2 transactions, payments 40.00, deposits 500.00.\r\n"
            "The bank's closing balance 1,447.66, the register's ending balance after the import 1,447.66: "
            "they agree.");
  totals.closingCents = 150000;
  // Kept in step with the balances: 150000 - 144766 = 5234.
  totals.differenceCents = 5234;
  EXPECT_NE(DescribeTotals(totals).find("a difference of 52.34."), std::string::npos);
  // The flag alone decides whether the bank is mentioned; closingCents still holds a value here.
  totals.hasClosingBalance = false;
  EXPECT_NE(DescribeTotals(totals).find("The register's ending balance after the import: 1,447.66."),
            std::string::npos);
}

// Passed to RowTexts as the way to write a date key. It returns the key as it is, which keeps the
// test free of any date format.
const char* KeyAsText(const char* key) { return key; }

TEST(ImportPreviewText, AnErrorRowShowsItsTextAndWhy) {
  PlannedRow row;
  row.outcome = ImportOutcome::Error;
  // An unreadable record has no payee to show, so its source text takes the description column,
  // and the date and payment stay blank instead of showing a misleading zero.
  row.source = "<STMTTRN><DTPOSTED>20120231<TRNAMT>-5.00";
  row.mapped.error = "no such date: 20120231";
  const PreviewRowTexts texts = RowTexts(row, KeyAsText);
  EXPECT_EQ(texts.status, "Error");
  EXPECT_EQ(texts.description, row.source);
  EXPECT_EQ(texts.reason, "no such date: 20120231");
  EXPECT_EQ(texts.date, "");
  EXPECT_EQ(texts.payment, "");
}

// A file of thousands of left-out lines lists the first ones and says how many more there were.
TEST(ImportPreviewText, TheLinesLeftOutBeyondTheListedOnesAreCounted) {
  StatementFile file;
  file.format = StatementFormat::Csv;
  file.evidence.skipped.push_back({3, "Balance 12.00", "a balance line"});
  EvidenceInput input;
  input.fileName = "bank.csv";
  // The input points at the file, so the count changed below shows up in the second description
  // without building the input again.
  input.file = &file;
  // A count of zero adds no sentence about unlisted lines.
  EXPECT_EQ(DescribeEvidence(input).find("not listed"), std::string::npos);
  file.evidence.skippedNotListed = 1500;
  const std::string text = DescribeEvidence(input);
  EXPECT_NE(text.find("Left out, line 3 (a balance line): Balance 12.00"), std::string::npos) << text;
  EXPECT_NE(text.find("Left out too, not listed: 1500 more lines."), std::string::npos) << text;
}

}  // namespace
