// The Find feature's program-wide state: the dialog's window, the registered message, the
// owner it reports to and what was last typed and checked; closing the dialog, and handing
// the dialog's input to the find engine.
#include "find/FindDialog.h"
#include "find/FindDialogState.h"

#include "find/FindEngine.h"

HWND FindDialogWindow = nullptr;
UINT FindMessage = 0;
HWND findOwner = nullptr;
std::string dialogText;
int dialogWholeWord = 0;
int dialogMatchCase = 0;

void CloseFindDialog() {
  if (FindDialogWindow == nullptr) return;
  HWND window = FindDialogWindow;
  FindDialogWindow = nullptr;
  if (IsWindow(window)) DestroyWindow(window);  // the owner's end may have taken it already
}

void SetDialogText(const char* text) { dialogText = text != nullptr ? text : ""; }

int TakeDialogInput(UINT message, FindEngine& engine) {
  if (FindMessage == 0 || message != FindMessage) return 0;
  engine.SetSearchText(dialogText);
  engine.SetOptions(dialogMatchCase, dialogWholeWord);
  return 1;
}
