// The texts of the import preview that need no window: each row's columns, the evidence of how
// the file was read, the counts and totals, and the Import button's caption. Windows-1252 text,
// as the dialog shows it.
#pragma once
#include <cstdint>
#include <string>

#include "import/ImportPlan.h"
#include "import/Statement.h"

// "1,234.56", "-12.00": whole cents, grouped by thousands, never through a double.
std::string FormatCents(std::int64_t cents);

// The columns of one planned row in the list, dates in the register's format.
struct PreviewRowTexts {
  std::string status, date, num, description, payment, deposit, reason;
};
PreviewRowTexts RowTexts(const PlannedRow& row, const char* (*dateText)(const char* key));

// "Amsterdam checking ...1234 (EUR, 12 transactions, closing balance 1,234.56)": how a statement
// is offered in the list of statements, the account id masked to its last 4 characters.
std::string DescribeStatement(const Statement& statement);
// All but the last 4 characters of an account id as '.': "...6789".
std::string MaskAccountId(const std::string& id);

// How the file was read, one fact a line: the file, its format, the code page and why, the
// delimiter, the date order and what settled it (or the question, with sample readings), the
// decimal mark and why, the lines left out, the statement chosen.
struct EvidenceInput {
  std::string fileName;
  const StatementFile* file = nullptr;
  // When the date order was asked: a sample date as read month first and day first.
  std::string sampleDate, sampleMonthFirst, sampleDayFirst;
};
std::string DescribeEvidence(const EvidenceInput& input);

// The counts per outcome, the totals to be added, and the bank's closing balance beside the
// register's ending balance after the import, with the difference, when the file gives one.
std::string DescribeTotals(const ImportTotals& totals);

// "&Import 12 transactions" ("&Import 1 transaction", "&Import" with none).
std::string ImportButtonText(std::size_t count);
