// The register grid: filling the 19 rows from the list, refreshing balances, clearing
// (see EditGrid.h).
#include "register/EditGrid.h"

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/GridState.h"

EditGrid g_Grid;

namespace {
// In the Current view reconciled rows are not shown: the next node the view shows, from node on.
TransactionNode* SkipHidden(const TransactionList& list, TransactionNode* node) {
  if (list.view() != RegisterView::Current) return node;
  while (node != nullptr && IsReconciled(*node->record)) node = node->next;
  return node;
}
}  // namespace

EditGrid::EditGrid()
    : m_FirstId(FIRST_FIELD_ID), m_Focus(0), m_FocusField(DATE_FLD), m_Result(1), m_AtListEnd(false) {
  for (int32_t row = 0; row < GRID_ROWS; ++row) {
    editR[row] = std::make_unique<EditRecord>(FieldIdOf(row, R_FLD));
  }
}

void EditGrid::RefillRows(TransactionNode* start) {
  TransactionList& list = g_Register;
  // Sorting may move the top to another node; a refill from the top follows it.
  TransactionNode* const topBefore = list.top();
  if (m_Focus >= 0 && m_Focus < GRID_ROWS) list.SortEditedRow(nodeTable[m_Focus]);
  if (start == topBefore) start = list.top();

  lastFilledRow = -1;
  for (auto& entry : nodeTable) entry = nullptr;
  list.RecomputeBalances();

  TransactionNode* node = start;
  for (int32_t row = 0; row < GRID_ROWS; ++row) {
    node = SkipHidden(list, node);
    if (node != nullptr) {
      nodeTable[row] = node;
      editR[row]->ShowRecord(node->record);
      editR[row]->ShowBalance(node->balance);
      ++lastFilledRow;
      node = node->next;
    } else if (row != 0) {
      editR[row]->ClearRow();
    } else {
      // Nothing to show: the user always gets a row to type in.
      TransactionNode* added = list.AppendEmpty();
      list.RecomputeBalances();
      nodeTable[0] = added;
      editR[0]->ShowRecord(added->record);
      editR[0]->ShowBalance(added->balance);
      ++lastFilledRow;
      list.SetTop(added);
      list.SetTopIndex(list.visibleCount() - 1);  // the added row is the view's last
      m_FocusField = DATE_FLD;
    }
  }
  m_Boxes.ShowTotals(list.endingBalance(), list.openingBalance());
  m_FilledStart = start;
  m_FilledChanges = list.changeCount();
}

bool EditGrid::RowsAsLastFilled() const {
  return m_FilledStart != nullptr && m_FilledStart == g_Register.top() &&
         m_FilledChanges == g_Register.changeCount();
}

void EditGrid::RefreshBalances(TransactionNode* start) {
  TransactionList& list = g_Register;
  list.RecomputeBalances();
  TransactionNode* node = start;
  for (int32_t row = 0; row < GRID_ROWS; ++row) {
    node = SkipHidden(list, node);
    if (node == nullptr) break;
    nodeTable[row] = node;
    editR[row]->ShowBalance(node->balance);
    node = node->next;
  }
  m_Boxes.ShowTotals(list.endingBalance(), list.openingBalance());
}

void EditGrid::ShowTotals() {
  g_Register.RecomputeBalances();
  m_Boxes.ShowTotals(g_Register.endingBalance(), g_Register.openingBalance());
}

void EditGrid::ClearGrid() {
  for (auto& row : editR) {
    row->m_FocusField = DATE_FLD;
    row->ClearRow();
  }
  m_Boxes.Clear();
}

bool EditGrid::OnFieldNotification(int32_t id) {
  if (id == m_Boxes.m_Ending.m_Id || id == m_Boxes.m_Opening.m_Id) {
    (id == m_Boxes.m_Ending.m_Id ? m_Boxes.m_Ending : m_Boxes.m_Opening).ForgetShownText();
    return true;
  }
  const int32_t index = id - FIRST_FIELD_ID;
  if (index < 0 || index >= ROW_FIELD_COUNT) return false;
  editR[RowOfIndex(index)]->Field(ColumnOfIndex(index)).ForgetShownText();
  return true;
}
