// MayCloseOpenAccount: the pre-command check, then the question when the register still holds
// changes its file lacks.
#include "register/CloseCheck.h"

#include "data/OpenAccountState.h"
#include "register/UserAction.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/PreCommandChecks.h"

bool MayCloseOpenAccount(HWND window, const char* commandTitle) {
  if (!AccountIsOpen) return true;
  const UserAction action;
  // Opening and creating ask here once their dialogs are answered: the file may be free by now,
  // so a save that failed when the command began is tried once more. The user has been told of
  // that failure; the question below tells of this one.
  AllowSaveRetry();
  if (!CheckForErrors(window)) return false;
  // The check saves modified rows; RowsModified still set means that save has just failed.
  if (!RowsModified) return true;
  if (ShowMessageBox(window, CLOSE_ANYWAY_QUESTION, commandTitle, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
    // Given up by the user: the close that follows has nothing left to save.
    RowsModified = false;
    return true;
  }
  g_Grid.FocusCell(-1, -1);
  return false;
}
