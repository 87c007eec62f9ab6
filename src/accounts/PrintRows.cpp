// The printed register's texts and pages: rows chosen by date, shown as the register shows them.
#include "accounts/PrintRows.h"

#include <cstring>
#include <utility>

#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "values/Amount.h"

namespace {
constexpr char ALL_TEXT[] = "All transactions";
constexpr char OPENING_LABEL[] = "Opening Balance: ";
constexpr char ENDING_LABEL[] = "Ending Balance: ";
constexpr char REGISTER_LABEL[] = "Register's ";
constexpr char RANGE_END_LABEL[] = "Balance after ";
constexpr int ALL_BALANCE_LINES = 3;  // a blank line, Opening Balance, Ending Balance
constexpr int RANGE_BALANCE_LINES = 5;  // a blank, Balance after, a blank, the register's two

template <std::size_t N>
std::string Field(const char (&field)[N]) {
  // The text ends at the first zero byte or at N, so a field filled to its last byte with no
  // terminator is never read past its end.
  return std::string(field, strnlen(field, N));
}

std::string DateText(const DateEntry& dates, const char* key) {
  DateKey copy;
  CopyPrefix(copy, key, DATE_KEY_SIZE - 1);
  return dates.DateKeyToText(copy);
}

std::string AmountCell(Amount value) {
  // A zero amount leaves its cell blank, whereas BalanceText has no such case and passes zero on
  // to be formatted.
  if (value == 0) return "";
  AmountText text;
  FormatAmount(value, text);
  return InsertThousandsCommas(text);
}

std::string BalanceText(Amount value) {
  AmountText text;
  FormatAmountLimited(value, text);
  return InsertThousandsCommas(text);
}

bool InRange(const TransactionRecord& record, const PrintRange& range) {
  if (range.all) return true;
  DateKey key;
  CopyPrefix(key, record.dateKey, DATE_KEY_SIZE - 1);
  if (key[0] == '\0') return false;
  // Keys are compared as text, with both end dates included. An undated row has already been
  // refused, so it appears only when everything is printed.
  return std::strcmp(key, range.from) >= 0 && std::strcmp(key, range.to) <= 0;
}

bool DatedByEndOf(const TransactionRecord& record, const PrintRange& range) {
  DateKey key;
  CopyPrefix(key, record.dateKey, DATE_KEY_SIZE - 1);
  return key[0] != '\0' && std::strcmp(key, range.to) <= 0;
}

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

PrintedRow RowOf(const TransactionRecord& record, Amount balance, const DateEntry& dates) {
  PrintedRow row;
  // The cells follow the order of PRINT_COLUMN_HEADINGS, and BuildPrintDocument later reads the
  // date back by its index. An empty mark is fine here, since substr(0, 1) of an empty string is
  // empty.
  row.cells = {Field(record.mark).substr(0, 1),
               DateText(dates, record.dateKey),
               Field(record.numText),
               Field(record.description),
               AmountCell(record.payment),
               AmountCell(record.deposit),
               BalanceText(balance)};
  return row;
}
}  // namespace

void OrderRange(PrintRange& range) {
  // Equal dates, or dates already in order, stay as they are. Without the swap, InRange could
  // match no row.
  if (std::strcmp(range.from, range.to) <= 0) return;
  DateKey earlier;
  CopyText(earlier, range.to);
  CopyText(range.to, range.from);
  CopyText(range.from, earlier);
}

PrintDocument BuildPrintDocument(const TransactionList& list, const char* accountName,
                                 const PrintRange& range, const DateEntry& dates, const char* todayKey) {
  PrintDocument document;
  document.accountName = accountName;
  document.rangeText =
      range.all ? ALL_TEXT : "From " + DateText(dates, range.from) + " to " + DateText(dates, range.to);
  document.printedText = "Printed " + DateText(dates, todayKey);
  Amount opening = 0;
  Amount running = 0;
  Amount rangeEnd = 0;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) {
    if (IsRowToTypeIn(list, node)) continue;
    const TransactionRecord& record = *node->record;
    // Only reconciled rows add to opening, wherever they stand in the list, while running takes in
    // every row.
    if (IsReconciled(record)) opening = NextRunningBalance(opening, record);
    // The balance moves on before the range test, so rows left out still count. With amounts 100,
    // -30 and 50 and only the second in range, its row shows 70, rangeEnd is 70 and the ending
    // balance is 120.
    running = NextRunningBalance(running, record);
    if (InRange(record, range)) {
      document.rows.push_back(RowOf(record, running, dates));
      rangeEnd = running;
    } else if (!range.all && document.rows.empty() && DatedByEndOf(record, range)) {
      rangeEnd = running;
    }
  }
  const std::string prefix = range.all ? "" : REGISTER_LABEL;
  document.openingLine = prefix + OPENING_LABEL + BalanceText(opening);
  document.endingLine = prefix + ENDING_LABEL + BalanceText(running);
  if (!range.all) {
    // The label names the date of the last printed row, which may be earlier than the range's end.
    const std::string endDate =
        document.rows.empty() ? DateText(dates, range.to) : document.rows.back().cells[PRINT_DATE_COLUMN];
    document.rangeEndLine = RANGE_END_LABEL + endDate + ": " + BalanceText(rangeEnd);
  }
  return document;
}

int BalanceLinesOf(const PrintDocument& document) {
  // The range line doubles as the flag for a range, as BuildPrintDocument fills it only then.
  return document.rangeEndLine.empty() ? ALL_BALANCE_LINES : RANGE_BALANCE_LINES;
}

std::string CutToWidth(const std::string& text, int width,
                       const std::function<int(const std::string&)>& widthOf) {
  if (widthOf(text) <= width) return text;
  // Tries the longest start first, testing length before lowering it so that the unsigned value
  // never wraps in the body. "Rent paid" cut to five characters becomes "Rent" and the mark.
  for (std::size_t length = text.size(); length-- > 0;) {
    std::string cut = TrimmedRight(text.substr(0, length)) + CUT_MARK;
    if (widthOf(cut) <= width) return cut;
  }
  return std::string(1, CUT_MARK);
}

std::vector<PrintPage> PlanPages(std::size_t rowCount, int linesPerPage, int balanceLines) {
  // At least one row per page keeps the loop below advancing.
  const std::size_t perPage = linesPerPage < 1 ? 1 : static_cast<std::size_t>(linesPerPage);
  std::vector<PrintPage> pages;
  std::size_t first = 0;
  // The body runs once even for no rows, so pages.back() has a page to return.
  do {
    const std::size_t count = rowCount - first < perPage ? rowCount - first : perPage;
    pages.push_back({first, count, false});
    first += count;
  } while (first < rowCount);
  PrintPage& last = pages.back();
  // With 20 lines a page and 3 balance lines, 45 rows end on a page of 5, and 5 + 3 fits. 58 rows
  // end on a page of 18, and 21 does not, so a fourth page without rows takes the balances.
  if (last.count + static_cast<std::size_t>(balanceLines) <= perPage) last.balances = true;
  else pages.push_back({rowCount, 0, true});
  return pages;
}
