// The register as a CSV file (RFC 4180): what spreadsheets and finance programs import.
#pragma once
#include "data/ExportText.h"

class TransactionList;

constexpr char CSV_HEADER[] = "Date,Number,Payee,Payment,Deposit,Amount,Reconciled,Balance";
// The first characters that make a spreadsheet read a cell as a formula.
constexpr char FORMULA_STARTS[] = "=+-@\t\r";

// The header, then the rows ForEachExportedRow gives: the date as YYYY-MM-DD (empty without
// one), the number, the payee, payment and deposit unsigned or empty, the signed amount, R or
// empty, and the running balance of the rows written up to it. CR LF line ends, UTF-8 without a
// byte-order mark; a number or payee that begins with one of FORMULA_STARTS gets an apostrophe
// before it (the amounts and dates are left as they are); a field with a comma, a quote or a line
// break is quoted with its quotes doubled.
ExportFile CsvExport(const TransactionList& list);
