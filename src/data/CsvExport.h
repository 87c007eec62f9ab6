// The register as a CSV file (RFC 4180): what spreadsheets and finance programs import.
#pragma once
#include <string>

class TransactionList;

constexpr char CSV_HEADER[] = "Date,Number,Payee,Payment,Deposit,Amount,Reconciled,Balance";

// The header, then every row of list in register order, whatever its view: the date as
// YYYY-MM-DD (empty without one), the number, the payee, payment and deposit unsigned or
// empty, the signed amount, R or empty, and the running balance of all the rows after it.
// CR LF line ends, UTF-8 without a byte-order mark; a field with a comma, a quote or a line
// break is quoted with its quotes doubled.
std::string CsvExport(const TransactionList& list);
