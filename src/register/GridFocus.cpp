// The grid's focus cell: moving the focus between cells and the selection of the focus cell
// (see EditGrid.h).
#include "register/EditGrid.h"

#include <cstring>
#include <utility>

#include "base/BoundedText.h"
#include "register/GridState.h"

namespace {
constexpr int32_t NO_CELL = -2;  // nothing is shown: no cell can take the focus
// The row is settled but no valid field was given; FocusCell hands this -1 on to SetRecordFocus as
// it is.
constexpr int32_t KEEP = -1;

bool IsRow(int32_t row) { return row >= 0 && row < GRID_ROWS; }
bool IsField(int32_t field) { return field >= 0 && field < FIELDS_PER_ROW; }
}  // namespace

// An out-of-range row leaves the focus row as it was, so FocusCell(-1, -1) focuses the current row
// again.
int32_t EditGrid::ApplyFocusIndexes(int32_t row, int32_t field) {
  if (IsRow(row)) m_Focus = row;
  if (!IsRow(m_Focus)) m_Focus = 0;
  if (lastFilledRow < 0) {
    // An empty grid (no account shown): row 0 is the focus row, but no cell takes the focus.
    m_Focus = 0;
    m_FocusField = DATE_FLD;
    g_FocusRow = m_Focus;
    return NO_CELL;
  }
  // Rows past the last filled one are not reachable: with lastFilledRow 3, asking for row 7 gives
  // row 3 and its date field, whatever field was asked for.
  if (lastFilledRow < m_Focus) {
    m_Focus = lastFilledRow;
    m_FocusField = DATE_FLD;
    g_FocusRow = m_Focus;
    return DATE_FLD;
  }
  g_FocusRow = m_Focus;
  if (!IsField(field)) return KEEP;
  m_FocusField = field;
  return field;
}

void EditGrid::FocusCell(int32_t row, int32_t field) {
  const int32_t target = ApplyFocusIndexes(row, field);
  if (target == NO_CELL) return;
  EditRecord& record = *editR[m_Focus];
  record.SetRecordFocus(target);
  // Read back from the row, because after KEEP the grid's field may still be that of the row
  // focused before.
  m_FocusField = record.m_FocusField;
}

// Unlike FocusCell, this only updates the indexes and does not call SetRecordFocus.
void EditGrid::SetFocusIndexes(int32_t row, int32_t field) {
  const int32_t target = ApplyFocusIndexes(row, field);
  if (target == NO_CELL) return;
  EditRecord& record = *editR[m_Focus];
  if (target != KEEP) record.m_FocusField = target;
  m_FocusField = record.m_FocusField;
}

// Out-of-range indexes are corrected in the members themselves before they index editR; g_FocusRow
// is not updated here.
EditWindw& EditGrid::FocusWindw() {
  if (!IsRow(m_Focus)) m_Focus = 0;
  if (!IsField(m_FocusField)) m_FocusField = DATE_FLD;
  return editR[m_Focus]->Field(m_FocusField);
}

void EditGrid::SelectInFocusCell(int32_t start, int32_t end) { FocusWindw().Select(start, end); }

bool EditGrid::GetFocusSelection(int32_t& start, int32_t& end) {
  FocusWindw().GetSelection(start, end);
  // A bare caret has equal ends and counts as no selection, though both positions are still handed
  // back.
  return start != end;
}

int32_t EditGrid::GetFocusSelectionEnd() {
  int32_t start = 0;
  int32_t end = 0;
  FocusWindw().GetSelection(start, end);
  return end;
}

void EditGrid::GetFocusCellText(FieldText& out) { CopyText(out, FocusWindw().ReadText(FIELD_TEXT_SIZE - 1)); }

void EditGrid::GetFocusSelectedText(FieldText& out) {
  out[0] = '\0';
  int32_t start = 0;
  int32_t end = 0;
  if (!GetFocusSelection(start, end)) return;
  FieldText text;
  GetFocusCellText(text);
  const int32_t length = static_cast<int32_t>(FieldLength(text));
  // Ordered first, so that each limit below applies to the right end: in a 5-character text, 7 to
  // 2 becomes 2 to 5 and copies 3 characters.
  if (start > end) std::swap(start, end);
  if (start < 0) start = 0;
  if (end > length) end = length;
  if (start >= end) return;
  CopyPrefix(out, text + start, static_cast<std::size_t>(end - start));
}
