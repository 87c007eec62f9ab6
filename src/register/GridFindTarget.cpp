// The find engine over the real grid: selections of the focus cell, refills, focus moves, the
// scroll bar and the "Cannot find" message box, modal for the Find dialog too.
#include "register/GridFindTarget.h"

#include <windows.h>

#include "data/OpenAccountState.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/MainWindowShared.h"
#include "values/DateEntry.h"

static_assert(FIND_MESSAGE_FLAGS == (MB_OK | MB_ICONEXCLAMATION), "the Cannot find message");

bool GridFindTarget::GetFocusSelection(int* start, int* end) {
  int32_t from = 0;
  int32_t to = 0;
  const bool selected = g_Grid.GetFocusSelection(from, to);
  *start = from;
  *end = to;
  return selected;
}

std::string GridFindTarget::GetFocusSelectedText() {
  FieldText text = "";
  g_Grid.GetFocusSelectedText(text);
  return std::string(text, FieldLength(text));
}

void GridFindTarget::SelectInFocusCell(int start, int end) { g_Grid.SelectInFocusCell(start, end); }

void GridFindTarget::RefillRows(TransactionNode* start) { g_Grid.RefillRows(start); }

void GridFindTarget::SetFocusIndexes(int row, int field) { g_Grid.SetFocusIndexes(row, field); }

void GridFindTarget::UpdateScrollBar() { ::UpdateScrollBar(); }

// The box belongs to the main window, which it disables; the Find dialog is a top-level window of
// its own and is disabled too while the box is up, so that Find Next cannot start a search under
// the box and Cancel cannot destroy the dialog whose Find Next is still being handled.
void GridFindTarget::ShowMessage(FindWindowHandle owner, const char* text, const char* title,
                                 unsigned flags) {
  HWND dialog = FindDialogWindow;
  const bool blockDialog = dialog != nullptr && IsWindowEnabled(dialog);
  if (blockDialog) EnableWindow(dialog, FALSE);
  ShowMessageBox(static_cast<HWND>(owner), text, title, flags);
  if (blockDialog && IsWindow(dialog)) EnableWindow(dialog, TRUE);
}

void GridFindTarget::GiveFocusTo(FindWindowHandle window) {
  if (window != nullptr) ::SetFocus(static_cast<HWND>(window));
}

FindEngine& TheFindEngine() {
  static GridFindTarget target;
  static FindEngine engine(g_Register, target, g_DateEntry);
  return engine;
}
