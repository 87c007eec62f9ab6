// Apply and undo of an import through the register's own operations: InsertEmptyBefore at the
// sorted place, SortEditedRow after a Num changes, Unlink, and a recompute at the end.
#include "import/ImportApply.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The node that holds each of the rows asked about now. A sort moves records only among the rows
// of one date (a Num fill changes no date), so after one the rows of that date are looked at
// again; a record no longer where the index says (a list out of order) sends it over the whole
// list. Only the rows asked about are indexed: one walk of a long register with a lookup in a
// small set costs far less than a map of all its rows.
class NodeIndex {
 public:
  NodeIndex(const TransactionList& list, std::vector<const TransactionRecord*> wanted)
      : m_List(list), m_Wanted(wanted.begin(), wanted.end()) {
    Build();
  }

  // Null for a record that is not in the list (deleted since) or was not asked about.
  TransactionNode* Find(const TransactionRecord* record) {
    TransactionNode* node = Lookup(record);
    if (node == nullptr || node->record == record) return node;
    Build();
    return Lookup(record);
  }

  // The row the record held when serial was read; null when it was deleted since, though its
  // record may hold a later row.
  TransactionNode* Find(const TransactionRecord* record, std::uint32_t serial) {
    TransactionNode* node = Find(record);
    return node != nullptr && node->serial == serial ? node : nullptr;
  }

  void Forget(const TransactionRecord* record) { m_Nodes.erase(record); }

  // After a sort of node: the rows of its date, which are the only ones it can have moved.
  void SeeSortedAround(TransactionNode* node) {
    const TransactionRecord& moved = *node->record;
    const auto sameDate = [&](const TransactionNode* n) {
      return n->record->year == moved.year && n->record->dayOfYear == moved.dayOfYear;
    };
    TransactionNode* first = node;
    while (first->prev != nullptr && sameDate(first->prev)) first = first->prev;
    for (TransactionNode* n = first; n != nullptr && (n == first || sameDate(n)); n = n->next) Note(n);
  }

 private:
  TransactionNode* Lookup(const TransactionRecord* record) const {
    const auto found = m_Nodes.find(record);
    return found != m_Nodes.end() ? found->second : nullptr;
  }

  void Note(TransactionNode* node) {
    if (m_Wanted.count(node->record) != 0) m_Nodes[node->record] = node;
  }

  void Build() {
    m_Nodes.clear();
    if (m_Wanted.empty()) return;
    m_Nodes.reserve(m_Wanted.size());
    for (TransactionNode* n = m_List.first(); n != nullptr; n = n->next) Note(n);
  }

  const TransactionList& m_List;
  const std::unordered_set<const TransactionRecord*> m_Wanted;
  std::unordered_map<const TransactionRecord*, TransactionNode*> m_Nodes;
};

std::vector<const TransactionRecord*> RecordsOf(const ImportUndo& undo) {
  std::vector<const TransactionRecord*> records;
  records.reserve(undo.added.size() + undo.fills.size());
  for (const AddedRow& added : undo.added) records.push_back(added.record);
  for (const NumFill& fill : undo.fills) records.push_back(fill.record);
  return records;
}

// The ticked rows in the order the register keeps, rows of equal place in the file's order.
std::vector<const TransactionRecord*> RowsToAdd(const ImportPlan& plan) {
  std::vector<const TransactionRecord*> rows;
  for (const PlannedRow& row : plan.rows) {
    if (IsAdded(row)) rows.push_back(&row.mapped.record);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TransactionRecord* a, const TransactionRecord* b) {
    return RecordSortsBefore(*a, *b);
  });
  return rows;
}

// The first row from cursor on that the new row sorts before: undated rows are passed over, and
// the blank row at the end that the user types in stays the last.
TransactionNode* PlaceFor(const TransactionList& list, TransactionNode* cursor,
                          const TransactionRecord& row) {
  while (cursor != nullptr && !IsRowToTypeIn(list, cursor) &&
         (cursor->record->dateKey[0] == '\0' || !RecordSortsBefore(row, *cursor->record))) {
    cursor = cursor->next;
  }
  return cursor;
}

// The rows in sorted order, the places found in one walk; false, with every row taken out
// again, when memory runs out.
bool InsertRows(const std::vector<const TransactionRecord*>& rows, TransactionList& list, ImportUndo& undo) {
  std::vector<TransactionNode*> inserted;
  inserted.reserve(rows.size());
  TransactionNode* cursor = list.first();
  for (const TransactionRecord* row : rows) {
    cursor = PlaceFor(list, cursor, *row);
    TransactionNode* node = cursor != nullptr ? list.InsertEmptyBefore(cursor) : list.AppendEmpty();
    if (node == nullptr) {
      for (TransactionNode* n : inserted) list.Unlink(n);
      undo.added.clear();
      return false;
    }
    *node->record = *row;
    list.NoteRecordChanged();
    inserted.push_back(node);
    undo.added.push_back({node->record, node->serial, *row});
  }
  return true;
}

using NumField = char[sizeof(TransactionRecord::numText)];

// The whole field, the bytes after its terminator too, so that an undo gives the row back the
// bytes it had.
void SetNum(TransactionNode* node, const NumField& text, std::uint16_t value, TransactionList& list,
            NodeIndex& index) {
  std::memcpy(node->record->numText, text, sizeof text);
  node->record->numValue = value;
  list.NoteRecordChanged();
  if (list.SortEditedRow(node)) index.SeeSortedAround(node);
}

void FillNums(const ImportPlan& plan, TransactionList& list, ImportUndo& undo) {
  std::vector<const TransactionRecord*> matched;
  for (const PlannedRow& row : plan.rows)
    if (FillsNum(row)) matched.push_back(row.match);
  if (matched.empty()) return;
  NodeIndex index(list, std::move(matched));
  for (const PlannedRow& row : plan.rows) {
    if (!FillsNum(row)) continue;
    TransactionNode* node = index.Find(row.match);
    if (node == nullptr || node->record->numText[0] != '\0') continue;
    NumFill fill;
    fill.record = row.match;
    fill.serial = node->serial;
    std::memcpy(fill.oldNumText, node->record->numText, sizeof fill.oldNumText);
    fill.oldNumValue = node->record->numValue;
    std::memcpy(fill.newNumText, row.mapped.record.numText, sizeof fill.newNumText);
    fill.newNumValue = row.mapped.record.numValue;
    undo.fills.push_back(fill);
    SetNum(node, fill.newNumText, fill.newNumValue, list, index);
  }
}

bool SameText(const char* a, const char* b, std::size_t size) { return strncmp(a, b, size) == 0; }

std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

bool SameBits(double a, double b) { return BitsOf(a) == BitsOf(b); }

bool StillFilled(const TransactionRecord& record, const NumFill& fill) {
  return SameText(record.numText, fill.newNumText, sizeof record.numText) &&
         record.numValue == fill.newNumValue;
}

}  // namespace

bool SameRow(const TransactionRecord& a, const TransactionRecord& b) {
  return a.mark[0] == b.mark[0] && SameText(a.dateKey, b.dateKey, sizeof a.dateKey) && a.year == b.year &&
         a.dayOfYear == b.dayOfYear && SameText(a.numText, b.numText, sizeof a.numText) &&
         a.numValue == b.numValue && SameText(a.description, b.description, sizeof a.description) &&
         SameBits(a.payment, b.payment) && SameBits(a.deposit, b.deposit);
}

ApplyResult ApplyImportPlan(const ImportPlan& plan, TransactionList& list) {
  ApplyResult result;
  if (!InsertRows(RowsToAdd(plan), list, result.undo)) {
    result.balances = list.RecomputeBalances();
    return result;
  }
  FillNums(plan, list, result.undo);
  result.applied = true;
  result.balances = list.RecomputeBalances();
  return result;
}

UndoCheck CheckImportUndo(const ImportUndo& undo, const TransactionList& list) {
  UndoCheck check;
  NodeIndex index(list, RecordsOf(undo));
  for (const AddedRow& added : undo.added) {
    const TransactionNode* node = index.Find(added.record, added.serial);
    if (node == nullptr) ++check.gone;
    else if (SameRow(*node->record, added.bytes)) ++check.toRemove;
    else ++check.changed;
  }
  for (const NumFill& fill : undo.fills) {
    const TransactionNode* node = index.Find(fill.record, fill.serial);
    if (node != nullptr && StillFilled(*node->record, fill)) ++check.fillsToTake;
    else ++check.fillsChanged;
  }
  return check;
}

UndoResult UndoImport(const ImportUndo& undo, TransactionList& list) {
  UndoResult result;
  NodeIndex index(list, RecordsOf(undo));
  for (const AddedRow& added : undo.added) {
    TransactionNode* node = index.Find(added.record, added.serial);
    if (node == nullptr) continue;
    if (!SameRow(*node->record, added.bytes)) {
      result.kept.push_back(added.record);
      continue;
    }
    index.Forget(added.record);
    list.Unlink(node);
    ++result.removed;
  }
  for (auto fill = undo.fills.rbegin(); fill != undo.fills.rend(); ++fill) {
    TransactionNode* node = index.Find(fill->record, fill->serial);
    if (node == nullptr || !StillFilled(*node->record, *fill)) {
      ++result.fillsKept;
      continue;
    }
    SetNum(node, fill->oldNumText, fill->oldNumValue, list, index);
    ++result.fillsTaken;
  }
  if (list.IsEmpty()) list.AppendEmpty();  // the register always holds a row
  result.balances = list.RecomputeBalances();
  return result;
}
