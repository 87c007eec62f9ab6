// The first bytes of a new account: its header, built from the last statement, and the
// reconciled "OPENING BALANCE" row that carries the statement's ending balance.
#pragma once
#include <cstdint>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"

constexpr char OPENING_BALANCE_TEXT[] = "OPENING BALANCE";

struct StatementFacts {
  const char* accountName;  // at most 88 characters are kept
  double endingBalance;
  const char* dateKey;  // "YYYYMMDD"
  uint16_t year;
  uint16_t dayOfYear;
};

// 128 zero bytes, then the file mark, the name, the balance and the statement date.
ACCOUNTDATA BuildNewAccountHeader(const StatementFacts& statement);

// Fills a zeroed row as the account's first: mark R, the header's date, "OPENING BALANCE",
// and the ending balance as a deposit, or its absolute value as a payment when negative.
void FillOpeningBalanceRow(const ACCOUNTDATA& header, TransactionRecord& row);
