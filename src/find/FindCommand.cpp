// The main window's side of Find: the Find command and the handling of the dialog's message.
#include "find/FindDialog.h"

#include "accounts/OpenAccountState.h"
#include "find/GridFindTarget.h"
#include "ui/register/EditGrid.h"
#include "ui/register/MainWindowShared.h"
#include "ui/register/PreCommandChecks.h"

void RunFindCommand() {
  FindEngine& engine = TheFindEngine();
  // Has to come before the dialog's text is set: a non-empty selection in the focused cell
  // replaces the search text read next.
  engine.CaptureSelection();
  SetDialogText(engine.GetSearchText().c_str());
  ShowFindDialog(g_hWnd);
  // The dialog is modeless, so this runs while it is still open.
  engine.RestoreSelection();
}

bool HandleFindMessage(HWND mainWindow, UINT message, LRESULT* result) {
  if (TakeDialogInput(message) == 0) return false;
  FindEngine& engine = TheFindEngine();
  // The start row counts from the top of the view, not the grid: topIndex 40 with focus row 3
  // gives 43.
  engine.SetStart(g_Register.topIndex() + g_Grid.m_Focus, g_Grid.m_FocusField,
                  g_Grid.GetFocusSelectionEnd());
  if (CheckForErrors(mainWindow)) {
    engine.Search(FindDialogWindow, mainWindow, g_Register.first(), g_Register.view(),
                  CurrentAccountPath);
  }
  // The message counts as handled even when CheckForErrors returned false and no search ran.
  if (result != nullptr) *result = 0;
  return true;
}
