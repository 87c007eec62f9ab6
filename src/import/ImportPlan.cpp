// Building the plan: the statement's rows mapped, the register read into the matcher's view
// (with each row's record as its handle, which stays with the row when the list sorts), the
// matcher's decisions turned into outcomes, ticks, Num fills and reasons; and the totals.
#include "import/ImportPlan.h"

#include <set>

#include "import/ImportMatcher.h"
#include "import/ImportReason.h"
#include "import/TextDecoding.h"

namespace {

// rows and records run in parallel: index i in both is the same register row, which lets a
// registerRow from the matcher index records.
struct RegisterSide {
  MatchRows rows;
  std::vector<const TransactionRecord*> records;
  std::int64_t cents = 0;
};

// Adds each node without a filter, since skipping one in only one of the two vectors would shift
// every later index.
RegisterSide ViewOf(const TransactionList& list) {
  RegisterSide view;
  view.rows.Reserve(list.Count());
  view.records.reserve(list.Count());
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) {
    view.rows.Add(*n->record);
    view.records.push_back(n->record);
    // The total sums the cents the matcher compares, read back from the row just added.
    view.cents += view.rows[view.rows.size() - 1].cents;
  }
  return view;
}

ImportOutcome OutcomeOf(MatchOutcome outcome) {
  switch (outcome) {
    case MatchOutcome::Matches: return ImportOutcome::Matches;
    case MatchOutcome::PossibleDuplicate: return ImportOutcome::PossibleDuplicate;
    case MatchOutcome::New: break;
  }
  return ImportOutcome::New;
}

// The Nums that more than one row of the statement carries: they tell no one transaction, so
// none of them is filled into a register row.
std::set<std::uint16_t> SharedNums(const ImportPlan& plan) {
  std::set<std::uint16_t> seen;
  std::set<std::uint16_t> shared;
  for (const PlannedRow& row : plan.rows) {
    const std::uint16_t num = row.mapped.record.numValue;
    // insert reports false in second when the number is already in seen, so Nums 101, 102, 101
    // leave only 101 in shared. Rows in error and rows without a Num (0) do not count.
    if (row.mapped.error.empty() && num != 0 && !seen.insert(num).second) shared.insert(num);
  }
  return shared;
}

// The outcome comes first because the tick, the match and the candidates depend on it; the reason
// comes last because it takes the finished fillsNum.
void TakeDecision(const MatchDecision& d, const RegisterSide& reg, const std::set<std::uint16_t>& sharedNums,
                  DateFormat format, PlannedRow& row) {
  row.outcome = OutcomeOf(d.outcome);
  row.ticked = row.outcome == ImportOutcome::New;
  if (row.outcome == ImportOutcome::Matches) {
    row.match = reg.records[static_cast<std::size_t>(d.match.registerRow)];
    const std::uint16_t num = row.mapped.record.numValue;
    // A Num already in the register row is never replaced.
    row.fillsNum = row.match->numText[0] == '\0' && num != 0 && sharedNums.count(num) == 0;
  }
  if (row.outcome == ImportOutcome::PossibleDuplicate) {
    // The candidates of a New row stay out of the plan row; they reach only MatchReason, through
    // d.
    for (const MatchEvidence& e : d.candidates)
      row.candidates.push_back(reg.records[static_cast<std::size_t>(e.registerRow)]);
  }
  row.reason = MatchReason(d, reg.records, row.fillsNum, row.mapped.record.numText, format);
}

}  // namespace

// The plan points at the list's own records, so it must not be used after they are gone.
ImportPlan BuildImportPlan(const Statement& statement, const TransactionList& list,
                           const PlanOptions& options) {
  ImportPlan plan;
  plan.hasClosingBalance = statement.hasClosingBalance;
  plan.closingCents = statement.closingCents;
  plan.rows.resize(statement.rows.size());
  MatchRows mapped;
  mapped.Reserve(statement.rows.size());
  // Rows in error never reach the matcher, so its indexes fall behind the plan's: with row 1 of 0,
  // 1, 2 in error this holds 0, 2, and decisions[1] belongs to plan.rows[2].
  std::vector<std::size_t> planRowOf;  // the plan's row of each of the matcher's statement rows
  for (std::size_t i = 0; i < statement.rows.size(); ++i) {
    const ImportedRow& imported = statement.rows[i];
    PlannedRow& row = plan.rows[i];
    row.line = imported.line;
    row.source = imported.source;
    row.mapped = MapImportedRow(imported, options.mapping);
    if (!row.mapped.error.empty()) {
      row.outcome = ImportOutcome::Error;
      row.reason = ErrorReason(row.line, Utf8ToWindows1252(row.mapped.error));
      continue;
    }
    mapped.Add(row.mapped.record);
    planRowOf.push_back(i);
  }

  const RegisterSide reg = ViewOf(list);
  plan.registerCents = reg.cents;
  const std::vector<MatchDecision> decisions = MatchStatementRows(mapped, reg.rows);
  // Needs every row mapped, as a later row can make an earlier Num shared.
  const std::set<std::uint16_t> sharedNums = SharedNums(plan);
  for (std::size_t k = 0; k < decisions.size(); ++k) {
    TakeDecision(decisions[k], reg, sharedNums, options.dateFormat, plan.rows[planRowOf[k]]);
  }
  return plan;
}

ImportTotals TotalsOf(const ImportPlan& plan) {
  ImportTotals totals;
  for (const PlannedRow& row : plan.rows) {
    switch (row.outcome) {
      case ImportOutcome::New: ++totals.newRows; break;
      case ImportOutcome::Matches: ++totals.matches; break;
      case ImportOutcome::PossibleDuplicate: ++totals.possibleDuplicates; break;
      case ImportOutcome::Error: ++totals.errors; break;
    }
    // Counted before the skip below, so a fill counts even on a row that is not added.
    if (FillsNum(row)) ++totals.numFills;
    if (!IsAdded(row)) continue;
    ++totals.added;
    // Payments are negative cents, so subtracting -1250 raises the payment total by 1250.
    if (row.mapped.cents < 0) totals.paymentCents -= row.mapped.cents;
    else totals.depositCents += row.mapped.cents;
  }
  // With 10000 in the register, 5000 deposited and 1250 paid, the ending is 13750; a closing
  // balance of 13700 then gives a difference of -50.
  totals.endingCents = plan.registerCents + totals.depositCents - totals.paymentCents;
  totals.hasClosingBalance = plan.hasClosingBalance;
  totals.closingCents = plan.closingCents;
  if (plan.hasClosingBalance) totals.differenceCents = plan.closingCents - totals.endingCents;
  return totals;
}
