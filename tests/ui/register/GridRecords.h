// Register rows the grid tests build, in-process and through the real program alike: one row
// from its typed date and fields, the "Item k" rows of a long register, and a forty-row register
// whose balance goes beyond what a field shows. Windows-free, so both kinds of test can use it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/TransactionRecord.h"
#include "shell/BoundedText.h"
#include "values/DateEntry.h"

namespace grid_records {

// One row as the register stores it; date is "M/D/YY" with a four-digit year's last two digits
// in 2000..2079, or "" for no date.
inline TransactionRecord Row(const char* date, const char* num, const char* description, double payment,
                             double deposit, bool reconciled = false) {
  TransactionRecord record;
  std::memset(&record, 0, sizeof record);
  if (reconciled) record.mark[0] = 'R';
  int month = 0, day = 0, year = 0;
  if (date[0] != '\0' && std::sscanf(date, "%d/%d/%d", &month, &day, &year) == 3) {
    year += 2000;
    FormatText(record.dateKey, "%04d%02d%02d", year, month, day);
    int dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(m, year);
    record.year = static_cast<uint16_t>(year);
    record.dayOfYear = static_cast<uint16_t>(dayOfYear);
  }
  CopyText(record.numText, num);
  record.numValue = static_cast<uint16_t>(std::atoi(num));
  CopyText(record.description, description);
  record.payment = payment;
  record.deposit = deposit;
  return record;
}

// Record k of a long register: dated day k + 1 of 2009, described "Item k", paying 1.00.
inline TransactionRecord Item(int k, bool reconciled = false) {
  int month = 1;
  int day = k + 1;
  while (day > DaysInMonth(month, 2009)) day -= DaysInMonth(month++, 2009);
  char date[16];
  char description[16];
  FormatText(date, "%d/%d/09", month, day);
  FormatText(description, "Item %d", k);
  return Row(date, "", description, 1, 0, reconciled);
}

inline std::vector<TransactionRecord> Items(int count) {
  std::vector<TransactionRecord> rows;
  for (int k = 0; k < count; ++k) rows.push_back(Item(k));
  return rows;
}

// Records 0..39 dated from 1 January 2009: even ones deposit 100.00, odd ones pay 1,234.50; 0 and
// 1 reconciled; the last three take the balance beyond what a field shows and back.
inline std::vector<TransactionRecord> FortyRecords() {
  std::vector<TransactionRecord> rows;
  for (int k = 0; k < 40; ++k) {
    char date[16];
    char num[8];
    char description[16];
    FormatText(date, "%d/%d/09", k < 31 ? 1 : 2, k < 31 ? k + 1 : k - 30);
    FormatText(num, "%d", k);
    FormatText(description, "Item %d", k);
    double payment = k % 2 == 1 ? 1234.5 : 0;
    double deposit = k % 2 == 0 ? 100 : 0;
    if (k == 37) payment = 0, deposit = 20000000;
    if (k == 38) payment = 45000000, deposit = 0;
    if (k == 39) payment = 0, deposit = 25000000;
    rows.push_back(Row(date, num, description, payment, deposit, k < 2));
  }
  return rows;
}

}  // namespace grid_records
