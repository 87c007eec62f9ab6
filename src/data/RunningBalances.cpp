// Running balances of the register: the opening balance of the reconciled rows, the balance
// of every row of the view, the ending balance, and the display limit they are checked against.
#include "data/TransactionList.h"

#include <cmath>

#if defined(__GNUC__)
#define UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#else
#define UNLIKELY(condition) (condition)
#endif

const char* BalanceErrorMessage(int result) {
  switch (result) {
    case OPENING_BALANCE_TOO_LARGE: return OPENING_BALANCE_TOO_LARGE_MESSAGE;
    case ENDING_BALANCE_TOO_LARGE: return ENDING_BALANCE_TOO_LARGE_MESSAGE;
    default: return nullptr;
  }
}

// |balance| < tolerance is the same test as -tolerance < balance < tolerance (a NaN fails
// both); written as a rarely taken branch it keeps the snap off the chain of additions.
Amount NextRunningBalance(Amount from, const TransactionRecord& record) {
  Amount balance = (record.deposit - record.payment) + from;
  if (UNLIKELY(std::fabs(balance) < BALANCE_TOLERANCE)) balance = 0.0;
  return balance;
}

namespace {

Amount NextBalance(Amount from, const TransactionRecord& record) { return NextRunningBalance(from, record); }

bool CannotDisplay(Amount balance) { return balance > DISPLAY_LIMIT || balance < -DISPLAY_LIMIT; }

}  // namespace

// The All view walks the list once: the reconciled rows' running total (the opening balance)
// and the running balance of every row are two independent sums. The Current view needs the
// opening balance before its walk over the unreconciled rows can start, so it walks twice.
int TransactionList::RecomputeBalances() {
  return m_View == RegisterView::All ? RecomputeAllView() : RecomputeCurrentView();
}

int TransactionList::RecomputeAllView() {
  Amount opening = 0;
  Amount running = 0;
  bool openingTooLarge = false;
  bool tooLarge = false;
  int visible = 0;
  for (TransactionNode* n = m_First; n != nullptr; n = n->next) {
    const TransactionRecord& record = *n->record;
    if (IsReconciled(record)) {
      opening = NextBalance(opening, record);
      openingTooLarge = openingTooLarge || CannotDisplay(opening);
    }
    running = NextBalance(running, record);
    n->balance = running;
    ++visible;
    tooLarge = tooLarge || CannotDisplay(running);
  }
  m_OpeningBalance = opening;
  m_EndingBalance = running;
  m_VisibleCount = visible;
  if (tooLarge) return ENDING_BALANCE_TOO_LARGE;
  return openingTooLarge ? OPENING_BALANCE_TOO_LARGE : BALANCES_OK;
}

int TransactionList::RecomputeCurrentView() {
  Amount running = 0;
  bool openingTooLarge = false;
  for (TransactionNode* n = m_First; n != nullptr; n = n->next) {
    if (!IsReconciled(*n->record)) continue;
    running = NextBalance(running, *n->record);
    n->balance = running;
    openingTooLarge = openingTooLarge || CannotDisplay(running);
  }
  m_OpeningBalance = running;

  bool tooLarge = false;
  int visible = 0;
  for (TransactionNode* n = m_First; n != nullptr; n = n->next) {
    if (IsReconciled(*n->record)) continue;
    running = NextBalance(running, *n->record);
    n->balance = running;
    ++visible;
    tooLarge = tooLarge || CannotDisplay(running);
  }
  m_EndingBalance = running;
  m_VisibleCount = visible;
  if (tooLarge) return ENDING_BALANCE_TOO_LARGE;
  return openingTooLarge ? OPENING_BALANCE_TOO_LARGE : BALANCES_OK;
}
