// Figures for the register's linear walks: RecomputeBalances in both views and SortEditedRow of
// a row edited at the end that moves to the front (the longest move), at 1,000 to 100,000 rows.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "data/TransactionList.h"
#include "SanitizerNote.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Rows in date order over several years, a third of them reconciled, payments and deposits mixed.
void FillRegister(TransactionList& list, int rows) {
  list.Clear();
  for (int i = 0; i < rows; ++i) {
    TransactionRecord record{};
    const int year = 1990 + i / 300;
    const int dayOfYear = 1 + i % 300;
    std::snprintf(record.dateKey, sizeof record.dateKey, "%04d%02d%02d", year, 1 + (dayOfYear - 1) / 28 % 12,
                  1 + (dayOfYear - 1) % 28);
    record.year = static_cast<uint16_t>(year);
    record.dayOfYear = static_cast<uint16_t>(dayOfYear);
    if (i % 3 == 0) record.mark[0] = 'R';
    if (i % 2 == 0) record.deposit = 12.34 + i % 97;
    else record.payment = 10.01 + i % 89;
    list.AppendRecord(record);
  }
}

constexpr int BATCHES = 7;  // the best batch is reported: other work on the machine only adds time

double TimeRecompute(TransactionList& list, RegisterView view, int repeats) {
  list.SetView(view);
  list.RecomputeBalances();  // warm
  double best = 0;
  int results = 0;
  for (int batch = 0; batch < BATCHES; ++batch) {
    const Clock::time_point start = Clock::now();
    for (int r = 0; r < repeats; ++r) {
      list.NoteRecordChanged();  // a kept result would be no walk
      results += list.RecomputeBalances();
    }
    const double perCall = MillisecondsSince(start) / repeats;
    if (batch == 0 || perCall < best) best = perCall;
  }
  if (results != 0) std::printf("  (unexpected result %d)\n", results);
  return best;
}

// One sort moves the last row to the front, the next one moves it back to the end.
double TimeSortFromEnd(TransactionList& list, int repeats) {
  list.SetView(RegisterView::All);
  list.SetTopAtVisibleIndex(0);
  double best = 0;
  int moved = 0;
  for (int batch = 0; batch < BATCHES; ++batch) {
    const Clock::time_point start = Clock::now();
    for (int r = 0; r < repeats; ++r) {
      TransactionNode* edited = list.last();
      edited->record->year = 1980;  // edited to a date before every row
      moved += list.SortEditedRow(edited);
      edited = list.first();
      edited->record->year = 2999;  // and back after every row
      moved += list.SortEditedRow(edited);
    }
    const double perSort = MillisecondsSince(start) / (2.0 * repeats);
    if (batch == 0 || perSort < best) best = perSort;
  }
  if (moved != 2 * repeats * BATCHES)
    std::printf("  (only %d of %d sorts moved)\n", moved, 2 * repeats * BATCHES);
  return best;
}

}  // namespace

int main() {
  NoteSanitizers();
  const int sizes[] = {1000, 10000, 100000};
  double recomputeAll[3] = {};
  double recomputeCurrent[3] = {};
  double sortFromEnd[3] = {};
  TransactionList list;
  for (int s = 0; s < 3; ++s) {
    const int rows = sizes[s];
    const int repeats = 3000000 / rows;
    FillRegister(list, rows);
    recomputeAll[s] = TimeRecompute(list, RegisterView::All, repeats);
    recomputeCurrent[s] = TimeRecompute(list, RegisterView::Current, repeats);
    sortFromEnd[s] = TimeSortFromEnd(list, repeats / 4 + 1);
    std::printf("RecomputeBalances %d rows: %.3f ms (All), %.3f ms (Current)\n", rows, recomputeAll[s],
                recomputeCurrent[s]);
    std::printf("SortEditedRow %d rows, last row to the front: %.3f ms\n", rows, sortFromEnd[s]);
  }
  std::printf("RecomputeBalances per 100000 rows / 1 ms target: %.2f (All), %.2f (Current)\n",
              recomputeAll[2], recomputeCurrent[2]);
  std::printf("Growth 10000 -> 100000 rows: RecomputeBalances x%.1f (Current), SortEditedRow x%.1f\n",
              recomputeCurrent[2] / recomputeCurrent[1], sortFromEnd[2] / sortFromEnd[1]);
  return 0;
}
