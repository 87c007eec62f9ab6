// Balancing against a bank statement: the statement's ending balance is compared with the
// register's opening balance (the balance of the rows marked R). Nothing is changed.
// The texts and the arithmetic need no window and are kept here, inline.
#pragma once
#include <cstddef>

#include "base/BoundedText.h"
#include "values/Amount.h"
#include "values/Numbers.h"

enum BalanceStateValue : int {
  BALANCE_DECLINED = 0,  // declined or cancelled
  BALANCE_ASKING = 1,
  BALANCE_ENTERING = 2,  // entering the statement balance
  BALANCE_BALANCED = 3,
  BALANCE_NOT_BALANCED = 4,
};

extern int BalanceState;
extern Amount StatementDifference;  // statement balance minus opening balance

constexpr const char* BALANCE_TITLE = "Balance Tarvellan";
constexpr const char* BALANCE_QUESTION =
    "Have you typed the letter \"R\" beside each transaction that is listed on your bank statement?";
constexpr const char* BALANCE_HELP_HINT = "Select HELP for details on balancing your checking account.";
constexpr const char* BALANCED_MESSAGE = "Your account balanced.";
constexpr const char* DIFFERENCE_TOO_LARGE_MESSAGE =
    "Your account did not balance. The difference is too large to display correctly.";
constexpr const char* DIFFERENCE_MESSAGE_START = "Your account did not balance.\nThe difference is $  ";

constexpr std::size_t STATEMENT_TEXT_SIZE = 15;  // 14 characters read from the box
constexpr const char* STATEMENT_START_TEXT = "0.00";
using StatementText = char[STATEMENT_TEXT_SIZE];

// The statement dialog's check: true when the text is accepted (commas are then removed in
// place); false for a bad character or a value outside -9999999.99 .. 9999999.99.
inline bool AcceptStatementText(StatementText& text) {
  if (SignedAmountHasBadChars(text)) return false;
  return !StatementAmountOutOfRange(text);
}

// Statement minus register, in double precision, with a difference below 0.001 counting as none.
inline Amount BalanceDifference(Amount statement, Amount openingBalance) {
  const Amount difference = statement - openingBalance;
  if (difference > -0.001 && difference < 0.001) return 0;
  return difference;
}

constexpr std::size_t BALANCE_REPORT_SIZE = 128;
using BalanceReport = char[BALANCE_REPORT_SIZE];

// What the user is told about a difference.
inline void BuildBalanceReport(Amount difference, BalanceReport& out) {
  if (difference == 0) {
    CopyText(out, BALANCED_MESSAGE);
  } else if (difference > DISPLAY_LIMIT || difference < -DISPLAY_LIMIT) {
    CopyText(out, DIFFERENCE_TOO_LARGE_MESSAGE);
  } else {
    AmountText amount;
    FormatAmount(difference, amount);
    InsertThousandsCommas(amount);
    FormatText(out, "%s%s.", DIFFERENCE_MESSAGE_START, amount);
  }
}

// The whole operation, over the main window: the question, the statement dialog and the report.
void BalanceAccount();
