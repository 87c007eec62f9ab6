// What the import's core tests share: statement rows and register rows from typed dates, a
// register filled with rows, and the order of its descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/TransactionList.h"
#include "import/Statement.h"
#include "support/AccountFileBuilder.h"

namespace importtest {

// A statement row dated "M/D/YY"; cents below 0 a payment.
inline ImportedRow Bank(const char* date, std::int64_t cents, const char* payee, const char* num = "",
                        const char* memo = "") {
  ImportedRow row;
  row.line = 1;
  row.dateKey = fixture::StoreDate(date).key;
  row.cents = cents;
  row.payee = payee;
  row.checkNumber = num;
  row.memo = memo;
  return row;
}

inline Statement StatementOf(const std::vector<ImportedRow>& rows) {
  Statement statement;
  statement.rows = rows;
  for (std::size_t i = 0; i < statement.rows.size(); ++i) statement.rows[i].line = static_cast<int>(i + 1);
  return statement;
}

// A register row dated "M/D/YY"; cents below 0 a payment.
inline TransactionRecord Reg(const char* date, std::int64_t cents, const char* description,
                             const char* num = "") {
  const double amount = static_cast<double>(cents < 0 ? -cents : cents) / 100;
  return fixture::Row(date, num, description, cents < 0 ? amount : 0, cents > 0 ? amount : 0);
}

inline void Fill(TransactionList& list, const std::vector<TransactionRecord>& rows) {
  for (const TransactionRecord& row : rows) list.AppendRecord(row);
  list.RecomputeBalances();
}

// The descriptions of the list's rows, in order, joined by commas.
inline std::string Order(const TransactionList& list) {
  std::string order;
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) {
    if (!order.empty()) order += ',';
    order += n->record->description;
  }
  return order;
}

}  // namespace importtest
