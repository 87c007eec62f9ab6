// The register list: rows and nodes come from chunked pools (stable addresses, neighbouring
// rows close together in memory), running balances, the sort of an edited row and the views.
#include "data/TransactionList.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__GNUC__)
#define UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#else
#define UNLIKELY(condition) (condition)
#endif

namespace {

constexpr std::size_t CHUNK_ROWS = 1024;

// Fixed-size objects handed out from chunks that never move; freed objects are reused first.
template <typename T>
class ChunkPool {
 public:
  T* Take() {
    if (!m_Free.empty()) {
      T* object = m_Free.back();
      m_Free.pop_back();
      return object;
    }
    if (m_Chunks.empty() || m_UsedInLastChunk == CHUNK_ROWS) {
      std::unique_ptr<T[]> chunk(new (std::nothrow) T[CHUNK_ROWS]);
      if (!chunk) return nullptr;
      if (!Reserve()) return nullptr;
      m_Chunks.push_back(std::move(chunk));
      m_UsedInLastChunk = 0;
    }
    return &m_Chunks.back()[m_UsedInLastChunk++];
  }

  // False when memory is exhausted; Give then never needs to allocate.
  bool Reserve() {
    try {
      m_Free.reserve((m_Chunks.size() + 1) * CHUNK_ROWS);
      m_Chunks.reserve(m_Chunks.size() + 1);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  void Give(T* object) { m_Free.push_back(object); }

  void Release() {
    m_Chunks.clear();
    m_Free.clear();
    m_UsedInLastChunk = 0;
  }

 private:
  std::vector<std::unique_ptr<T[]>> m_Chunks;
  std::vector<T*> m_Free;
  std::size_t m_UsedInLastChunk = 0;
};

// Whether the record of n belongs before the record of p (n follows p in the list).
bool BelongsBefore(const TransactionRecord& n, const TransactionRecord& p) {
  if (n.year != p.year) return n.year < p.year;
  if (n.dayOfYear != p.dayOfYear) return n.dayOfYear < p.dayOfYear;
  if (n.numValue == 0) return false;
  return p.numValue == 0 || n.numValue < p.numValue;
}

void SwapRecords(TransactionNode* a, TransactionNode* b) { std::swap(a->record, b->record); }

}  // namespace

struct TransactionList::Pools {
  ChunkPool<TransactionNode> nodes;
  ChunkPool<TransactionRecord> records;
};

const char* BalanceErrorMessage(int result) {
  switch (result) {
    case OPENING_BALANCE_TOO_LARGE: return OPENING_BALANCE_TOO_LARGE_MESSAGE;
    case ENDING_BALANCE_TOO_LARGE: return ENDING_BALANCE_TOO_LARGE_MESSAGE;
    default: return nullptr;
  }
}

TransactionList::TransactionList() : m_Pools(new Pools) {}

TransactionList::~TransactionList() { delete m_Pools; }

TransactionNode* TransactionList::NewNode() {
  TransactionNode* node = m_Pools->nodes.Take();
  if (node == nullptr) return nullptr;
  TransactionRecord* record = m_Pools->records.Take();
  if (record == nullptr) {
    m_Pools->nodes.Give(node);
    return nullptr;
  }
  std::memset(record, 0, sizeof *record);
  node->record = record;
  node->balance = 0;
  node->next = nullptr;
  node->prev = nullptr;
  return node;
}

void TransactionList::FreeNode(TransactionNode* node) {
  m_Pools->records.Give(node->record);
  m_Pools->nodes.Give(node);
}

TransactionNode* TransactionList::AppendEmpty() {
  TransactionNode* node = NewNode();
  if (node == nullptr) return nullptr;
  node->prev = m_Last;
  if (m_Last != nullptr) {
    m_Last->next = node;
  } else {
    m_First = node;
    m_Top = node;
  }
  m_Last = node;
  ++m_Count;
  return node;
}

TransactionNode* TransactionList::AppendRecord(const TransactionRecord& record) {
  TransactionNode* node = AppendEmpty();
  if (node != nullptr) std::memcpy(node->record, &record, sizeof record);
  return node;
}

TransactionNode* TransactionList::InsertEmptyBefore(TransactionNode* before) {
  if (before == nullptr) return AppendEmpty();
  TransactionNode* node = NewNode();
  if (node == nullptr) return nullptr;
  node->next = before;
  node->prev = before->prev;
  if (before->prev != nullptr) {
    before->prev->next = node;
  } else {
    m_First = node;
  }
  before->prev = node;
  ++m_Count;
  return node;
}

void TransactionList::Unlink(TransactionNode* node) {
  if (node == nullptr) return;
  if (node->prev != nullptr) node->prev->next = node->next;
  else m_First = node->next;
  if (node->next != nullptr) node->next->prev = node->prev;
  else m_Last = node->prev;
  // The grid must never be left pointing at a freed row.
  if (m_Top == node) m_Top = node->next != nullptr ? node->next : node->prev;
  --m_Count;
  FreeNode(node);
}

void TransactionList::Clear() {
  m_Pools->nodes.Release();
  m_Pools->records.Release();
  m_First = nullptr;
  m_Last = nullptr;
  m_Top = nullptr;
  m_TopIndex = 0;
  m_OpeningBalance = 0;
  m_EndingBalance = 0;
  m_VisibleCount = 0;
  m_Count = 0;
}

bool TransactionList::IsVisible(const TransactionNode* node) const {
  return node != nullptr && (m_View == RegisterView::All || !IsReconciled(*node->record));
}

int TransactionList::VisibleIndexOf(const TransactionNode* node) const {
  if (!IsVisible(node)) return -1;
  int index = 0;
  for (const TransactionNode* n = m_First; n != nullptr; n = n->next) {
    if (n == node) return index;
    if (IsVisible(n)) ++index;
  }
  return -1;
}

void TransactionList::SetTopAtVisibleIndex(int k) {
  m_TopIndex = k;
  TransactionNode* node = m_First;
  if (m_View == RegisterView::All) {
    for (int i = 0; i < k && node != nullptr && node->next != nullptr; ++i) node = node->next;
    m_Top = node;
    return;
  }
  // Reconciled rows are skipped, but never past the last node: the top is never null while
  // the list has rows.
  auto skipReconciled = [](TransactionNode* n) {
    while (n != nullptr && IsReconciled(*n->record) && n->next != nullptr) n = n->next;
    return n;
  };
  node = skipReconciled(node);
  for (int i = 0; i < k && node != nullptr && node->next != nullptr; ++i) node = skipReconciled(node->next);
  m_Top = node;
}

bool TransactionList::SortEditedRow(TransactionNode* node) {
  if (node == nullptr || node->record->dateKey[0] == '\0') return false;
  bool moved = false;
  while (node->prev != nullptr && BelongsBefore(*node->record, *node->prev->record)) {
    SwapRecords(node, node->prev);
    node = node->prev;
    moved = true;
  }
  while (node->next != nullptr && BelongsBefore(*node->next->record, *node->record)) {
    SwapRecords(node, node->next);
    node = node->next;
    moved = true;
  }
  if (moved) SetTopAtVisibleIndex(m_TopIndex);
  return moved;
}

// On 32-bit x86 the compiler's default x87 arithmetic keeps sums in 80 bits, so a running
// balance would not be its double value when it is tested: 9999999.98 + 0.01 would exceed
// 9999999.99. The balance code uses SSE2 there, whose arithmetic is exactly double.
#if defined(__GNUC__) && !defined(__clang__) && defined(__i386__)
#define BALANCE_ARITHMETIC_IN_SSE2 1
#pragma GCC push_options
#pragma GCC target("sse2,fpmath=sse")
#endif

namespace {

// One row's step: its amount added to the balance it continues from, near-zero set to 0.
// |balance| < tolerance is the same test as -tolerance < balance < tolerance (a NaN fails
// both); written as a rarely taken branch it keeps the snap off the chain of additions.
Amount NextBalance(Amount from, const TransactionRecord& record) {
  Amount balance = (record.deposit - record.payment) + from;
  if (UNLIKELY(std::fabs(balance) < BALANCE_TOLERANCE)) balance = 0.0;
  return balance;
}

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

#if defined(BALANCE_ARITHMETIC_IN_SSE2)
#pragma GCC pop_options
#endif
