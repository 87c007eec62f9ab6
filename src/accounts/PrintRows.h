// What a printed register holds, without a printer: the rows of a date range as the register
// shows them, the heading texts, the two balances, and how the rows fall onto pages.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "values/DateEntry.h"

class TransactionList;

constexpr int PRINT_COLUMNS = 7;  // R, Date, Num, Description, Payment, Deposit, Balance
constexpr const char* PRINT_COLUMN_HEADINGS[PRINT_COLUMNS] = {"R",       "Date",    "Num",    "Description",
                                                              "Payment", "Deposit", "Balance"};
constexpr int PRINT_DATE_COLUMN = 1;
constexpr int PRINT_DESCRIPTION_COLUMN = 3;
constexpr int PRINT_FIRST_AMOUNT_COLUMN = 4;  // Payment, Deposit and Balance are right-aligned

// Every row, or the rows dated from..to (keys, both days included).
struct PrintRange {
  bool all = true;
  DateKey from = "";
  DateKey to = "";
};

// From after To is taken the other way round.
void OrderRange(PrintRange& range);

struct PrintedRow {
  std::array<std::string, PRINT_COLUMNS> cells;
};

struct PrintDocument {
  std::string accountName;
  std::string rangeText;  // "All transactions" or "From 01/01/09 to 01/31/09"
  std::string printedText;  // "Printed 12/21/09"
  std::vector<PrintedRow> rows;
  // For a range, "Balance after 01/31/09: 999,736.73": the balance after its last row (after the
  // last row dated on or before its To when it holds none). Empty when every row is printed.
  std::string rangeEndLine;
  // "Opening Balance: -263.25", the balance of the rows marked R, and "Ending Balance: 999,736.73",
  // the balance after every row; under a range they begin "Register's " so that they do not read
  // as the range's own.
  std::string openingLine;
  std::string endingLine;
};

// The lines under the last row: a blank and the two balances; a range adds its own balance and
// a blank before the register's.
int BalanceLinesOf(const PrintDocument& document);

// The rows of range in register order, with the running balance of all the rows (whatever the
// view) and the texts in the register's display formats (dates in dates' format, amounts with
// thousands commas, balances beyond the display limit as stars). todayKey dates the heading.
PrintDocument BuildPrintDocument(const TransactionList& list, const char* accountName,
                                 const PrintRange& range, const DateEntry& dates, const char* todayKey);

// One page: its rows [first, first + count) and whether the two balance lines end it.
struct PrintPage {
  std::size_t first;
  std::size_t count;
  bool balances;
};

// The pages for rowCount rows at linesPerPage lines a page (at least 1), the balances taking
// balanceLines lines after the last row, on a page of their own when they do not fit.
std::vector<PrintPage> PlanPages(std::size_t rowCount, int linesPerPage, int balanceLines);

// Ends a text cut short: the ellipsis in Windows-1252, the register's text.
constexpr char CUT_MARK = '\x85';

// text as it fits width by widthOf: whole when it fits, otherwise its longest start (trailing
// spaces dropped) that fits with CUT_MARK after it, or CUT_MARK alone.
std::string CutToWidth(const std::string& text, int width,
                       const std::function<int(const std::string&)>& widthOf);
