// EditGrid: the register grid, 19 EditRecord rows and the two balance boxes over the list of the
// open account (g_Register). There is one, g_Grid, built before the entry point runs over the
// controls the main window creates. Filling, refreshing and clearing: EditGrid.cpp; the focus and
// the selection of the focus cell: GridFocus.cpp; the events, clicks, scroll bar and row checks:
// RegisterEvents.cpp.
#pragma once
#include <cstdint>
#include <memory>

#include "register/BalanceBoxes.h"
#include "register/EditRecord.h"
#include "register/EditWindw.h"
#include "register/GridTypes.h"
#include "register/RegisterLayout.h"

struct TransactionNode;

class EditGrid {
 public:
  EditGrid();
  EditGrid(const EditGrid&) = delete;
  EditGrid& operator=(const EditGrid&) = delete;

  // --- RegisterEvents.cpp ---
  // Processes one event; the field procedure passes a click on to the edit control when the
  // result is not 0.
  int32_t ProcessEvent(GridEvent* event);
  int32_t HandleClick(GridEvent* event);
  bool TailCheck();
  bool DiscardBlankTail();
  bool ValidateAll();
  bool CheckCurrentRow();
  // The register scroll bar's WM_VSCROLL, forwarded by the main window: request is the
  // LOWORD of wParam, position the HIWORD.
  void HandleScrollBar(int32_t request, int32_t position);

  // --- EditGrid.cpp ---
  // Sorts the focus row's node into place, then shows 19 rows of the current view from start
  // (normally the list's top), their balances and the two boxes. In the Current view with
  // nothing to show, an empty row is appended and shown in row 0.
  void RefillRows(TransactionNode* start);
  // True while the rows shown are those of the last refill: it started from the list's top and
  // the list has counted no change since (no row, record, order or view changed).
  bool RowsAsLastFilled() const;
  // Recomputes and shows the balances of the rows from start and the two boxes.
  void RefreshBalances(TransactionNode* start);
  // Recomputes and shows the two boxes only.
  void ShowTotals();
  // Every row's focus field becomes the date; all rows and both boxes are emptied.
  void ClearGrid();
  // A notification (WM_COMMAND) from the register control with this identifier: its text, focus
  // or caret may have changed, so the next refill writes it. False for any other identifier.
  bool OnFieldNotification(int32_t id);

  // --- GridFocus.cpp ---
  // Unless row is -1 it becomes the focus row (never below lastFilledRow's row); unless field
  // is -1 it becomes the focus field; then the cell gets the keyboard focus, all selected.
  // FocusCell(-1, -1) gives the keyboard focus back to the current cell.
  void FocusCell(int32_t row, int32_t field);
  // The same bookkeeping without giving the keyboard focus.
  void SetFocusIndexes(int32_t row, int32_t field);

  // The selection of the focus cell's control (the find engine uses these).
  void SelectInFocusCell(int32_t start, int32_t end);
  // True when the selection is not empty.
  bool GetFocusSelection(int32_t& start, int32_t& end);
  int32_t GetFocusSelectionEnd();
  // The selected characters of the focus cell, empty when nothing is selected.
  void GetFocusSelectedText(FieldText& out);
  void GetFocusCellText(FieldText& out);

  EditRecord& FocusRecord() { return *editR[m_Focus]; }
  // The focus cell's field (an index out of range counts as row 0, the date field).
  EditWindw& FocusWindw();

  int32_t m_FirstId;  // 1130
  int32_t m_Focus;  // the focus row 0..18, copied into g_FocusRow
  int32_t m_FocusField;  // the grid's copy of the focus row's m_FocusField
  int32_t m_Result;  // what ProcessEvent returns for key events
  bool m_AtListEnd;  // set by ProcessEvent: the focus row shows the list's last node and
      // the next row shows nothing (RunWindow's date check reads it)
  BalanceBoxes m_Boxes;
  std::unique_ptr<EditRecord> editR[GRID_ROWS];

 private:
  TransactionNode* m_FilledStart = nullptr;  // the row the last refill started from
  std::uint64_t m_FilledChanges = 0;  // the list's change count after it
  // FocusCell's bookkeeping; returns the field to give the focus to (-1: keep the row's).
  int32_t ApplyFocusIndexes(int32_t row, int32_t field);
};

extern EditGrid g_Grid;
