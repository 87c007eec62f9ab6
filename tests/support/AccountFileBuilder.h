// Account files as every test builds them: register rows from their typed date and fields, the
// header of a named account, and the bytes of a file holding both in the program's own record
// layouts. Windows-free, so the core, Win32 and UI tests all use it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "base/BoundedText.h"
#include "values/DateEntry.h"

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

// The stored form of a typed date "M/D/YY" (years 2000..2099): its key, year and day of the
// year; all zero for "" or text that is not such a date.
struct StoredDate {
  char key[9] = "";
  std::uint16_t year = 0;
  std::uint16_t dayOfYear = 0;
};

inline StoredDate StoreDate(const char* date) {
  StoredDate stored;
  int month = 0, day = 0, year = 0;
  if (date[0] == '\0' || std::sscanf(date, "%d/%d/%d", &month, &day, &year) != 3) return stored;
  year += 2000;
  FormatText(stored.key, "%04d%02d%02d", year, month, day);
  int dayOfYear = day;
  for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(m, year);
  stored.year = static_cast<std::uint16_t>(year);
  stored.dayOfYear = static_cast<std::uint16_t>(dayOfYear);
  return stored;
}

// One row as the register stores it; date is "M/D/YY" or "" for no date. Tests that need a
// damaged row change the returned record's fields.
inline TransactionRecord Row(const char* date, const char* num, const char* description, double payment,
                             double deposit, bool reconciled = false) {
  TransactionRecord record;
  std::memset(&record, 0, sizeof record);
  if (reconciled) record.mark[0] = 'R';
  const StoredDate stored = StoreDate(date);
  std::memcpy(record.dateKey, stored.key, sizeof record.dateKey);
  record.year = stored.year;
  record.dayOfYear = stored.dayOfYear;
  CopyText(record.numText, num);
  record.numValue = static_cast<std::uint16_t>(std::atoi(num));
  CopyText(record.description, description);
  record.payment = payment;
  record.deposit = deposit;
  return record;
}

// The header of the account named name (at most 88 characters kept); without a statement
// unless statementDate ("M/D/YY") is given.
inline ACCOUNTDATA Header(const char* name, const char* statementDate = "", double statementBalance = 0) {
  ACCOUNTDATA header;
  std::memset(&header, 0, sizeof header);
  header.fileMark = ACCOUNT_FILE_MARK;
  CopyText(header.accountName, name);
  const StoredDate stored = StoreDate(statementDate);
  std::memcpy(header.statementDate, stored.key, sizeof header.statementDate);
  header.statementYear = stored.year;
  header.statementDayOfYear = stored.dayOfYear;
  header.statementBalance = statementBalance;
  return header;
}

// The file: the header, then one record per row in order.
inline Bytes AccountFileBytes(const ACCOUNTDATA& header, const std::vector<TransactionRecord>& rows) {
  Bytes bytes(sizeof header + rows.size() * sizeof(TransactionRecord));
  std::memcpy(bytes.data(), &header, sizeof header);
  for (std::size_t i = 0; i < rows.size(); ++i)
    std::memcpy(bytes.data() + sizeof header + i * sizeof(TransactionRecord), &rows[i],
                sizeof(TransactionRecord));
  return bytes;
}

inline Bytes AccountFileBytes(const char* name, const std::vector<TransactionRecord>& rows = {}) {
  return AccountFileBytes(Header(name), rows);
}

// The whole records of an account file, the header and a trailing partial record left out.
inline std::vector<TransactionRecord> RecordsOf(const Bytes& file) {
  std::vector<TransactionRecord> rows;
  for (std::size_t at = sizeof(ACCOUNTDATA); at + sizeof(TransactionRecord) <= file.size();
       at += sizeof(TransactionRecord)) {
    TransactionRecord record;
    std::memcpy(&record, file.data() + at, sizeof record);
    rows.push_back(record);
  }
  return rows;
}

}  // namespace fixture
