// The register list: linking rows, running balances in both views with their limits, the
// sort of an edited row, and the top row of the grid.
#include "data/TransactionList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/AccountFileBuilder.h"
#include "values/DateEntry.h"

namespace {

using fixture::Row;

// Appends a zero-filled row and then overwrites its whole record. The write itself is not
// announced with NoteRecordChanged; the tests fill their rows before they ask for balances.
TransactionNode* Add(TransactionList& list, const TransactionRecord& row) {
  TransactionNode* node = list.AppendEmpty();
  *node->record = row;
  return node;
}

// The returned nodes are in list order, so n[i] is the i-th row until a test inserts, unlinks or
// sorts.
std::vector<TransactionNode*> Fill(TransactionList& list, const std::vector<TransactionRecord>& rows) {
  std::vector<TransactionNode*> nodes;
  for (const TransactionRecord& row : rows) nodes.push_back(Add(list, row));
  return nodes;
}

// Dates a record the way the register does: the typed text through the date object.
void SetDate(TransactionRecord& record, const char* typed, uint16_t number = 0) {
  // The key, the year and the day of the year are all taken from this one entry, so the three date
  // fields of the record agree.
  DateEntry entry;
  char text[16];
  std::strcpy(text, typed);
  // A failed assertion returns from this helper only, leaving the record undated while the calling
  // test runs on.
  ASSERT_TRUE(entry.ParseDate(text)) << typed;
  std::memcpy(record.dateKey, entry.key(), sizeof record.dateKey);
  record.year = static_cast<uint16_t>(entry.year());
  record.dayOfYear = static_cast<uint16_t>(entry.dayOfYear());
  // Written on every call: redating a row without passing a number resets it to 0, which makes the
  // row unnumbered.
  record.numValue = number;
}

// The label goes into the description, where Order reads it back. The row stays at the end of the
// list, wherever its date belongs, until SortEditedRow is called.
TransactionNode* AddDated(TransactionList& list, const char* label, const char* typed, uint16_t number = 0) {
  TransactionNode* node = Add(list, Row("", "", label, 0, 0));
  SetDate(*node->record, typed, number);
  return node;
}

// Joins the descriptions from first to last, as in "101,102", so a test can compare a whole order
// in one line.
std::string Order(const TransactionList& list) {
  std::string order;
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) {
    if (!order.empty()) order += ',';
    order += n->record->description;
  }
  return order;
}

// Reads the balances stored in the nodes without computing them, so RecomputeBalances has to run
// first for them to be current.
std::vector<Amount> Balances(const TransactionList& list) {
  std::vector<Amount> balances;
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) balances.push_back(n->balance);
  return balances;
}

// Walks the links both ways and checks first, last and the count against them.
void ExpectConsistent(const TransactionList& list) {
  std::size_t forward = 0;
  const TransactionNode* previous = nullptr;
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) {
    EXPECT_EQ(n->prev, previous);
    previous = n;
    ++forward;
  }
  // For an empty list previous is still null here, so last must be null as well.
  EXPECT_EQ(list.last(), previous);
  EXPECT_EQ(forward, list.Count());
}

}  // namespace

TEST(TransactionList, LinksAndUnlinksRows) {
  TransactionList list;
  EXPECT_TRUE(list.IsEmpty());
  TransactionNode* a = list.AppendEmpty();
  EXPECT_EQ(list.first(), a);
  EXPECT_EQ(list.last(), a);
  // The first row of an empty list also becomes the top of the grid without a call to SetTop.
  EXPECT_EQ(list.top(), a);
  const TransactionRecord zero{};
  EXPECT_EQ(std::memcmp(a->record, &zero, sizeof zero), 0);
  EXPECT_EQ(a->balance, 0);

  std::strcpy(a->record->description, "a");
  TransactionNode* c = Add(list, Row("", "", "c", 0, 0));
  TransactionNode* b = list.InsertEmptyBefore(c);
  std::strcpy(b->record->description, "b");
  TransactionNode* front = list.InsertEmptyBefore(a);
  std::strcpy(front->record->description, "f");
  EXPECT_EQ(Order(list), "f,a,b,c");
  EXPECT_EQ(list.first(), front);
  EXPECT_EQ(list.top(), a);  // inserting does not move the grid's top
  ExpectConsistent(list);

  list.Unlink(b);
  EXPECT_EQ(Order(list), "f,a,c");
  list.Unlink(front);
  list.Unlink(c);
  EXPECT_EQ(Order(list), "a");
  EXPECT_EQ(list.first(), a);
  EXPECT_EQ(list.last(), a);
  ExpectConsistent(list);
  // Unlinking null is allowed and does nothing; the row that is left is then removed by the next
  // call.
  list.Unlink(nullptr);
  list.Unlink(a);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.top(), nullptr);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(TransactionList, UnlinkingTheTopRowMovesTheTopToALiveRow) {
  TransactionList list;
  std::vector<TransactionNode*> n =
      Fill(list, {Row("", "", "a", 0, 0), Row("", "", "b", 0, 0), Row("", "", "c", 0, 0)});
  // The top starts on the middle row so that both replacements are seen: unlinking b moves the top
  // to the next row, c, and unlinking c, which has no next row, moves it back to a.
  list.SetTop(n[1]);
  list.Unlink(n[1]);
  EXPECT_EQ(list.top(), n[2]);
  list.Unlink(n[2]);
  EXPECT_EQ(list.top(), n[0]);
}

TEST(TransactionList, RowsKeepTheirAddressesAcrossGrowthAndReuse) {
  TransactionList list;
  std::vector<TransactionNode*> nodes;
  std::vector<TransactionRecord*> records;
  // The nodes and the records are remembered separately, because the address of each must survive
  // the growth of the list.
  for (int i = 0; i < 3000; ++i) {
    TransactionRecord record{};
    std::snprintf(record.description, sizeof record.description, "row %d", i);
    record.deposit = i;
    nodes.push_back(list.AppendRecord(record));
    records.push_back(nodes.back()->record);
  }
  // Frees the 1500 rows with even numbers, which leaves 1500 odd ones; the 500 appended next bring
  // the count to 2000.
  for (int i = 0; i < 3000; i += 2) list.Unlink(nodes[i]);
  for (int i = 0; i < 500; ++i) list.AppendEmpty();  // reuses freed rows, zero-filled
  ExpectConsistent(list);
  EXPECT_EQ(list.Count(), 2000u);
  const TransactionNode* n = list.first();
  // The odd rows come first, in their old order, because new rows are linked at the end even when
  // they take the place of a freed one. The assertions stop the walk before it follows a wrong
  // node.
  for (int i = 1; i < 3000; i += 2, n = n->next) {
    ASSERT_EQ(n, nodes[i]);
    ASSERT_EQ(n->record, records[i]);
    ASSERT_EQ(std::string(n->record->description), "row " + std::to_string(i));
  }
  // The rest are the appended rows. A reused one must show nothing of the text or the deposit it
  // held before.
  for (; n != nullptr; n = n->next) {
    EXPECT_EQ(n->record->description[0], '\0');
    EXPECT_EQ(n->record->deposit, 0);
  }
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Count(), 0u);
  // A cleared list must take rows again, with no link left to the rows it had.
  TransactionNode* again = list.AppendEmpty();
  EXPECT_EQ(list.first(), again);
}

TEST(RecomputeBalances, RunsFromZeroInAllAndFromTheOpeningBalanceInCurrent) {
  TransactionList list;
  // The two amounts are the payment and then the deposit, and the last argument marks the row
  // reconciled. The reconciled total is 100 + 10 = 110, whatever the view.
  Fill(list, {Row("", "", "OPENING BALANCE", 0, 100.00, true), Row("", "", "pay", 30.00, 0),
              Row("", "", "dep", 0, 10.00, true)});

  list.SetView(RegisterView::All);
  EXPECT_EQ(list.RecomputeBalances(), BALANCES_OK);
  EXPECT_EQ(list.openingBalance(), 110.00);
  // Starting from zero: 0 + 100 = 100, then 100 - 30 = 70, then 70 + 10 = 80.
  EXPECT_EQ(Balances(list), (std::vector<Amount>{100.00, 70.00, 80.00}));
  EXPECT_EQ(list.endingBalance(), 80.00);
  EXPECT_EQ(list.visibleCount(), 3);

  list.SetView(RegisterView::Current);
  EXPECT_EQ(list.RecomputeBalances(), BALANCES_OK);
  EXPECT_EQ(list.openingBalance(), 110.00);
  // The unreconciled payment starts from the opening balance: 110 - 30 = 80. The reconciled rows
  // show the running reconciled total, 100 and then 110.
  EXPECT_EQ(Balances(list), (std::vector<Amount>{100.00, 80.00, 110.00}));  // reconciled rows keep their own
  EXPECT_EQ(list.endingBalance(), 80.00);
  // Only the payment counts as visible, since the other two rows are reconciled.
  EXPECT_EQ(list.visibleCount(), 1);
}

TEST(RecomputeBalances, NewAccountShowsNoRowUntilAnEmptyOneIsAppended) {
  TransactionList list;
  Fill(list, {Row("", "", "OPENING BALANCE", 0, 250.00, true)});
  EXPECT_EQ(list.RecomputeBalances(), BALANCES_OK);
  EXPECT_EQ(list.openingBalance(), 250.00);
  EXPECT_EQ(list.endingBalance(), 250.00);
  // No view was set, so the list starts out hiding reconciled rows as Current does, and its one
  // row is not counted.
  EXPECT_EQ(list.visibleCount(), 0);

  TransactionNode* empty = list.AppendEmpty();
  EXPECT_EQ(list.RecomputeBalances(), BALANCES_OK);
  EXPECT_EQ(list.visibleCount(), 1);
  // The empty row is unreconciled and has no amounts, so it is visible and carries the opening
  // balance on unchanged.
  EXPECT_EQ(empty->balance, 250.00);
  EXPECT_EQ(list.endingBalance(), 250.00);
}

TEST(RecomputeBalances, EmptyListHasNothingToShow) {
  TransactionList list;
  for (RegisterView view : {RegisterView::All, RegisterView::Current}) {
    list.SetView(view);
    EXPECT_EQ(list.RecomputeBalances(), BALANCES_OK);
    EXPECT_EQ(list.visibleCount(), 0);
    EXPECT_EQ(list.openingBalance(), 0);
    EXPECT_EQ(list.endingBalance(), 0);
  }
}

TEST(RecomputeBalances, NearZeroBalancesBecomeExactlyZero) {
  // Balances closer to zero than 0.001 become zero, while 0.001 itself is kept, on both sides of
  // zero. The sums need this: in doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17.
  struct Case {
    const char* what;
    std::vector<TransactionRecord> rows;
    Amount ending;
  };
  const Case cases[] = {
      {"0.1 in, 0.1 out", {Row("", "", "d", 0, 0.1), Row("", "", "p", 0.1, 0)}, 0.0},
      {"0.1 and 0.2 in, 0.3 out",
       {Row("", "", "d", 0, 0.1), Row("", "", "d", 0, 0.2), Row("", "", "p", 0.3, 0)},
       0.0},
      {"just inside", {Row("", "", "d", 0, 0.0009)}, 0.0},
      {"just inside, negative", {Row("", "", "p", 0.0009, 0)}, 0.0},
      {"on the tolerance", {Row("", "", "d", 0, 0.001)}, 0.001},
      {"on the tolerance, negative", {Row("", "", "p", 0.001, 0)}, -0.001},
  };
  for (const Case& c : cases) {
    TransactionList list;
    Fill(list, c.rows);
    list.RecomputeBalances();
    EXPECT_EQ(list.endingBalance(), c.ending) << c.what;
    // The row must show the same cleaned value as the ending balance, or the grid and the total
    // would differ.
    EXPECT_EQ(list.last()->balance, c.ending) << c.what;
    // Zero and negative zero compare equal, so the sign is tested apart: -0.0009 has to become
    // plain 0, not a zero that could be printed with a minus sign.
    if (c.ending == 0) { EXPECT_FALSE(std::signbit(list.endingBalance())) << c.what; }
  }
}

TEST(RecomputeBalances, ReportsBalancesBeyondTheDisplayLimit) {
  // The limit is 9999999.99 in either direction, and the limit itself still fits. The reconciled
  // total is held to it as the opening balance, the running balances as the ending balance.
  struct Case {
    const char* what;
    RegisterView view;
    std::vector<TransactionRecord> rows;
    // One code is returned even when both balances are too large, and the ending one wins. Opening
    // at 10000000, a deposit of 1 gives 10000001 and the ending code; a payment of 1 gives
    // 9999999, which fits, so the opening code stands.
    int result;
  };
  // The reconciled total is tested after each row, not just at the end: 10000000 followed by a
  // payment of 1 ends at 9999999 and is still refused. In All the two checks are separate: -5 +
  // 10000002 = 9999997 fits as a running balance, while the reconciled total of 10000002 does not.
  const Case cases[] = {
      {"reconciled total 10000000",
       RegisterView::Current,
       {Row("", "", "r", 0, 9999999.99, true), Row("", "", "r", 0, 0.01, true)},
       OPENING_BALANCE_TOO_LARGE},
      {"reconciled total exactly 9999999.99",
       RegisterView::Current,
       {Row("", "", "r", 0, 9999999.99, true)},
       BALANCES_OK},
      // The sum is rounded to a double before the test: 9999999.98 + 0.01 is the limit itself.
      {"reconciled sum reaching exactly 9999999.99",
       RegisterView::Current,
       {Row("", "", "r", 0, 9999999.98, true), Row("", "", "r", 0, 0.01, true)},
       BALANCES_OK},
      {"unreconciled sum reaching exactly 9999999.99",
       RegisterView::All,
       {Row("", "", "d", 0, 9999999.89), Row("", "", "d", 0, 0.1)},
       BALANCES_OK},
      {"reconciled total -9999999.99",
       RegisterView::Current,
       {Row("", "", "r", 9999999.99, 0, true)},
       BALANCES_OK},
      {"reconciled past the limit, back below it",
       RegisterView::Current,
       {Row("", "", "r", 0, 10000000, true), Row("", "", "r", 1, 0, true)},
       OPENING_BALANCE_TOO_LARGE},
      {"unreconciled -10000000",
       RegisterView::Current,
       {Row("", "", "o", 0, 0, true), Row("", "", "p", 10000000, 0)},
       ENDING_BALANCE_TOO_LARGE},
      {"unreconciled exactly -9999999.99",
       RegisterView::Current,
       {Row("", "", "p", 9999999.99, 0)},
       BALANCES_OK},
      {"unreconciled from a large opening balance",
       RegisterView::Current,
       {Row("", "", "r", 0, 9999999, true), Row("", "", "d", 0, 1)},
       ENDING_BALANCE_TOO_LARGE},
      {"an ending-balance result replaces an opening one",
       RegisterView::Current,
       {Row("", "", "r", 0, 10000000, true), Row("", "", "d", 0, 1)},
       ENDING_BALANCE_TOO_LARGE},
      {"unreconciled back in range after a large opening",
       RegisterView::Current,
       {Row("", "", "r", 0, 10000000, true), Row("", "", "p", 1, 0)},
       OPENING_BALANCE_TOO_LARGE},
      {"All: the first row is checked too",
       RegisterView::All,
       {Row("", "", "d", 0, 10000000)},
       ENDING_BALANCE_TOO_LARGE},
      {"All: a large reconciled row",
       RegisterView::All,
       {Row("", "", "r", 0, 10000000, true)},
       ENDING_BALANCE_TOO_LARGE},
      {"All: a reconciled total too large while every running balance fits",
       RegisterView::All,
       {Row("", "", "p", 5, 0), Row("", "", "r", 0, 10000002, true)},
       OPENING_BALANCE_TOO_LARGE},
      {"All: within the limit",
       RegisterView::All,
       {Row("", "", "r", 0, 9999999.99, true), Row("", "", "p", 9999999.99, 0)},
       BALANCES_OK},
  };
  for (const Case& c : cases) {
    TransactionList list;
    Fill(list, c.rows);
    list.SetView(c.view);
    EXPECT_EQ(list.RecomputeBalances(), c.result) << c.what;
  }
}

TEST(RecomputeBalances, AllViewWithOneRowShowsItsOwnAmount) {
  TransactionList list;
  Fill(list, {Row("", "", "p", 42.5, 0)});
  list.SetView(RegisterView::All);
  list.RecomputeBalances();
  // A payment counts as negative from the first row on, so the running balance starts at 0 - 42.5.
  EXPECT_EQ(list.first()->balance, -42.5);
  EXPECT_EQ(list.endingBalance(), -42.5);
  EXPECT_EQ(list.visibleCount(), 1);
}

// What a walk over a copy of the list's records finds, row by row, to hold the kept balances to.
struct WalkedBalances {
  // The return code of RecomputeBalances. It is compared along with the amounts, because a kept
  // result must also repeat the right code.
  int result;
  Amount opening, ending;
  int visible;
  std::vector<Amount> rows;
};

WalkedBalances Walked(TransactionList& list) {
  // Must run before the getters in the next line, which return what this call leaves in the list.
  const int result = list.RecomputeBalances();
  return {result, list.openingBalance(), list.endingBalance(), list.visibleCount(), Balances(list)};
}

// Only the records and the view go into the copy, no balances. A new list has nothing kept, so its
// balances come from a full walk.
WalkedBalances WalkedAfresh(const TransactionList& list) {
  TransactionList copy;
  for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) copy.AppendRecord(*n->record);
  copy.SetView(list.view());
  return Walked(copy);
}

// Exact comparison of the amounts is right here: both lists add the same numbers in the same
// order, so even the rounding agrees.
void ExpectSameBalances(const WalkedBalances& kept, const WalkedBalances& fresh, const char* what) {
  EXPECT_EQ(kept.result, fresh.result) << what;
  EXPECT_EQ(kept.opening, fresh.opening) << what;
  EXPECT_EQ(kept.ending, fresh.ending) << what;
  EXPECT_EQ(kept.visible, fresh.visible) << what;
  EXPECT_EQ(kept.rows, fresh.rows) << what;
}

// RecomputeBalances walks only after a counted change; after every kind of change its balances
// are those of a walk over the same records from scratch, in both views.
TEST(RecomputeBalances, KeptBalancesFollowEveryKindOfChange) {
  using Change = void (*)(TransactionList&, std::vector<TransactionNode*>&);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they get the list
    // and its original nodes as arguments.
    Change change;
  };
  // Changes of two kinds: a direct write to a record has to be followed by NoteRecordChanged,
  // while calls that append, insert, unlink, sort, clear, link or switch the view are made without
  // it.
  const Case cases[] = {
      {"nothing", [](TransactionList&, std::vector<TransactionNode*>&) {}},
      {"a mark written",
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         // Row 3 is a payment of 5. Once reconciled it moves into the opening balance, which goes
         // from 110 to 105.
         n[3]->record->mark[0] = 'R';
         l.NoteRecordChanged();
       }},
      {"a mark taken off",
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         // The deposit of 100 leaves the reconciled total, so the opening balance falls from 110
         // to 10 and the first row becomes visible in Current.
         n[0]->record->mark[0] = '\0';
         l.NoteRecordChanged();
       }},
      {"a payment written",
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         n[2]->record->payment = 12.5;
         l.NoteRecordChanged();
       }},
      {"a deposit written past the display limit",
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         // Changes the returned code as well as the amounts: in both views the ending balance is
         // now beyond the limit.
         n[4]->record->deposit = 20000000;
         l.NoteRecordChanged();
       }},
      {"a row appended",
       [](TransactionList& l, std::vector<TransactionNode*>&) {
         l.AppendRecord(Row("1/9/09", "", "a", 0, 7));
       }},
      {"an empty row appended", [](TransactionList& l, std::vector<TransactionNode*>&) { l.AppendEmpty(); }},
      {"a row inserted and filled",
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         // The insertion comes before the write, so the payment still needs the note that follows.
         l.InsertEmptyBefore(n[1])->record->payment = 3;
         l.NoteRecordChanged();
       }},
      {"the first row unlinked",
       [](TransactionList& l, std::vector<TransactionNode*>& n) { l.Unlink(n[0]); }},
      {"a middle row unlinked", [](TransactionList& l, std::vector<TransactionNode*>& n) { l.Unlink(n[2]); }},
      {"the last row unlinked", [](TransactionList& l, std::vector<TransactionNode*>& n) { l.Unlink(n[4]); }},
      {"a redated row sorted into place",  // the date alone moves no balance; the sort does
       [](TransactionList& l, std::vector<TransactionNode*>& n) {
         // The new date lies before the first row's 1/2/09, so the sort takes the record from the
         // end of the list to its front and the running balances on the way change.
         SetDate(*n[4]->record, "1/1/09");
         l.SortEditedRow(n[4]);
       }},
      {"the view switched",
       [](TransactionList& l, std::vector<TransactionNode*>&) {
         l.SetView(l.view() == RegisterView::All ? RegisterView::Current : RegisterView::All);
       }},
      {"the visible count set",
       [](TransactionList& l, std::vector<TransactionNode*>&) { l.SetVisibleCount(0); }},
      {"cleared and read anew",
       [](TransactionList& l, std::vector<TransactionNode*>&) {
         // From here on the nodes in n no longer belong to the list, so this change works through
         // the list alone.
         l.Clear();
         l.AppendRecord(Row("2/1/09", "", "other", 0, 40, true));
         l.AppendRecord(Row("2/2/09", "", "other", 15, 0));
       }},
      {"records linked from a reservation",
       [](TransactionList& l, std::vector<TransactionNode*>&) {
         // The order is fixed: reserve, fill the records in place, then link them. They are not
         // rows of the list until the last step.
         TransactionRecord* records = l.ReserveRecords(2);
         records[0] = Row("1/10/09", "", "r0", 0, 1, true);
         records[1] = Row("1/11/09", "", "r1", 2, 0);
         l.LinkReservedRecords(2);
       }},
  };
  for (RegisterView view : {RegisterView::All, RegisterView::Current}) {
    for (const Case& c : cases) {
      TransactionList list;
      std::vector<TransactionNode*> n =
          Fill(list, {Row("1/2/09", "", "o", 0, 100, true), Row("1/3/09", "", "p", 30, 0),
                      Row("1/4/09", "", "r", 0, 10, true), Row("1/5/09", "", "q", 5, 0),
                      Row("1/6/09", "", "d", 0, 1)});
      list.SetView(view);
      // Gives the list balances to keep. Without this call the one after the change would be the
      // first walk, and a change that went uncounted would not show.
      list.RecomputeBalances();
      c.change(list, n);
      // Taken before KeptBalancesHold is called, since that check walks the list itself and would
      // replace stale balances with right ones.
      const WalkedBalances kept = Walked(list);
      ExpectSameBalances(kept, WalkedAfresh(list), c.what);
      EXPECT_TRUE(list.KeptBalancesHold()) << c.what;
    }
  }
}

// The test hook's check finds a write nobody counted: the balances kept are those of before it.
TEST(RecomputeBalances, KeptBalancesHoldFailsAfterAWriteNobodyCounted) {
  TransactionList list;
  Fill(list, {Row("", "", "o", 0, 100, true), Row("", "", "p", 30, 0)});
  list.RecomputeBalances();
  EXPECT_TRUE(list.KeptBalancesHold());
  // Written without NoteRecordChanged on purpose: the kept ending balance stays 100 - 30 = 70,
  // while the records now give 100 - 31 = 69.
  list.last()->record->payment = 31;
  EXPECT_FALSE(list.KeptBalancesHold());
  EXPECT_EQ(list.endingBalance(), 69);  // the check's own walk has replaced them
  EXPECT_TRUE(list.KeptBalancesHold());
}

TEST(BalanceErrorMessage, NamesTheBalanceThatCannotBeShown) {
  // With nothing wrong the result is a null pointer, not an empty text, so it has to be tested
  // before it is used as a string.
  EXPECT_EQ(BalanceErrorMessage(BALANCES_OK), nullptr);
  EXPECT_STREQ(
      BalanceErrorMessage(OPENING_BALANCE_TOO_LARGE),
      "The opening balance will be too large to display correctly. This transaction with this amount "
      "cannot be reconciled (R).");
  EXPECT_STREQ(BalanceErrorMessage(ENDING_BALANCE_TOO_LARGE),
               "The ending balance will be too large to display correctly.");
}

TEST(SortEditedRow, OrdersRowsOfOneDateByNumberWithUnnumberedRowsLast) {
  TransactionList list;
  AddDated(list, "102", "6/1/09", 102);
  TransactionNode* edited = AddDated(list, "101", "6/1/09", 101);
  // The return value tells whether the record moved; here 101 has to pass 102.
  EXPECT_TRUE(list.SortEditedRow(edited));
  EXPECT_EQ(Order(list), "101,102");

  // The steps build on each other: each adds a row to the end of the list the step before left, so
  // their order matters.
  struct Step {
    const char* label;
    uint16_t number;
    bool moves;
    const char* order;
  };
  // A record moves up past unnumbered rows and higher numbers and stops behind an equal one. The
  // second row numbered 102 passes u2, u1 and 103 and ends up right after the first.
  const Step steps[] = {
      {"u1", 0, false, "101,102,u1"},  // an unnumbered row stays after the numbered ones
      {"103", 103, true, "101,102,103,u1"},  // a numbered row moves in front of it
      {"u2", 0, false, "101,102,103,u1,u2"},  // unnumbered rows keep their order
      {"100", 100, true, "100,101,102,103,u1,u2"},
      {"102b", 102, true, "100,101,102,102b,103,u1,u2"},  // equal numbers keep their order
  };
  for (const Step& s : steps) {
    TransactionNode* node = AddDated(list, s.label, "6/1/09", s.number);
    EXPECT_EQ(list.SortEditedRow(node), s.moves) << s.label;
    EXPECT_EQ(Order(list), s.order) << s.label;
  }
  // The row is taken from the list again because sorting moves records between nodes; a node kept
  // from an earlier step may now hold another row. The label still reads 100 after the
  // renumbering.
  list.first()->record->numValue = 101;  // renumbered to equal the row after it: it stays first
  EXPECT_FALSE(list.SortEditedRow(list.first()));
  EXPECT_EQ(Order(list), "100,101,102,102b,103,u1,u2");
  ExpectConsistent(list);
}

TEST(SortEditedRow, MovesAnEditedDateBackwardOrForwardInOneCall) {
  TransactionList list;
  AddDated(list, "jan10", "1/10/09");
  AddDated(list, "feb1", "2/1/09");
  AddDated(list, "feb2", "2/2/09", 7);
  TransactionNode* mar = AddDated(list, "edited", "3/1/09");
  AddDated(list, "apr", "4/1/09");
  AddDated(list, "nextyear", "1/1/10");
  // Built by a lambda called on the spot, so the list of nodes can be const. It records the
  // addresses in order before any sort, and later steps use it to find a row by position.
  const std::vector<TransactionNode*> nodesBefore = [&] {
    std::vector<TransactionNode*> v;
    for (TransactionNode* n = list.first(); n != nullptr; n = n->next) v.push_back(n);
    return v;
  }();

  // 1/15/09 belongs between 1/10/09 and 2/1/09, so the record moves up two places.
  SetDate(*mar->record, "1/15/09");
  EXPECT_TRUE(list.SortEditedRow(mar));
  EXPECT_EQ(Order(list), "jan10,edited,feb1,feb2,apr,nextyear");
  // Records moved; the nodes the grid holds stayed where they were.
  std::vector<TransactionNode*> nodesAfter;
  for (TransactionNode* n = list.first(); n != nullptr; n = n->next) nodesAfter.push_back(n);
  EXPECT_EQ(nodesAfter, nodesBefore);

  // The edited record now sits in the second node. The old pointer mar still names the fourth
  // node, which holds feb2 after the move.
  TransactionNode* edited = nodesBefore[1];
  // Forward this time, past the two February rows and April, but not past 1/1/10: the year counts
  // before the day of the year.
  SetDate(*edited->record, "12/31/09");
  EXPECT_TRUE(list.SortEditedRow(edited));
  EXPECT_EQ(Order(list), "jan10,feb1,feb2,apr,edited,nextyear");

  SetDate(*nodesBefore[4]->record, "1/1/99");  // 1999: before every 2009 row
  EXPECT_TRUE(list.SortEditedRow(nodesBefore[4]));
  EXPECT_EQ(Order(list), "edited,jan10,feb1,feb2,apr,nextyear");

  // The third node holds feb1 by now, which already stands between jan10 and feb2.
  EXPECT_FALSE(list.SortEditedRow(nodesBefore[2]));  // already in place
  // Null is accepted and reported as no move.
  EXPECT_FALSE(list.SortEditedRow(nullptr));
  ExpectConsistent(list);
}

TEST(SortEditedRow, AnUndatedRowStaysWhereItWasInserted) {
  TransactionList list;
  AddDated(list, "jan", "1/1/09");
  AddDated(list, "feb", "2/1/09");
  TransactionNode* undated = list.InsertEmptyBefore(list.first());
  std::strcpy(undated->record->description, "new");
  // The number alone must not move the row: without a date it is not compared with its neighbors.
  undated->record->numValue = 5;
  EXPECT_FALSE(list.SortEditedRow(undated));
  EXPECT_EQ(Order(list), "new,jan,feb");

  // No number is passed, so the 5 is reset to 0 and the date alone decides the new place.
  SetDate(*undated->record, "1/20/09");  // once dated it moves into place
  EXPECT_TRUE(list.SortEditedRow(undated));
  EXPECT_EQ(Order(list), "jan,new,feb");
}

TEST(SortEditedRow, PutsTheTopBackOnTheSameVisibleIndex) {
  TransactionList list;
  TransactionNode* reconciled = AddDated(list, "r", "1/1/09");
  reconciled->record->mark[0] = 'R';
  TransactionNode* open = AddDated(list, "o", "2/1/09");
  // The first row is reconciled and hidden in the starting view, so visible index 0 is the second
  // row.
  list.SetTopAtVisibleIndex(0);
  EXPECT_EQ(list.top(), open);

  // The new date puts this record in front of the reconciled one. The two nodes swap contents, so
  // keeping the old top node would leave the grid on a hidden row.
  SetDate(*open->record, "12/31/08");
  EXPECT_TRUE(list.SortEditedRow(open));
  EXPECT_EQ(Order(list), "o,r");
  EXPECT_EQ(list.top(), reconciled);  // the first node now holds the one unreconciled record
  EXPECT_EQ(list.topIndex(), 0);
}

TEST(SetTopAtVisibleIndex, CountsOnlyTheRowsOfTheView) {
  TransactionList list;
  // Rows 1, 4 and 5 are unreconciled, so in Current they have the indexes 0, 1 and 2.
  std::vector<TransactionNode*> n =
      Fill(list, {Row("", "", "0", 0, 0, true), Row("", "", "1", 0, 0), Row("", "", "2", 0, 0, true),
                  Row("", "", "3", 0, 0, true), Row("", "", "4", 0, 0), Row("", "", "5", 0, 0)});
  struct Case {
    RegisterView view;
    int k;
    // A position in n, counted over all rows, unlike k, which counts the rows of the view.
    int topRow;
  };
  const Case cases[] = {
      {RegisterView::All, 0, 0},     {RegisterView::All, 2, 2},
      {RegisterView::All, 5, 5},     {RegisterView::All, 9, 5},  // beyond the end: the last row, never null
      {RegisterView::Current, 0, 1}, {RegisterView::Current, 1, 4},
      {RegisterView::Current, 2, 5}, {RegisterView::Current, 7, 5},
  };
  for (const Case& c : cases) {
    list.SetView(c.view);
    list.SetTopAtVisibleIndex(c.k);
    EXPECT_EQ(list.top(), n[c.topRow]) << "view " << static_cast<int>(c.view) << " k " << c.k;
    // The index stays as asked even when it lies beyond the end: with k 9 the top is row 5 and
    // topIndex still returns 9.
    EXPECT_EQ(list.topIndex(), c.k);
  }

  list.SetView(RegisterView::Current);
  EXPECT_EQ(list.VisibleIndexOf(n[4]), 1);
  // A row outside the view has no index, and -1 says so.
  EXPECT_EQ(list.VisibleIndexOf(n[2]), -1);
  EXPECT_FALSE(list.IsVisible(n[0]));
  list.SetView(RegisterView::All);
  EXPECT_EQ(list.VisibleIndexOf(n[4]), 4);
  EXPECT_TRUE(list.IsVisible(n[0]));
}

// The row a walk from the head finds: the k-th row of the view, or the last row.
TransactionNode* WalkedTop(const TransactionList& list, int k) {
  TransactionNode* node = list.first();
  // Passes over reconciled rows in Current but stops at the last row even if that one is
  // reconciled, so a list with rows never gives null.
  auto skip = [&](TransactionNode* n) {
    while (list.view() == RegisterView::Current && n != nullptr && IsReconciled(*n->record) &&
           n->next != nullptr)
      n = n->next;
    return n;
  };
  node = skip(node);
  for (int i = 0; i < k && node != nullptr && node->next != nullptr; ++i) node = skip(node->next);
  return node;
}

// The top is found from the last top, forwards and backwards, and from the head again after
// the rows before it changed; always the row a walk from the head finds.
TEST(SetTopAtVisibleIndex, StepsFromTheLastTopToTheRowAWalkFromTheHeadFinds) {
  TransactionList list;
  std::vector<TransactionRecord> rows;
  std::vector<std::string> labels;
  // The labels are complete before the rows are built, so no later push_back can move a string
  // whose c_str is being passed to Row.
  for (int k = 0; k < 40; ++k) labels.push_back(std::to_string(k));
  // Every third row is reconciled, 14 of 40, which leaves 26 rows in Current with indexes 0 to 25.
  for (int k = 0; k < 40; ++k) rows.push_back(Row("", "", labels[k].c_str(), 0, 0, k % 3 == 0));
  std::vector<TransactionNode*> n = Fill(list, rows);
  auto expectWalked = [&](int k, const char* step) {
    list.SetTopAtVisibleIndex(k);
    EXPECT_EQ(list.top(), WalkedTop(list, k))
        << step << ", view " << static_cast<int>(list.view()) << " k " << k;
  };
  for (RegisterView view : {RegisterView::Current, RegisterView::All}) {
    list.SetView(view);
    // The order gives steps forward, none at all (9 after 9), back to the head, past the end with
    // 60, and back again from there.
    for (int k : {5, 9, 9, 3, 0, 20, 60, 12, 25, 1}) expectWalked(k, "steps");
  }
  list.SetView(RegisterView::Current);
  expectWalked(10, "start");
  // Index 10 was row 16. With that row gone from the view the ones below move up, so index 12 is
  // row 20, where it would have been row 19.
  list.top()->record->mark[0] = 'R';  // the top row itself marked out of the view
  expectWalked(12, "top marked");
  // Row 21 comes into the view right below the top, so index 14 is row 22 and no longer row 23.
  list.top()->next->record->mark[0] = '\0';  // a row below the top shown again
  expectWalked(14, "row below marked");
  // An unreconciled row above the top goes, so the indexes below it drop by one, and 13 now finds
  // the row that 14 found before.
  list.Unlink(n[2]);
  expectWalked(13, "row before unlinked");
  // The new empty row is unreconciled and therefore visible, which raises the indexes below it by
  // one again.
  list.InsertEmptyBefore(n[4]);
  expectWalked(15, "row before inserted");
  // Moves the top without naming an index. The next call must not take this row for the one at
  // index 13 or 15 and count on from there.
  list.SetTop(n[1]);
  expectWalked(16, "top set elsewhere");
  // The same index means another row in the other view, so the old top is no starting point for
  // the count.
  list.SetView(RegisterView::All);
  expectWalked(16, "view switched");
}

// While the balances have counted the rows of the view, a top near the end is stepped to from
// the view's last row; it is still the row a walk from the head finds.
TEST(SetTopAtVisibleIndex, StepsFromTheLastRowOfTheViewWhileTheRowsAreCounted) {
  TransactionList list;
  std::vector<TransactionRecord> rows;
  std::vector<std::string> labels;
  for (int k = 0; k < 40; ++k) labels.push_back(std::to_string(k));
  // Rows 36 to 39 are reconciled, so in Current the view ends at row 35, four rows before the end
  // of the list. It has 24 rows.
  for (int k = 0; k < 40; ++k) rows.push_back(Row("", "", labels[k].c_str(), 0, 0, k % 3 == 0 || k > 36));
  std::vector<TransactionNode*> n = Fill(list, rows);  // the last rows reconciled: hidden in Current
  for (RegisterView view : {RegisterView::Current, RegisterView::All}) {
    list.SetView(view);
    // Has to come before visibleCount is read, and it supplies the row count that stepping from
    // the end depends on.
    list.RecomputeBalances();
    const int last = list.visibleCount() - 1;
    // Mixes targets near the end with the head and the middle; in Current they are 23, 22, 0, 21,
    // 13 and 23.
    for (int k : {last, last - 1, 0, last - 2, last / 2 + 2, last}) {
      list.SetTopAtVisibleIndex(k);
      EXPECT_EQ(list.top(), WalkedTop(list, k)) << "view " << static_cast<int>(view) << " k " << k;
    }
    // In the first pass this hides the last row of Current, so index 22 is row 34, the new end of
    // the view. The second pass, in All, takes the mark off again.
    n[35]->record->mark[0] = n[35]->record->mark[0] == 'R' ? '\0' : 'R';  // counted, not walked yet
    // Tells the list that its count is out of date. The next call must find the top without
    // relying on the old end of the view.
    list.NoteRecordChanged();
    list.SetTopAtVisibleIndex(last - 1);
    EXPECT_EQ(list.top(), WalkedTop(list, last - 1)) << "after a change, view " << static_cast<int>(view);
  }
}

TEST(SetTopAtVisibleIndex, CurrentViewOfReconciledRowsStopsAtTheLastRow) {
  TransactionList list;
  std::vector<TransactionNode*> n = Fill(list, {Row("", "", "0", 0, 0, true), Row("", "", "1", 0, 0, true)});
  list.SetView(RegisterView::Current);
  list.SetTopAtVisibleIndex(0);
  // No row is visible, yet the top is the last row and not null; only a list without rows, as
  // below, has a null top.
  EXPECT_EQ(list.top(), n[1]);
  TransactionList empty;
  empty.SetTopAtVisibleIndex(0);
  EXPECT_EQ(empty.top(), nullptr);
}

TEST(TransactionList, ReservedRecordsAreLinkedInOrderAfterTheRowsThereAre) {
  TransactionList list;
  Add(list, Row("", "", "before", 0, 0));
  TransactionRecord* records = list.ReserveRecords(3);
  ASSERT_NE(records, nullptr);
  for (int i = 0; i < 3; ++i) {
    // Assigns the whole record first, so nothing depends on what the reserved memory held.
    records[i] = TransactionRecord{};
    std::snprintf(records[i].description, sizeof records[i].description, "r%d", i);
  }
  EXPECT_FALSE(list.LinkReservedRecords(4));  // more than was reserved: nothing linked
  EXPECT_EQ(list.ReserveRecords(3), records);  // the same place, still filled
  // Linking fewer than were reserved is allowed. Only r0 and r1 become rows; r2 was filled but
  // never appears.
  ASSERT_TRUE(list.LinkReservedRecords(2));  // a reader that filled two of them
  Add(list, Row("", "", "after", 0, 0));
  EXPECT_EQ(Order(list), "before,r0,r1,after");
  ExpectConsistent(list);
  EXPECT_EQ(list.top(), list.first());

  // Removes r0, which lived in the reserved block. The empty row appended below may take its place
  // and must not show its text.
  list.Unlink(list.first()->next);  // a linked row is freed like any other
  EXPECT_EQ(Order(list), "before,r1,after");
  EXPECT_EQ(list.AppendEmpty()->record->description[0], '\0');
  ExpectConsistent(list);

  // Taking a row in between ends the reservation: its place may be the new row's.
  ASSERT_NE(list.ReserveRecords(2), nullptr);
  list.AppendEmpty();
  EXPECT_FALSE(list.LinkReservedRecords(1));
  // Three rows were left after the unlinking and two empty ones were added, so 5 shows that the
  // refused call linked nothing.
  EXPECT_EQ(list.Count(), 5u);
}

TEST(TransactionList, AClearedListReadsTheNextAccountIntoTheSameMemory) {
  TransactionList list;
  TransactionRecord* first = list.ReserveRecords(5000);
  ASSERT_NE(first, nullptr);
  // Fills the block with zeros in place, as a reader would fill it from a file, before any record
  // becomes a row.
  std::memset(first, 0, 5000 * sizeof(TransactionRecord));
  ASSERT_TRUE(list.LinkReservedRecords(5000));
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  // Getting the same address shows that Clear keeps the memory for the next account.
  EXPECT_EQ(list.ReserveRecords(5000), first);
  ASSERT_TRUE(list.LinkReservedRecords(5000));
  // The first node points straight into the reserved block: linking does not copy the records.
  EXPECT_EQ(list.first()->record, first);
  EXPECT_EQ(list.Count(), 5000u);
  ExpectConsistent(list);
}
