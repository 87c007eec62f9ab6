// Running balances of the register: the opening balance of the reconciled rows, the balance
// of every row of the view, the ending balance, and the display limit they are checked against.
#include "data/TransactionList.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// A test hook: with TARVELLAN_TEST_CHECK_BALANCES in the environment a RecomputeBalances that
// answers from its last walk walks again and stops the program when the two differ, which is a
// change nobody counted. Without it (always, for users) the check is one test of a flag.
constexpr char CHECK_VARIABLE[] = "TARVELLAN_TEST_CHECK_BALANCES";

bool CheckingKeptBalances() {
  static const bool checking = std::getenv(CHECK_VARIABLE) != nullptr;
  return checking;
}

std::uint64_t BitsOf(Amount amount) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &amount, sizeof bits);
  return bits;
}

bool SameBits(Amount a, Amount b) { return BitsOf(a) == BitsOf(b); }

}  // namespace

// The All view walks the list once: the reconciled rows' running total (the opening balance)
// and the running balance of every row are two independent sums. The Current view needs the
// opening balance before its walk over the unreconciled rows can start, so it walks twice.
// Nothing is walked while the list counts no change since the last walk.
int TransactionList::RecomputeBalances() {
  if (m_BalancedChanges == m_Changes) {
    if (CheckingKeptBalances() && !KeptBalancesHold()) {
      std::fputs("RecomputeBalances: the kept balances differ from a new walk\n", stderr);
      std::abort();
    }
    return m_BalanceResult;
  }
  m_BalanceResult = m_View == RegisterView::All ? RecomputeAllView() : RecomputeCurrentView();
  m_BalancedChanges = m_Changes;
  return m_BalanceResult;
}

bool TransactionList::KeptBalancesHold() {
  std::vector<Amount> kept;
  for (const TransactionNode* n = m_First; n != nullptr; n = n->next) kept.push_back(n->balance);
  const Amount opening = m_OpeningBalance;
  const Amount ending = m_EndingBalance;
  const int visible = m_VisibleCount;
  const int keptResult = m_BalanceResult;
  m_BalanceResult = m_View == RegisterView::All ? RecomputeAllView() : RecomputeCurrentView();
  m_BalancedChanges = m_Changes;
  bool same = keptResult == m_BalanceResult && visible == m_VisibleCount &&
              SameBits(opening, m_OpeningBalance) && SameBits(ending, m_EndingBalance);
  std::size_t index = 0;
  for (const TransactionNode* n = m_First; n != nullptr; n = n->next, ++index) {
    same = same && index < kept.size() && SameBits(kept[index], n->balance);
  }
  return same && index == kept.size();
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
