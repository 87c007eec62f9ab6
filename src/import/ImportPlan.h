// What an import would do, decided before anything is written: every row of the chosen
// statement mapped to a register row, its outcome against what the register holds, whether it
// is ticked to be added, and the reason shown for it; and the totals the preview shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/TransactionList.h"
#include "import/ImportMapping.h"
#include "import/Statement.h"
#include "values/DateEntry.h"

enum class ImportOutcome { New, Matches, PossibleDuplicate, Error };

struct PlannedRow {
  int line = 0;  // where the row begins in the file
  std::string source;  // the row as the file wrote it (UTF-8)
  MappedRow mapped;
  ImportOutcome outcome = ImportOutcome::New;
  bool ticked = false;  // to be added; the preview's check box, New rows ticked at first
  const TransactionRecord* match = nullptr;  // Matches: the register row, which is not added
  bool fillsNum = false;  // Matches: that row has no Num and gets the bank's, which no other row has
  std::vector<const TransactionRecord*> candidates;  // Possible duplicate: the best first
  std::string reason;  // Windows-1252, for the preview
};

struct PlanOptions {
  MappingChoices mapping;
  DateFormat dateFormat = DATE_FORMAT_MDY;  // the register's, for the dates in the reasons
};

// The record pointers are the register's rows at the time of planning: a plan is applied to the
// list it was made from, before anything else changes it.
struct ImportPlan {
  std::vector<PlannedRow> rows;
  std::int64_t registerCents = 0;  // the register's balance before the import, each row to the cent
  bool hasClosingBalance = false;
  std::int64_t closingCents = 0;  // the statement's closing balance
};

ImportPlan BuildImportPlan(const Statement& statement, const TransactionList& list,
                           const PlanOptions& options);

// A row that Apply inserts: ticked, and importable.
inline bool IsAdded(const PlannedRow& row) { return row.ticked && row.outcome != ImportOutcome::Error; }
// A row whose match Apply gives the bank's Num: a match the user did not tick to add anyway.
inline bool FillsNum(const PlannedRow& row) {
  return row.outcome == ImportOutcome::Matches && row.fillsNum && !row.ticked && row.match != nullptr;
}

struct ImportTotals {
  std::size_t newRows = 0;
  std::size_t matches = 0;
  std::size_t possibleDuplicates = 0;
  std::size_t errors = 0;
  std::size_t added = 0;  // the rows ticked to be added
  std::size_t numFills = 0;
  std::int64_t paymentCents = 0;  // of the rows to be added
  std::int64_t depositCents = 0;
  std::int64_t endingCents = 0;  // the register's ending balance after the import
  bool hasClosingBalance = false;
  std::int64_t closingCents = 0;
  std::int64_t differenceCents = 0;  // the statement's closing balance less that ending balance
};

// The totals for the rows as they are ticked now.
ImportTotals TotalsOf(const ImportPlan& plan);
