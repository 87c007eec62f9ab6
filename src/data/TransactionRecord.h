// One register row: 128 bytes, the same in memory and in the account file.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TransactionRecord {
  char mark[2];  // "R" for a reconciled row, "" otherwise
  char dateKey[9];  // "YYYYMMDD" and a zero; empty: no date yet
  uint16_t year;  // full year of the date
  uint16_t dayOfYear;  // 1..366
  char numText[5];  // the Num column, at most 4 characters
  uint16_t numValue;  // ParseInteger(numText) truncated to 16 bits; 0: no number
  char description[90];  // at most 89 characters
  double payment;  // 0: no payment
  double deposit;  // 0: no deposit
};
#pragma pack(pop)

static_assert(sizeof(TransactionRecord) == 128, "TransactionRecord is a file layout");
static_assert(offsetof(TransactionRecord, mark) == 0, "mark");
static_assert(offsetof(TransactionRecord, dateKey) == 2, "dateKey");
static_assert(offsetof(TransactionRecord, year) == 11, "year");
static_assert(offsetof(TransactionRecord, dayOfYear) == 13, "dayOfYear");
static_assert(offsetof(TransactionRecord, numText) == 15, "numText");
static_assert(offsetof(TransactionRecord, numValue) == 20, "numValue");
static_assert(offsetof(TransactionRecord, description) == 22, "description");
static_assert(offsetof(TransactionRecord, payment) == 112, "payment");
static_assert(offsetof(TransactionRecord, deposit) == 120, "deposit");

inline bool IsReconciled(const TransactionRecord& record) { return record.mark[0] == 'R'; }

// Nothing typed into it: no mark, date, number or description, and no amount.
inline bool IsBlankRecord(const TransactionRecord& record) {
  return record.mark[0] == '\0' && record.dateKey[0] == '\0' && record.numText[0] == '\0' &&
         record.description[0] == '\0' && record.payment == 0 && record.deposit == 0;
}
