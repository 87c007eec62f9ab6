// Registers the grid tests build, in-process and through the real program alike: the "Item k"
// rows of a long register, and a forty-row register whose balance goes beyond what a field
// shows. Windows-free, so both kinds of test can use it.
#pragma once

#include <vector>

#include "data/TransactionRecord.h"
#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "values/DateEntry.h"

namespace grid_records {

// Record k of a long register: dated day k + 1 of 2009, described "Item k", paying 1.00.
inline TransactionRecord Item(int k, bool reconciled = false) {
  int month = 1;
  int day = k + 1;
  while (day > DaysInMonth(month, 2009)) day -= DaysInMonth(month++, 2009);
  char date[16];
  char description[16];
  FormatText(date, "%d/%d/09", month, day);
  FormatText(description, "Item %d", k);
  return fixture::Row(date, "", description, 1, 0, reconciled);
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
    rows.push_back(fixture::Row(date, num, description, payment, deposit, k < 2));
  }
  return rows;
}

}  // namespace grid_records
