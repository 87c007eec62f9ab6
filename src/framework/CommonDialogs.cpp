// The Open, Save As and Print dialogs through comdlg32, loaded on first use (see CommonDialogs.h).
#include "framework/CommonDialogs.h"

#include <cderr.h>

#include "base/SystemLibrary.h"

namespace {
// Passes each call on to the comdlg32 function of that name, looked up through one library object
// that the wrappers share and that is constructed at the first call. The decltype expressions take
// only a function's type, so they create no link-time import.
SystemLibrary& CommonDialogLibrary() {
  static SystemLibrary library("comdlg32.dll");
  return library;
}
}  // namespace

BOOL WINAPI ShowOpenDialog(LPOPENFILENAMEA dialog) {
  const auto show = CommonDialogLibrary().Find<decltype(&GetOpenFileNameA)>("GetOpenFileNameA");
  return show != nullptr ? show(dialog) : FALSE;
}

BOOL WINAPI ShowSaveAsDialog(LPOPENFILENAMEA dialog) {
  const auto show = CommonDialogLibrary().Find<decltype(&GetSaveFileNameA)>("GetSaveFileNameA");
  return show != nullptr ? show(dialog) : FALSE;
}

BOOL WINAPI ShowPrintDialog(LPPRINTDLGA dialog) {
  const auto show = CommonDialogLibrary().Find<decltype(&PrintDlgA)>("PrintDlgA");
  return show != nullptr ? show(dialog) : FALSE;
}

DWORD CommonDialogError() {
  const auto error = CommonDialogLibrary().Find<decltype(&CommDlgExtendedError)>("CommDlgExtendedError");
  // Without the library the code must be nonzero, as 0 would read as a cancel.
  return error != nullptr ? error() : CDERR_INITIALIZATION;
}
