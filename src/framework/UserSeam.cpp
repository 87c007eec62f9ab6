// The program's user seams: MessageBoxA with the arguments unchanged, and the real modal dialog.
#include "framework/UserSeam.h"

#include "framework/DialogRunner.h"

namespace {
int RealMessageBox(HWND owner, const char* text, const char* title, UINT flags) {
  return MessageBoxA(owner, text, title, flags);
}
}  // namespace

MessageBoxSeam g_MessageBoxSeam = RealMessageBox;

int ShowMessageBox(HWND owner, const char* text, const char* title, UINT flags) {
  return g_MessageBoxSeam(owner, text, title, flags);
}

void ResetMessageBoxSeam() { g_MessageBoxSeam = RealMessageBox; }

ModalDialogSeam g_ModalDialogSeam = RunModalDialogDirect;

void ResetModalDialogSeam() { g_ModalDialogSeam = RunModalDialogDirect; }
