// The Find dialog's window handle and its closing, which many parts of the program call.
#include "find/FindDialog.h"

HWND FindDialogWindow = nullptr;

void CloseFindDialog() {
  if (FindDialogWindow == nullptr) return;
  HWND window = FindDialogWindow;
  FindDialogWindow = nullptr;
  DestroyWindow(window);
}
