// What each column of a CSV statement holds: from its header word in English, German, French,
// Dutch, Spanish, Italian or Portuguese (a few Czech and Hungarian too), checked against the
// column's contents, and from the contents alone where the header says nothing or is missing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportAmounts.h"
#include "import/ImportDates.h"

enum class ColumnRole {
  None,  // unknown: the contents may still give it a role
  Ignored,  // known and of no use here (the counterparty's account, a foreign amount, a rate)
  Account,  // the statement's own account
  Date,  // booking or transaction date
  ValueDate,  // value, posted or settlement date
  Amount,  // one signed amount
  Debit,  // payments (withdrawals, Soll, débit)
  Credit,  // deposits (Haben, crédit)
  Indicator,  // D/C, S/H, Af/Bij beside an unsigned amount
  Number,  // check number
  Payee,
  Description,  // joined when there are several (Omschrijving-1..3, VWZ1..VWZ14)
  Memo,
  Status,  // pending rows
  Id,  // the bank's transaction id
  Balance,  // running balance
  Reconciled,  // R in our own export
  Currency,
};

// The role a header field names; None when it names nothing known.
ColumnRole RoleOfHeader(std::string_view header);

// Which way an indicator value points: -1 a payment (D, DR, S, Soll, Af, Debit, -), 1 a deposit
// (C, CR, H, Haben, Bij, Credit, +), 0 anything else.
int IndicatorDirection(std::string_view value);

// True when a status value says the row is not booked yet (pending, vorgemerkt, en attente...).
bool IsPendingStatus(std::string_view value);

// What one column's cells hold, gathered over the data rows.
struct ColumnStats {
  int filled = 0;  // cells not empty
  int dates = 0;  // cells that are a date
  int foundDates = 0;  // cells with a date somewhere in them
  int amounts = 0;  // cells that read as an amount
  int decimals = 0;  // amounts written with decimals (a mark and one or two digits after it)
  int negatives = 0, positives = 0;
  int signs = 0;  // amounts with a sign, parentheses or a currency
  int idLike = 0;  // digits only, with a leading zero or more than nine of them
  int letters = 0;  // cells with a letter
  int debitWords = 0, creditWords = 0;  // indicator values
  long long length = 0;  // bytes over all filled cells
  bool constant = true;  // every filled cell the same
  std::string first;  // the first filled cell
  DateOrderVote dateVote;
  DecimalVote decimalVote;

  void Add(std::string_view cell);
};

// The columns a statement's rows are read from; -1 where the file has none.
struct CsvLayout {
  int date = -1, valueDate = -1;
  int amount = -1, debit = -1, credit = -1, indicator = -1, balance = -1;
  int number = -1, payee = -1, memo = -1, status = -1, id = -1, reconciled = -1;
  int account = -1, currency = -1;
  std::vector<int> description;  // joined in this order
  bool debitAsWritten = false;  // the debit column writes payments negative: read its sign as written
};

// Roles from the header (headerRoles empty without one) checked against the stats of the data
// rows (rows of them), then completed from the contents.
CsvLayout DecideLayout(const std::vector<ColumnRole>& headerRoles, const std::vector<ColumnStats>& stats,
                       int rows);
