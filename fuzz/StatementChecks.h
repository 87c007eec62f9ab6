// What every statement a reader returns must hold, whatever the bytes it was read from: rows
// that are either a calendar date and an amount within the register's limit or an error and
// nothing else, UTF-8 texts, bounded sources; and the same rows again when the preview passes
// back the order and the mark the reader decided.
#pragma once
#include <cstdlib>
#include <string>

#include "import/ImportText.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"
#include "values/DateEntry.h"

namespace fuzz_checks {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline bool IsCalendarKey(const std::string& key) {
  if (key.size() != 8 || key.find_first_not_of("0123456789") != std::string::npos) return false;
  const int year = std::stoi(key.substr(0, 4)), month = std::stoi(key.substr(4, 2)),
            day = std::stoi(key.substr(6, 2));
  return year >= 1000 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

inline void CheckRows(const StatementFile& file) {
  std::size_t rows = 0;
  for (const Statement& statement : file.statements) {
    for (const ImportedRow& row : statement.rows) {
      ++rows;
      Require(row.line >= 1);
      Require(row.source.size() <= SOURCE_LIMIT && IsValidUtf8(row.source));
      Require(IsValidUtf8(row.payee) && IsValidUtf8(row.memo) && IsValidUtf8(row.checkNumber) &&
              IsValidUtf8(row.bankId));
      if (row.error.empty()) {
        Require(IsCalendarKey(row.dateKey));
        Require(row.cents >= -99999999 && row.cents <= 99999999);
      } else {
        Require(row.dateKey.empty() && row.cents == 0);
      }
    }
  }
  Require(rows <= ROW_LIMIT + 1);
  for (const SkippedLine& line : file.evidence.skipped) Require(line.line >= 1 && IsValidUtf8(line.text));
  Require(file.evidence.skipped.size() <= SKIPPED_LIMIT);
  Require(file.statements.empty() ||
          (file.chosen >= 0 && file.chosen < static_cast<int>(file.statements.size())));
}

inline bool SameRows(const StatementFile& a, const StatementFile& b) {
  if (a.statements.size() != b.statements.size()) return false;
  for (std::size_t s = 0; s < a.statements.size(); ++s) {
    const auto& x = a.statements[s].rows;
    const auto& y = b.statements[s].rows;
    if (x.size() != y.size()) return false;
    for (std::size_t r = 0; r < x.size(); ++r) {
      if (x[r].dateKey != y[r].dateKey || x[r].cents != y[r].cents ||
          x[r].error.empty() != y[r].error.empty()) {
        return false;
      }
    }
  }
  return true;
}

// Reads bytes, checks the rows, then reads again with the day/month order and the decimal mark
// the first reading decided, as the preview does when the user confirms them: nothing changes
// (unless the reader asks about the mark, or flags contradicting dates: then a choice may change
// some rows by design).
template <typename Reader>
void CheckReader(Reader read, const std::string& bytes) {
  const StatementFile first = read(bytes, ReadChoices{});
  CheckRows(first);
  const DateOrder order = first.evidence.dateOrder;
  if (order != DateOrder::MonthDayYear && order != DateOrder::DayMonthYear) return;
  if (first.evidence.decimalMark == DecimalMark::Unknown || first.evidence.decimalAsked) return;
  if (first.evidence.dateOrderContradicted) return;
  ReadChoices confirmed;
  confirmed.dateOrder = order;
  confirmed.decimalMark = first.evidence.decimalMark;
  const StatementFile again = read(bytes, confirmed);
  CheckRows(again);
  Require(SameRows(first, again));
}

}  // namespace fuzz_checks
