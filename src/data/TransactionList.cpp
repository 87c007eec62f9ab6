// The register list: rows and nodes come from chunked pools (stable addresses, neighbouring
// rows close together in memory), the sort of an edited row and the rows of a view.
#include "data/TransactionList.h"

#include <cstring>
#include <utility>

#include "data/ChunkPool.h"

namespace {

void SwapRecords(TransactionNode* a, TransactionNode* b) {
  std::swap(a->record, b->record);
  std::swap(a->serial, b->serial);
}

}  // namespace

bool RecordSortsBefore(const TransactionRecord& n, const TransactionRecord& p) {
  if (n.year != p.year) return n.year < p.year;
  if (n.dayOfYear != p.dayOfYear) return n.dayOfYear < p.dayOfYear;
  if (n.numValue == 0) return false;
  return p.numValue == 0 || n.numValue < p.numValue;
}

struct TransactionList::Pools {
  ChunkPool<TransactionNode> nodes;
  ChunkPool<TransactionRecord> records;
};

TransactionList::TransactionList() : m_Pools(new Pools) {}

TransactionList::~TransactionList() { delete m_Pools; }

TransactionNode* TransactionList::NewNode() {
  m_Reserved = 0;  // a row taken now may take the reserved place
  TransactionNode* node = m_Pools->nodes.Take();
  if (node == nullptr) return nullptr;
  TransactionRecord* record = m_Pools->records.Take();
  if (record == nullptr) {
    m_Pools->nodes.Give(node);
    return nullptr;
  }
  std::memset(record, 0, sizeof *record);
  node->record = record;
  node->serial = ++m_LastSerial;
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
  ForgetAnchor();
  NoteRecordChanged();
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
  NoteRecordChanged();
  return node;
}

TransactionRecord* TransactionList::ReserveRecords(std::size_t count) {
  m_Reserved = 0;
  m_ReservedRecords = count > 0 ? m_Pools->records.Reserve(count) : nullptr;
  if (m_ReservedRecords != nullptr) m_Reserved = count;
  return m_ReservedRecords;
}

bool TransactionList::LinkReservedRecords(std::size_t count) {
  if (count > m_Reserved) return false;
  TransactionRecord* const records = m_ReservedRecords;
  m_Reserved = 0;
  m_ReservedRecords = nullptr;
  if (count == 0) return true;
  ForgetAnchor();
  NoteRecordChanged();
  TransactionNode* nodes = m_Pools->nodes.Reserve(count);
  if (nodes == nullptr) return false;
  m_Pools->records.Commit(count);
  m_Pools->nodes.Commit(count);
  for (std::size_t i = 0; i < count; ++i) {
    TransactionNode& node = nodes[i];
    node.record = records + i;
    node.serial = ++m_LastSerial;
    node.balance = 0;
    node.prev = i > 0 ? &nodes[i - 1] : m_Last;
    node.next = i + 1 < count ? &nodes[i + 1] : nullptr;
  }
  if (m_Last != nullptr) {
    m_Last->next = nodes;
  } else {
    m_First = nodes;
    m_Top = nodes;
  }
  m_Last = nodes + (count - 1);
  m_Count += count;
  return true;
}

TransactionNode* TransactionList::InsertEmptyBefore(TransactionNode* before) {
  if (before == nullptr) return AppendEmpty();
  TransactionNode* node = NewNode();
  if (node == nullptr) return nullptr;
  ForgetAnchor();
  NoteRecordChanged();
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
  ForgetAnchor();
  NoteRecordChanged();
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
  m_Pools->nodes.Reset();
  m_Pools->records.Reset();
  m_Reserved = 0;
  m_First = nullptr;
  m_Last = nullptr;
  m_Top = nullptr;
  m_TopIndex = 0;
  ForgetAnchor();
  NoteRecordChanged();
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

namespace {
// Reconciled rows are skipped in the Current view, but never past the last node: the top is
// never null while the list has rows.
TransactionNode* SkipHidden(TransactionNode* n, RegisterView view) {
  if (view == RegisterView::All) return n;
  while (n != nullptr && IsReconciled(*n->record) && n->next != nullptr) n = n->next;
  return n;
}
}  // namespace

// From the row at view index fromIndex (the first shown row when from is null) to the row at
// index k, forwards or backwards; fromIndex is then the index of the row returned.
TransactionNode* TransactionList::StepToVisibleIndex(int k, TransactionNode* from, int fromIndex) {
  TransactionNode* node = from != nullptr ? from : SkipHidden(m_First, m_View);
  int index = from != nullptr ? fromIndex : 0;
  for (; index > k && node != nullptr && node->prev != nullptr; --index) {
    node = node->prev;
    while (!IsVisible(node) && node->prev != nullptr) node = node->prev;
  }
  for (; index < k && node != nullptr && node->next != nullptr; ++index)
    node = SkipHidden(node->next, m_View);
  m_Anchor = IsVisible(node) ? node : nullptr;
  m_AnchorIndex = index;
  return node;
}

namespace {
int Distance(int a, int b) { return a > b ? a - b : b - a; }
}  // namespace

// The top is stepped to from the nearest of three rows: the first shown, the last top found while
// it still stands, and the last shown while the last walk of the balances counted the rows.
void TransactionList::SetTopAtVisibleIndex(int k) {
  m_TopIndex = k;
  if (k < 0) k = 0;
  const bool anchored = m_Anchor != nullptr && m_Anchor == m_Top && IsVisible(m_Anchor);
  TransactionNode* from = nullptr;
  int fromIndex = 0;
  if (anchored && Distance(k, m_AnchorIndex) < k) {
    from = m_Anchor;
    fromIndex = m_AnchorIndex;
  }
  const int lastIndex = m_VisibleCount - 1;
  if (m_BalancedChanges == m_Changes && k <= lastIndex && Distance(k, lastIndex) < Distance(k, fromIndex)) {
    TransactionNode* last = m_Last;
    while (last != nullptr && !IsVisible(last)) last = last->prev;
    if (last != nullptr) {
      from = last;
      fromIndex = lastIndex;
    }
  }
  m_Top = StepToVisibleIndex(k, from, fromIndex);
}

bool TransactionList::SortEditedRow(TransactionNode* node) {
  if (node == nullptr || node->record->dateKey[0] == '\0') return false;
  bool moved = false;
  while (node->prev != nullptr && RecordSortsBefore(*node->record, *node->prev->record)) {
    SwapRecords(node, node->prev);
    node = node->prev;
    moved = true;
  }
  while (node->next != nullptr && RecordSortsBefore(*node->next->record, *node->record)) {
    SwapRecords(node, node->next);
    node = node->next;
    moved = true;
  }
  if (moved) {
    ForgetAnchor();
    NoteRecordChanged();
    SetTopAtVisibleIndex(m_TopIndex);
  }
  return moved;
}

bool IsRowToTypeIn(const TransactionList& list, const TransactionNode* node) {
  return node != nullptr && node == list.last() && IsBlankRecord(*node->record);
}
