// Builds the header and the first row of a new account.
#include "accounts/NewAccountRecords.h"

#include <cstring>

#include "base/BoundedText.h"

ACCOUNTDATA BuildNewAccountHeader(const StatementFacts& statement) {
  ACCOUNTDATA header;
  // Clears padding and the unused ends of the text fields as well, so no stray memory ends up in
  // the header.
  std::memset(&header, 0, sizeof header);
  header.fileMark = ACCOUNT_FILE_MARK;
  header.zero = 0;
  CopyText(header.accountName, statement.accountName);
  header.statementBalance = statement.endingBalance;
  CopyText(header.statementDate, statement.dateKey);
  header.statementYear = statement.year;
  header.statementDayOfYear = statement.dayOfYear;
  return header;
}

void FillOpeningBalanceRow(const ACCOUNTDATA& header, TransactionRecord& row) {
  CopyText(row.mark, "R");
  // Copies the full field width without looking for a terminator, so the last byte is then set to
  // zero.
  std::memcpy(row.dateKey, header.statementDate, sizeof row.dateKey);
  row.dateKey[sizeof row.dateKey - 1] = '\0';
  row.year = header.statementYear;
  row.dayOfYear = header.statementDayOfYear;
  CopyText(row.description, OPENING_BALANCE_TEXT);
  const double balance = header.statementBalance;
  // At most one side is filled: -250.75 gives a payment of 250.75 and no deposit, and a zero
  // balance leaves both at 0.
  row.deposit = balance > 0 ? balance : 0;
  row.payment = balance < 0 ? 0 - balance : 0;
}
