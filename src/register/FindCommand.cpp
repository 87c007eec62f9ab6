// The main window's side of Find: the Find command and the handling of the dialog's message.
#include "register/FindCommand.h"

#include "data/OpenAccountState.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "register/EditGrid.h"
#include "register/GridFindTarget.h"
#include "register/MainWindowShared.h"
#include "register/PreCommandChecks.h"

void RunFindCommand() {
  FindEngine& engine = TheFindEngine();
  engine.CaptureSelection();
  SetDialogText(engine.GetSearchText().c_str());
  ShowFindDialog(g_hWnd);
  engine.RestoreSelection();
}

namespace {

// SetStart from the grid's focus: its view position, its field and the end of its selection.
void StartAtGridFocus(FindEngine& engine) {
  const int row = g_Register.topIndex() + g_Grid.m_Focus;
  const int field = g_Grid.m_FocusField;
  FieldText shown = "";
  g_Grid.GetFocusCellText(shown);
  const int shownLength = static_cast<int>(FieldLength(shown));
  engine.SetStart(row, field, engine.ResumePosition(row, field, g_Grid.GetFocusSelectionEnd(), shownLength));
}

}  // namespace

bool HandleFindMessage(HWND mainWindow, UINT message, LRESULT* result) {
  FindEngine& engine = TheFindEngine();
  if (TakeDialogInput(message, engine) == 0) return false;
  StartAtGridFocus(engine);
  if (CheckForErrors(mainWindow)) {
    engine.Search(FindDialogWindow, mainWindow, g_Register.first(), g_Register.view(), CurrentAccountPath);
  }
  if (result != nullptr) *result = 0;
  return true;
}
