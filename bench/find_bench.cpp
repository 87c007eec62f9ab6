// Figures for Find's linear walk, at 1,000 to 100,000 rows, each a search that finds nothing
// (both passes, from the second row and over every row): a text, a whole word that occurs only inside words, and an
// amount, for which every date and amount of every row is formatted.
#include <chrono>
#include <cstdio>
#include <string>

#include "find/FindEngine.h"
#include "base/BoundedText.h"
#include "values/DateEntry.h"
#include "SanitizerNote.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes every move of the engine and does nothing with it.
class NullTarget : public FindTarget {
 public:
  bool GetFocusSelection(int* start, int* end) override {
    *start = *end = 0;
    return false;
  }
  std::string GetFocusSelectedText() override { return std::string(); }
  void SelectInFocusCell(int, int) override {}
  void RefillRows(TransactionNode*) override {}
  void SetFocusIndexes(int, int) override {}
  void UpdateScrollBar() override {}
  void ShowMessage(FindWindowHandle, const char*, const char*, unsigned) override { ++messages; }
  void GiveFocusTo(FindWindowHandle) override {}
  int messages = 0;
};

void FillRegister(TransactionList& list, int rows) {
  list.Clear();
  for (int i = 0; i < rows; ++i) {
    TransactionRecord record{};
    FormatText(record.dateKey, "%04d%02d%02d", 1990 + i / 336, 1 + i / 28 % 12, 1 + i % 28);
    FormatText(record.numText, "%d", 1000 + i % 9000);
    FormatText(record.description, "Payee number %d, groceries and a repayment of a loan", i);
    if (i % 2 == 0) record.deposit = 12.34 + i % 97;
    else record.payment = 1010.01 + i % 89;
    list.AppendRecord(record);
  }
  list.SetView(RegisterView::All);
  list.RecomputeBalances();
}

double SearchMilliseconds(FindEngine& engine, TransactionList& list, const char* text, int wholeWord) {
  engine.SetSearchText(text);
  engine.SetOptions(0, wholeWord);
  // From the second row, as Find Next after a match: the first pass covers all but the top row
  // and the second the whole register (from the top, one pass covers it all).
  engine.SetStart(1, 1, 0);
  const Clock::time_point start = Clock::now();
  engine.Search(nullptr, nullptr, list.first(), list.view(), "bench");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  NoteSanitizers();
  DateEntry dates;
  NullTarget target;
  for (int rows : {1000, 10000, 100000}) {
    TransactionList list;
    FillRegister(list, rows);
    FindEngine engine(list, target, dates);
    const double missing = SearchMilliseconds(engine, list, "xyzzy", 0);
    const double words = SearchMilliseconds(engine, list, "pay", 1);  // only inside words
    const double amount = SearchMilliseconds(engine, list, "77.77", 0);  // formats every amount
    std::printf(
        "Find %6d rows, not found (two passes): text %7.2f ms (%4.0f ns/row/pass), "
        "whole word %7.2f ms, amount %7.2f ms (%4.0f ns/row/pass)\n",
        rows, missing, missing * 1e6 / rows / 2, words, amount, amount * 1e6 / rows / 2);
  }
  std::printf("messages shown: %d\n", target.messages);
  return 0;
}
