// The register's events: moving the focus between cells and rows, committing the focus row,
// adding and dropping the blank last row, scrolling and paging, saving after changes, and the
// row checks that the menu commands run before they act.
#include "register/RegisterEvents.h"

#include <windows.h>

#include "register/SaveAccount.h"
#include "data/OpenAccountState.h"
#include "register/UserAction.h"
#include "data/TransactionList.h"
#include "base/Log.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"

namespace {
void SystemBeep() { MessageBeep(MB_OK); }

constexpr int32_t PAGE_ROWS = 18;
constexpr int32_t BOTTOM_ROW = GRID_ROWS - 1;
constexpr int32_t CONTINUE_AS_KEY = -1;  // a click that now acts as a key event

TransactionNode* NodeOfRow(int32_t row) { return row >= 0 && row < GRID_ROWS ? nodeTable[row] : nullptr; }
bool ShowsNode(int32_t row) { return NodeOfRow(row) != nullptr; }
TransactionNode* Top() { return g_Register.top(); }
bool InCurrentView() { return g_Register.view() == RegisterView::Current; }

// Commit: the row's fields read back into the record of its node. False when the row was
// rejected (the user has been told why), and for a row with typing but no record to take it:
// a commit that kept nothing must not let the focus move on as if the row were saved.
bool Commit(EditGrid& grid, int32_t row) {
  TransactionNode* node = NodeOfRow(row);
  if (node == nullptr) {
    if (row < 0 || row >= GRID_ROWS || grid.editR[row]->IsRecordEmpty()) return true;
    LogMessage("EditGrid::Commit: row %i has no record", static_cast<int>(row));
    return false;
  }
  EditRecord& record = *grid.editR[row];
  record.GetInput(node->record);
  return record.TakeErrorFlag() == 0;
}

bool CommitFocusRow(EditGrid& grid) { return Commit(grid, grid.m_Focus); }

void ShowFocusRowAgain(EditGrid& grid) {
  TransactionNode* node = NodeOfRow(grid.m_Focus);
  if (node != nullptr) grid.FocusRecord().ShowRecord(node->record);
}

bool CommitAndShow(EditGrid& grid) {
  if (!CommitFocusRow(grid)) return false;
  ShowFocusRowAgain(grid);
  return true;
}

// The display-limit check of the focus row: a balance the stored register already cannot show
// keeps no focus where it is.
bool BalancesFine(EditGrid& grid) {
  TransactionNode* node = NodeOfRow(grid.m_Focus);
  return grid.FocusRecord().CheckBalances(node != nullptr ? node->record : nullptr) == BALANCES_OK;
}

int32_t RestoreFocus(EditGrid& grid) {
  grid.FocusCell(-1, -1);
  return 0;
}

void RefillFromTop(EditGrid& grid) { grid.RefillRows(Top()); }

// The k-th record of the view (kept within the view) becomes the top row; the rows follow.
void ScrollTo(EditGrid& grid, int32_t k) {
  g_Register.RecomputeBalances();
  const int32_t last = g_Register.visibleCount() - 1;
  if (k > last) k = last;
  if (k < 0) k = 0;
  g_Register.SetTopAtVisibleIndex(k);
  RefillFromTop(grid);
}

void LimitFocusToData(EditGrid& grid) {
  if (grid.m_Focus > lastFilledRow) grid.m_Focus = lastFilledRow < 0 ? 0 : lastFilledRow;
}

// The focus row shows the list's last node and nothing is shown below it.
bool AtListEnd(const EditGrid& grid) {
  TransactionNode* node = NodeOfRow(grid.m_Focus);
  return node != nullptr && node == g_Register.last() && !ShowsNode(grid.m_Focus + 1);
}

// The row the grid added below the last record, still without a date.
bool IsBlankLastRow(EditGrid& grid) {
  return AtListEnd(grid) && grid.FocusRecord().DateStatus() == DATE_EMPTY;
}

// The row the grid keeps below the data for the next transaction, with nothing typed into it: it
// has no date to check and nothing to commit. In the Current view it is also the row that takes
// the place of a record just marked R, whose save may have failed.
bool IsUntouchedRowToTypeIn(EditGrid& grid, int32_t row) {
  if (!IsRowToTypeIn(g_Register, NodeOfRow(row))) return false;
  EditRecord& shown = *grid.editR[row];
  return shown.Fields[DATE_FLD]->ReadText(FIELD_READ_CHARS)[0] == '\0' && shown.IsRecordEmpty();
}

void DropFocusRowNode(EditGrid& grid) {
  g_Register.Unlink(nodeTable[grid.m_Focus]);
  nodeTable[grid.m_Focus] = nullptr;
  grid.FocusRecord().ClearRow();
}

// The blank last row below the data goes; the focus moves up to the last record.
void DropBlankRowBelowData(EditGrid& grid) {
  DropFocusRowNode(grid);
  --lastFilledRow;
  --grid.m_Focus;
}

// How far the focus moves down: 0 when the record has just been marked R in the Current view,
// because it leaves the view and the next record moves up into its row.
int32_t StepDown(const EditGrid& grid) {
  TransactionNode* node = NodeOfRow(grid.m_Focus);
  if (InCurrentView() && node != nullptr && IsReconciled(*node->record)) return 0;
  return 1;
}

void SaveWhenModified(EditGrid& grid) {
  if (!RowsModified) return;
  ShowFocusRowAgain(grid);
  // The edited record goes to its place while the focus row still names its node: refreshing the
  // balances maps the rows anew, and in the Current view a record just marked R has no row left.
  g_Register.SortEditedRow(NodeOfRow(grid.m_Focus));
  grid.RefreshBalances(Top());
  SaveAccount();
}

// Before the focus leaves its row upwards: the row is committed and, when modified, saved.
// False when the row was rejected; the focus stays where it is.
bool CommitAndSaveFocusRow(EditGrid& grid) {
  if (!CommitFocusRow(grid)) {
    RestoreFocus(grid);
    return false;
  }
  if (grid.FocusRecord().m_InputStatus != DATE_NOT_VALID && BalancesFine(grid)) SaveWhenModified(grid);
  return true;
}

// --- Clicks and the scroll bar's thumb ---------------------------------------------------------

// A click on another column of the focus row: the row is committed, never saved.
int32_t ClickInFocusRow(EditGrid& grid, GridEvent& event, int32_t row, int32_t column) {
  EditRecord& focus = grid.FocusRecord();
  if (focus.DateStatus() != DATE_VALID) {
    focus.CheckDate();
    return 0;
  }
  if (!CommitAndShow(grid) || !BalancesFine(grid)) return RestoreFocus(grid);
  grid.HandleClick(&event);
  if (!CommitAndShow(grid)) return RestoreFocus(grid);
  if (RowsModified && !CommitAndShow(grid)) return RestoreFocus(grid);
  grid.FocusCell(row, column);
  return 0;
}

// The focus is about to leave its row for another row: the row is committed, or dropped when it
// is the blank last row. False when the focus must stay (the user has been told why).
bool LeaveFocusRow(EditGrid& grid) {
  EditRecord& focus = grid.FocusRecord();
  switch (focus.DateStatus()) {
    case DATE_VALID:
      if (CommitAndShow(grid) && BalancesFine(grid)) return true;
      RestoreFocus(grid);
      return false;
    case DATE_EMPTY:
      if (!grid.m_AtListEnd) break;
      // In row 0 the blank row stays: the view would have nothing left to show.
      if (grid.m_Focus == 0) return grid.TailCheck();
      if (!focus.IsRecordEmpty()) break;
      DropBlankRowBelowData(grid);
      return true;
    default: break;
  }
  focus.CheckDate();
  return false;
}

// After a click on another row: the rows are shown again with the focus on the clicked cell,
// and a modified register is saved.
int32_t FinishClickOnRow(EditGrid& grid, int32_t row, int32_t column) {
  if (!CommitFocusRow(grid)) return RestoreFocus(grid);
  RefillFromTop(grid);
  grid.FocusCell(row, column);
  if (RowsModified) {
    if (ShowsNode(grid.m_Focus) && !CommitAndShow(grid)) return RestoreFocus(grid);
    grid.RefreshBalances(Top());
    SaveAccount();
    if (grid.m_FocusField == R_FLD) {
      if (InCurrentView()) RefillFromTop(grid);
      else grid.ShowTotals();
    }
  }
  grid.FocusCell(row, column);
  UpdateScrollBar();
  return 0;
}

int32_t OnClickOrThumb(EditGrid& grid, GridEvent& event) {
  const bool thumb = event.subType == SUBTYPE_THUMB;
  const int32_t row = RowOfIndex(event.fieldIndex);
  const int32_t column = ColumnOfIndex(event.fieldIndex);
  if (!thumb) {
    if (event.fieldIndex == GRID_COLUMNS * grid.m_Focus + grid.m_FocusField) return 1;
    if (row == grid.m_Focus) return ClickInFocusRow(grid, event, row, column);
  }
  if (!LeaveFocusRow(grid)) return 0;
  if (thumb) return 1;
  if (grid.HandleClick(&event) != 0) return FinishClickOnRow(grid, row, column);
  return event.type == EVENT_KEY ? CONTINUE_AS_KEY : 0;
}

// --- Row actions of a key ----------------------------------------------------------------------

// Down on the bottom row scrolls one record; at the end of the list the blank row is added.
// It leaves the rows filled from the top. The rows are shown again before the scroll only when
// the commit changed something (the edited record is sorted into place before it is saved) or
// the row stays.
void ScrollDownFromBottom(EditGrid& grid) {
  EditRecord& bottom = *grid.editR[BOTTOM_ROW];
  const bool stays = bottom.m_InputStatus == DATE_NOT_VALID;
  if (stays || RowsModified || !grid.RowsAsLastFilled()) RefillFromTop(grid);
  if (stays) return;
  if (RowsModified) {
    if (TransactionNode* node = NodeOfRow(BOTTOM_ROW)) {
      bottom.ShowRecord(node->record);
      bottom.ShowBalance(node->balance);
    }
    SaveAccount();
  }
  // The scroll comes first: a refill sorts the bottom row's record, and a blank row (which sorts
  // before every dated one) must not be below it yet.
  ScrollTo(grid, g_Register.topIndex() + (ShowsNode(BOTTOM_ROW) ? 1 : 0));
  if (!ShowsNode(BOTTOM_ROW)) {
    g_Register.AppendEmpty();
    grid.m_FocusField = DATE_FLD;
    ScrollTo(grid, g_Register.topIndex());
  }
}

void OnNextRow(EditGrid& grid, const GridEvent& event) {
  if (!CommitFocusRow(grid)) {
    RestoreFocus(grid);
    return;
  }
  if (grid.m_Focus == BOTTOM_ROW) {
    ScrollDownFromBottom(grid);
  } else {
    bool filled = false;  // the rows are already shown as they are now
    if (grid.m_Focus < lastFilledRow || grid.FocusRecord().m_InputStatus != DATE_NOT_VALID) {
      const int32_t step = StepDown(grid);
      SaveWhenModified(grid);
      filled = InCurrentView() && step == 0;
      if (filled) RefillFromTop(grid);
      grid.m_Focus += step;
      if (grid.m_Focus > BOTTOM_ROW) grid.m_Focus = BOTTOM_ROW;
      if (!ShowsNode(grid.m_Focus)) {
        // Below the last record: the blank row to type the next transaction in.
        g_Register.AppendEmpty();
        RefillFromTop(grid);
        grid.m_FocusField = DATE_FLD;
        grid.FocusCell(grid.m_Focus, DATE_FLD);
        return;
      }
    }
    if (!filled) RefillFromTop(grid);
  }
  grid.FocusCell(grid.m_Focus, event.keyCode == KEY_CODE_ENTER ? DATE_FLD : grid.m_FocusField);
}

// Nothing above the first record: a beep, and the rows shown again, since a save before the
// move may have sorted the edited record into another row.
void ScrollUpOneOrBeep(EditGrid& grid) {
  if (g_Register.topIndex() > 0) {
    ScrollTo(grid, g_Register.topIndex() - 1);
    return;
  }
  RegisterBeep();
  RefillFromTop(grid);
}

void OnPreviousRow(EditGrid& grid) {
  if (IsBlankLastRow(grid)) {
    if (grid.m_Focus == 0) {
      ScrollUpOneOrBeep(grid);  // the blank record stays in the list
    } else {
      DropBlankRowBelowData(grid);
      RefillFromTop(grid);
    }
  } else {
    if (!CommitAndSaveFocusRow(grid)) return;
    if (grid.m_Focus == 0) {
      ScrollUpOneOrBeep(grid);
    } else {
      --grid.m_Focus;
      RefillFromTop(grid);
    }
    if (NodeOfRow(0) == g_Register.last()) grid.m_FocusField = DATE_FLD;
  }
  grid.FocusCell(grid.m_Focus, grid.m_FocusField);
}

void OnPageDown(EditGrid& grid) {
  if (!CommitFocusRow(grid)) {
    RestoreFocus(grid);
    return;
  }
  const bool mayLeave = grid.m_Focus == BOTTOM_ROW || grid.m_Focus < lastFilledRow ||
                        grid.FocusRecord().m_InputStatus != DATE_NOT_VALID;
  if (mayLeave && BalancesFine(grid)) {
    const int32_t step = StepDown(grid);
    SaveWhenModified(grid);
    if (InCurrentView() && step == 0) RefillFromTop(grid);
  }
  if (lastFilledRow < BOTTOM_ROW) {
    // The data ends on this page: the focus goes to the last record.
    ScrollTo(grid, g_Register.topIndex());
    grid.m_Focus = lastFilledRow;
  } else {
    ScrollTo(grid, g_Register.topIndex() + PAGE_ROWS);
    LimitFocusToData(grid);
  }
  grid.FocusCell(grid.m_Focus, DATE_FLD);
}

int32_t PageUpTarget(int32_t topIndex) { return topIndex < PAGE_ROWS ? 0 : topIndex - PAGE_ROWS; }

void PageUpFromBlankRow(EditGrid& grid) {
  const int32_t topIndex = g_Register.topIndex();
  if (grid.m_Focus == 0 && topIndex == 0) {
    RegisterBeep();
    return;
  }
  DropFocusRowNode(grid);
  if (topIndex == 0) {
    --lastFilledRow;
    grid.m_Focus = 0;
    ScrollTo(grid, 0);
  } else {
    ScrollTo(grid, PageUpTarget(topIndex));
    LimitFocusToData(grid);
  }
}

void OnPageUp(EditGrid& grid) {
  if (IsBlankLastRow(grid)) {
    PageUpFromBlankRow(grid);
  } else {
    if (!CommitAndSaveFocusRow(grid)) return;
    // Both ways scroll, and the refill after the scroll sorts the edited record first.
    const int32_t topIndex = g_Register.topIndex();
    if (topIndex < PAGE_ROWS) {
      if (topIndex == 0 && grid.m_Focus == 0) RegisterBeep();
      grid.m_Focus = 0;
      ScrollTo(grid, 0);
    } else {
      ScrollTo(grid, topIndex - PAGE_ROWS);
      LimitFocusToData(grid);
    }
  }
  grid.FocusCell(grid.m_Focus, DATE_FLD);
}

// Tab or Enter left the date, or another field, of the row: committed and shown again, never
// saved. keyField is where the key was pressed.
void OnFieldLeft(EditGrid& grid, bool fromDate, int32_t keyField) {
  if (!CommitAndShow(grid)) {
    RestoreFocus(grid);
    return;
  }
  if (fromDate || BalancesFine(grid)) grid.FocusCell(-1, -1);
  else grid.FocusCell(grid.m_Focus, keyField);
}

void CarryOutRowAction(EditGrid& grid, const GridEvent& event) {
  switch (grid.FocusRecord().m_RowAction) {
    case ROW_ACTION_NEXT_ROW: OnNextRow(grid, event); break;
    case ROW_ACTION_PREVIOUS_ROW: OnPreviousRow(grid); break;
    case ROW_ACTION_PAGE_DOWN: OnPageDown(grid); break;
    case ROW_ACTION_PAGE_UP: OnPageUp(grid); break;
    case ROW_ACTION_LEFT_DATE: OnFieldLeft(grid, true, grid.m_FocusField); break;
    case ROW_ACTION_NEXT_FIELD: OnFieldLeft(grid, false, grid.m_FocusField); break;
    case ROW_ACTION_INPUT_ERROR: RestoreFocus(grid); break;
    default: break;
  }
}
}  // namespace

BeepSeam g_BeepSeam = SystemBeep;

void RegisterBeep() { g_BeepSeam(); }

void ResetBeepSeam() { g_BeepSeam = SystemBeep; }

int32_t EditGrid::ProcessEvent(GridEvent* event) {
  // Without an open account the grid changes nothing.
  if (event == nullptr || !AccountIsOpen || lastFilledRow < 0) return 0;
  const UserAction action;
  if (event != &g_GridEvent) g_GridEvent = *event;
  GridEvent& current = g_GridEvent;

  if (current.type == EVENT_INSERT_DATE) {
    FocusRecord().setDateField();
    return 0;
  }
  m_Result = 1;
  m_AtListEnd = AtListEnd(*this);

  if (current.type == EVENT_MOUSE && (current.subType == SUBTYPE_CLICK || current.subType == SUBTYPE_THUMB)) {
    const int32_t outcome = OnClickOrThumb(*this, current);
    if (outcome != CONTINUE_AS_KEY) return outcome;
    FocusCell(-1, -1);
    m_AtListEnd = AtListEnd(*this);
  }

  m_FocusField = FocusRecord().m_FocusField;
  if (current.type == EVENT_KEY && !TailCheck()) return 1;
  g_FocusRow = m_Focus;
  if (current.type != EVENT_KEY) {
    UpdateScrollBar();
    return 0;
  }
  FocusRecord().RunWindow(&current);
  CarryOutRowAction(*this, current);
  UpdateScrollBar();
  return m_Result;
}

int32_t EditGrid::HandleClick(GridEvent* event) {
  const int32_t row = RowOfIndex(event->fieldIndex);
  const int32_t column = ColumnOfIndex(event->fieldIndex);
  if (row > lastFilledRow + 1) return m_Result;
  if (row >= GRID_ROWS || column == BALANCE_FLD || lastFilledRow < 0) {
    m_Result = 0;
    return 0;
  }
  if (row <= lastFilledRow) {
    DiscardBlankTail();
    return 1;
  }
  // The first row below the data: as Down pressed in the date field of the last record.
  *event = MakeKeyEvent(KEY_CODE_DOWN, event->fieldIndex);
  event->unused[0] = event->unused[1] = event->unused[2] = -1;
  m_Focus = lastFilledRow;
  m_FocusField = DATE_FLD;
  editR[m_Focus]->m_FocusField = DATE_FLD;
  m_Result = 0;
  return 0;
}

bool EditGrid::TailCheck() {
  if (!AccountIsOpen) return false;
  TransactionNode* node = NodeOfRow(m_Focus);
  if (node == nullptr || node != g_Register.last()) return true;
  EditRecord& focus = FocusRecord();
  if (focus.DateStatus() != DATE_EMPTY || focus.IsRecordEmpty()) return true;
  focus.CheckDate();
  return false;
}

bool EditGrid::DiscardBlankTail() {
  if (!AccountIsOpen) return true;
  TransactionNode* node = NodeOfRow(m_Focus);
  if (node == nullptr || node != g_Register.last()) return true;
  EditRecord& focus = FocusRecord();
  if (focus.DateStatus() != DATE_EMPTY) return true;
  if (!focus.IsRecordEmpty()) {
    Commit(*this, m_Focus);  // tells the user the date is missing
    return false;
  }
  LogMessage("1 if (editR[m_Focus]->IsRecordEmpty())");
  const bool inTopRow = m_Focus == 0;
  DropFocusRowNode(*this);
  if (m_Focus > 0) --m_Focus;
  lastFilledRow = m_Focus;
  editR[m_Focus]->m_FocusField = DATE_FLD;
  m_FocusField = DATE_FLD;
  g_FocusRow = m_Focus;
  SaveAccount();
  // The top row was the blank one: the record before it becomes the top row, so that the top
  // stays within the view; with no record before it the view is empty, and the refill gives the
  // user a new blank row to type in (row 0 must never be left without a record behind it).
  if (inTopRow) {
    if (g_Register.topIndex() > 0) ScrollTo(*this, g_Register.topIndex() - 1);
    else RefillFromTop(*this);
  }
  return true;
}

bool EditGrid::ValidateAll() {
  if (!AccountIsOpen) return true;
  if (IsUntouchedRowToTypeIn(*this, m_Focus) || FocusRecord().CheckDate() == DATE_VALID) {
    for (int32_t row = 0; row < GRID_ROWS && ShowsNode(row); ++row) {
      if (IsUntouchedRowToTypeIn(*this, row) || Commit(*this, row)) continue;
      // A row other than the focus row was refused (an undated New Transaction row the focus has
      // left): the focus goes to the field concerned, where the user can correct it.
      FocusCell(row, row == m_Focus ? -1 : editR[row]->m_ErrorField);
      return false;
    }
    return true;
  }
  RestoreFocus(*this);
  return false;
}

bool EditGrid::CheckCurrentRow() {
  if (!AccountIsOpen) return true;
  EditRecord& focus = FocusRecord();
  TransactionNode* node = NodeOfRow(m_Focus);
  // A row with typing but no record behind it is never taken as accepted: nothing would keep it.
  const bool accepted = focus.IsRecordEmpty() || (node != nullptr && focus.GetInput(node->record) == 0);
  if (accepted) {
    if (!RowsModified) return true;
    if (!ValidateAll()) {
      focus.m_InputStatus = DATE_NOT_VALID;
      return false;
    }
    if (focus.TakeErrorFlag() == 0) {
      SaveAccount();
      RefillRows(Top());
      return true;
    }
  }
  focus.TakeErrorFlag();
  FocusCell(-1, -1);
  return false;
}
