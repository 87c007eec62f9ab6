// Figures for the import's matcher at 10^4, 10^5 and 10^6 rows on each side (a statement as long
// as the register: half of it rows the register holds as they are, a quarter the same payments a
// few days off under the bank's names, a quarter new), with the growth from one size to the next
// beside the growth of (n + m) log(n + m); the worst case of one amount on one day; and a whole
// plan and apply of 10,000 rows into 100,000.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "import/ImportApply.h"
#include "import/ImportMapping.h"
#include "import/ImportMatcher.h"
#include "import/ImportPlan.h"
#include "base/BoundedText.h"
#include "values/DateEntry.h"
#include "SanitizerNote.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fixed sequence, the same figures every run.
class Numbers {
 public:
  std::uint32_t Next() {
    m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(m_State >> 33);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t m_State = 20090105;
};

const char* const PAYEES[] = {"GROCER MART", "FUEL STOP", "CITY WATER", "RENT",      "BAKERY", "PHARMACY",
                              "BOOK SHOP",   "TRANSFER",  "SALARY",     "INSURANCE", "CAFE",   "HARDWARE"};
constexpr int PAYEE_COUNT = sizeof PAYEES / sizeof PAYEES[0];

// A statement row on day `day` from 1 January 1990, as a reader would give it.
ImportedRow BankRow(int day, std::int64_t cents, const char* payee, int number) {
  int year = 1990;
  while (day >= (IsLeapYearNumber(year) ? 366 : 365)) day -= IsLeapYearNumber(year++) ? 366 : 365;
  int month = 1;
  while (day >= DaysInMonth(month, year)) day -= DaysInMonth(month++, year);
  ImportedRow row;
  char key[16];
  FormatText(key, "%04d%02d%02d", year, month, day + 1);
  row.dateKey = key;
  row.cents = cents;
  row.payee = payee;
  if (number != 0) row.checkNumber = std::to_string(number);
  return row;
}

struct Sides {
  std::vector<TransactionRecord> reg;
  std::vector<TransactionRecord> statement;
  std::vector<ImportedRow> statementRows;
};

// Rows over the years at about 30 a day's week, amounts from a few hundred values so that many
// rows share one, every tenth with a check number.
Sides MakeSides(int rows) {
  Numbers numbers;
  Sides sides;
  for (int i = 0; i < rows; ++i) {
    const int day = i / 4;
    const std::int64_t cents = -(100 + 25 * numbers.Below(400));
    const int number = i % 10 == 0 ? 1000 + i / 10 % 9000 : 0;
    const char* payee = PAYEES[numbers.Below(PAYEE_COUNT)];
    const ImportedRow held = BankRow(day, cents, payee, number);
    sides.reg.push_back(MapImportedRow(held, {}).record);
    switch (i % 4) {
      case 0:
      case 1: sides.statementRows.push_back(held); break;  // as the register holds it
      case 2:
        sides.statementRows.push_back(BankRow(day + 1 + numbers.Below(3), cents, "POS PURCHASE", number));
        break;
      default:
        sides.statementRows.push_back(BankRow(day, cents - 1 - numbers.Below(50), payee, 0));
        break;  // new
    }
  }
  for (const ImportedRow& row : sides.statementRows)
    sides.statement.push_back(MapImportedRow(row, {}).record);
  return sides;
}

struct Figures {
  double view = 0;  // both sides into the matcher's rows
  double match = 0;
  std::size_t counts[3] = {0, 0, 0};
};

Figures MeasureMatch(const Sides& sides, int repeats) {
  Figures best;
  for (int r = 0; r < repeats; ++r) {
    const Clock::time_point start = Clock::now();
    MatchRows statement;
    MatchRows reg;
    statement.Reserve(sides.statement.size());
    reg.Reserve(sides.reg.size());
    for (const TransactionRecord& record : sides.statement) statement.Add(record);
    for (const TransactionRecord& record : sides.reg) reg.Add(record);
    const double view = MillisecondsSince(start);
    const Clock::time_point matching = Clock::now();
    const std::vector<MatchDecision> decisions = MatchStatementRows(statement, reg);
    const double match = MillisecondsSince(matching);
    if (r == 0 || match < best.match) {
      best.view = view;
      best.match = match;
      for (std::size_t& count : best.counts) count = 0;
      for (const MatchDecision& d : decisions) ++best.counts[static_cast<int>(d.outcome)];
    }
  }
  return best;
}

double NLogN(double rows) { return 2 * rows * std::log2(2 * rows); }

void MatchFigures() {
  double previousMatch = 0;
  double previousRows = 0;
  for (const int rows : {10000, 100000, 1000000}) {
    const Sides sides = MakeSides(rows);
    const Figures f = MeasureMatch(sides, rows >= 1000000 ? 3 : 7);
    std::printf(
        "Match %7d into %7d rows: view %8.1f ms, match %8.1f ms (%5.0f ns/row); new %zu, matches %zu, "
        "possible duplicates %zu",
        rows, rows, f.view, f.match, f.match * 1e6 / (2.0 * rows), f.counts[0], f.counts[1], f.counts[2]);
    if (previousMatch > 0) {
      std::printf("; x%.1f the time for x%.0f the rows ((n+m)log(n+m) grows x%.1f)", f.match / previousMatch,
                  rows / previousRows, NLogN(rows) / NLogN(previousRows));
    }
    std::printf("\n");
    previousMatch = f.match;
    previousRows = rows;
  }
}

// The worst case for the candidates: every row of both sides one amount on one day, the bank's
// under other names, so that each row has as many candidates as there are rows and only the
// nearest few are weighed.
void OneDayFigures() {
  double previous = 0;
  for (const int rows : {10000, 100000}) {
    Sides sides;
    for (int i = 0; i < rows; ++i) {
      sides.reg.push_back(MapImportedRow(BankRow(7000, -200, "parking", 0), {}).record);
      sides.statement.push_back(MapImportedRow(BankRow(7001, -200, "CITY PARKING", 0), {}).record);
    }
    const Figures f = MeasureMatch(sides, 3);
    std::printf("One amount on one day, %6d into %6d rows: match %7.1f ms (%5.0f ns/row); matches %zu", rows,
                rows, f.match, f.match * 1e6 / (2.0 * rows), f.counts[1]);
    if (previous > 0) std::printf("; x%.1f the time for x10 the rows", f.match / previous);
    std::printf("\n");
    previous = f.match;
  }
}

// The whole of an import of 10,000 rows into 100,000: the plan (mapping, both views, matching,
// reasons) and its apply into the list.
void PlanAndApplyFigures() {
  const Sides sides = MakeSides(100000);
  Statement statement;
  statement.rows.assign(sides.statementRows.end() - 10000, sides.statementRows.end());
  double plan = 0;
  double apply = 0;
  std::size_t added = 0;
  for (int r = 0; r < 5; ++r) {
    TransactionList list;
    for (const TransactionRecord& record : sides.reg) list.AppendRecord(record);
    list.RecomputeBalances();
    const Clock::time_point start = Clock::now();
    const ImportPlan built = BuildImportPlan(statement, list, {});
    const double planned = MillisecondsSince(start);
    const Clock::time_point applying = Clock::now();
    const ApplyResult result = ApplyImportPlan(built, list);
    const double applied = MillisecondsSince(applying);
    if (r == 0 || planned + applied < plan + apply) {
      plan = planned;
      apply = applied;
      added = result.undo.added.size();
    }
  }
  std::printf("Import 10000 rows into 100000: plan %.1f ms, apply %.1f ms (%zu rows added)\n", plan, apply,
              added);
}

}  // namespace

int main() {
  NoteSanitizers();
  MatchFigures();
  OneDayFigures();
  PlanAndApplyFigures();
  return 0;
}
