// Fuzzes the OFX reader: any bytes read without a crash and within bounded memory; every row is
// either refused with a reason or holds a real date and an amount within the register's limit;
// every text is UTF-8 within its bound; and reading the same bytes again gives the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "import/OfxValues.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"
#include "values/Amount.h"
#include "values/DateEntry.h"

namespace {

void CheckRow(const ImportedRow& row) {
  for (const std::string* text :
       {&row.source, &row.payee, &row.memo, &row.checkNumber, &row.bankId, &row.error}) {
    if (!IsValidUtf8(*text)) std::abort();
  }
  if (row.source.size() > 200 || row.payee.size() > 512 || row.memo.size() > 512) std::abort();
  if (!row.error.empty()) {
    if (!row.dateKey.empty() || row.cents != 0) std::abort();
    return;
  }
  if (row.dateKey.size() != 8 || row.dateKey.find_first_not_of("0123456789") != std::string::npos)
    std::abort();
  const int year = std::stoi(row.dateKey.substr(0, 4)), month = std::stoi(row.dateKey.substr(4, 2));
  const int day = std::stoi(row.dateKey.substr(6, 2));
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) std::abort();
  if (row.cents > ENTRY_LIMIT_CENTS || row.cents < -ENTRY_LIMIT_CENTS) std::abort();
}

bool SameRows(const StatementFile& a, const StatementFile& b) {
  if (a.statements.size() != b.statements.size()) return false;
  for (std::size_t i = 0; i < a.statements.size(); ++i) {
    const std::vector<ImportedRow>& x = a.statements[i].rows;
    const std::vector<ImportedRow>& y = b.statements[i].rows;
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k) {
      if (x[k].dateKey != y[k].dateKey || x[k].cents != y[k].cents || x[k].error != y[k].error) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const StatementFile file = ReadOfx(bytes, ReadChoices());
  if (file.format != StatementFormat::Ofx) std::abort();
  if (file.statements.size() > 1000) std::abort();
  if (!file.statements.empty() &&
      (file.chosen < 0 || static_cast<std::size_t>(file.chosen) >= file.statements.size()))
    std::abort();
  if (!IsValidUtf8(file.evidence.format) || !IsValidUtf8(file.evidence.codePageReason)) std::abort();
  for (const Statement& statement : file.statements) {
    if (!IsValidUtf8(statement.accountId) || !IsValidUtf8(statement.currency)) std::abort();
    for (const ImportedRow& row : statement.rows) CheckRow(row);
  }
  if (!SameRows(file, ReadOfx(bytes, ReadChoices()))) std::abort();
  return 0;
}
