// The register of the open account: a doubly linked list of rows in date and number order,
// each with its running balance, the opening and ending balances and the view filter.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/TransactionRecord.h"
#include "values/Amount.h"

struct TransactionNode {
  TransactionRecord* record;  // owned by the list; swapped between nodes by SortEditedRow
  // Which row the record holds: new each time the list takes a record (a deleted row's record is
  // taken again for a later row), swapped with it.
  std::uint32_t serial;
  Amount balance;  // running balance, valid after the last RecomputeBalances
  TransactionNode* next;
  TransactionNode* prev;
};

enum class RegisterView { All = 0, Current = 1 };

constexpr Amount BALANCE_TOLERANCE = 0.001;  // running balances within it are set to exactly 0

// One row's step of a running balance: its deposit less its payment added to the balance it
// continues from, a result within BALANCE_TOLERANCE of 0 set to exactly 0.
Amount NextRunningBalance(Amount from, const TransactionRecord& record);

// The order of the list: whether row n belongs before row p by date, then by number, numbered
// rows before unnumbered ones on the same date. Rows that compare equal keep their order.
bool RecordSortsBefore(const TransactionRecord& n, const TransactionRecord& p);

class TransactionList;

// The blank last row the register holds for the user to type in when its view shows no other
// (every row reconciled, or none yet). It is not one of the account's transactions: exports
// and prints leave it out.
bool IsRowToTypeIn(const TransactionList& list, const TransactionNode* node);

// Results of RecomputeBalances.
constexpr int BALANCES_OK = 0;
constexpr int OPENING_BALANCE_TOO_LARGE = 1;
constexpr int ENDING_BALANCE_TOO_LARGE = 2;

// What the callers of RecomputeBalances show for a non-zero result (information icon).
constexpr const char* BALANCE_ERROR_TITLE = "Data Entry Error";
constexpr const char* OPENING_BALANCE_TOO_LARGE_MESSAGE =
    "The opening balance will be too large to display correctly. "
    "This transaction with this amount cannot be reconciled (R).";
constexpr const char* ENDING_BALANCE_TOO_LARGE_MESSAGE =
    "The ending balance will be too large to display correctly.";
// The message for a result of RecomputeBalances, nullptr for BALANCES_OK.
const char* BalanceErrorMessage(int result);

class TransactionList {
 public:
  TransactionList();
  ~TransactionList();
  TransactionList(const TransactionList&) = delete;
  TransactionList& operator=(const TransactionList&) = delete;

  // A zero-filled row with balance 0 after last; in an empty list it is also first and top.
  TransactionNode* AppendEmpty();
  // AppendEmpty with the 128 bytes of record copied into the new row (reading a file).
  TransactionNode* AppendRecord(const TransactionRecord& record);
  // A zero-filled row immediately before node (which must be in the list).
  TransactionNode* InsertEmptyBefore(TransactionNode* node);
  // Takes node out and frees it with its record. When node was top, top moves to its next
  // row (or the previous one at the end). A null node is ignored.
  void Unlink(TransactionNode* node);
  // Room for count records side by side, for a reader to fill in one go before
  // LinkReservedRecords; nullptr when memory runs out. A row taken in between ends it.
  TransactionRecord* ReserveRecords(std::size_t count);
  // Appends the first count records of the reservation as rows, in order. False, with nothing
  // appended, when memory for their rows runs out or count is more than was reserved.
  bool LinkReservedRecords(std::size_t count);
  // Takes out every row; the list is empty, topIndex and the counts are 0. The view is kept, and
  // so is the rows' memory, for the next account.
  void Clear();

  // topIndex = k and top = the k-th row (from 0) of the current view.
  void SetTopAtVisibleIndex(int k);
  // Moves the record of an edited row to its sorted place by swapping record pointers with its
  // neighbours; nodes stay in place. Returns whether it moved. Null or undated rows stay.
  bool SortEditedRow(TransactionNode* node);
  // Running balances, openingBalance, endingBalance and visibleCount for the current view;
  // returns BALANCES_OK, OPENING_BALANCE_TOO_LARGE or ENDING_BALANCE_TOO_LARGE. While no change
  // has been counted since its last walk it walks nothing and returns that walk's result.
  int RecomputeBalances();
  // Counts a change the list cannot see: a write into a listed record. Whoever writes into one
  // calls it after the write, and before the next RecomputeBalances. The list counts its own
  // changes (rows added, removed or sorted, the view). A change of a mark, payment or deposit
  // not counted leaves the old balances shown: a wrong result.
  void NoteRecordChanged() { ++m_Changes; }
  // Grows with every change counted: two equal counts mean the same rows, records, order, view
  // and balances.
  std::uint64_t changeCount() const { return m_Changes; }
  // For tests: walks anew and tells whether the balances, counts and result kept from the last
  // walk are those of the new walk (which replaces them).
  bool KeptBalancesHold();
  // Stores the view; the caller recomputes, sets the top row and refreshes the grid.
  void SetView(RegisterView view) {
    if (view != m_View) NoteRecordChanged();
    m_View = view;
    ForgetAnchor();
  }

  TransactionNode* first() const { return m_First; }
  TransactionNode* last() const { return m_Last; }
  TransactionNode* top() const { return m_Top; }
  int topIndex() const { return m_TopIndex; }
  RegisterView view() const { return m_View; }
  Amount openingBalance() const { return m_OpeningBalance; }
  Amount endingBalance() const { return m_EndingBalance; }
  int visibleCount() const { return m_VisibleCount; }
  std::size_t Count() const { return m_Count; }
  bool IsEmpty() const { return m_First == nullptr; }

  // Whether a row is shown in the current view (Current: unreconciled rows only).
  bool IsVisible(const TransactionNode* node) const;
  // Position of node among the rows of the current view, -1 when it is not shown.
  int VisibleIndexOf(const TransactionNode* node) const;

  void SetTop(TransactionNode* node) {
    if (node != m_Top) ForgetAnchor();
    m_Top = node;
  }
  void SetTopIndex(int k) { m_TopIndex = k; }
  void SetVisibleCount(int n) {
    m_VisibleCount = n;
    NoteRecordChanged();  // the count no longer is the last walk's
  }

 private:
  struct Pools;
  TransactionNode* NewNode();
  void FreeNode(TransactionNode* node);
  int RecomputeAllView();
  int RecomputeCurrentView();
  // SetTopAtVisibleIndex steps from the top it found last, not from the head of the list, while
  // that top and every row before it are as they were: no row was added, removed or sorted and
  // the view is the same. Marks change only in the rows the grid shows, from the top on, so
  // they move no row before the top; a top that was itself marked out of the view is walked to
  // from the head again.
  void ForgetAnchor() { m_Anchor = nullptr; }
  TransactionNode* StepToVisibleIndex(int k, TransactionNode* from, int fromIndex);

  TransactionNode* m_First = nullptr;
  TransactionNode* m_Last = nullptr;
  TransactionNode* m_Top = nullptr;
  int m_TopIndex = 0;
  TransactionNode* m_Anchor = nullptr;  // the last top found by SetTopAtVisibleIndex
  int m_AnchorIndex = 0;  // its index in the view
  RegisterView m_View = RegisterView::Current;
  Amount m_OpeningBalance = 0;
  Amount m_EndingBalance = 0;
  int m_VisibleCount = 0;
  std::size_t m_Count = 0;
  std::uint32_t m_LastSerial = 0;  // the serial the last record taken was given
  std::uint64_t m_Changes = 1;  // the changes counted
  std::uint64_t m_BalancedChanges = 0;  // m_Changes at the last walk of RecomputeBalances
  int m_BalanceResult = BALANCES_OK;  // that walk's result
  TransactionRecord* m_ReservedRecords = nullptr;  // the last ReserveRecords, until linked
  std::size_t m_Reserved = 0;  // how many records it holds; 0: none
  Pools* m_Pools;
};
