// The program's message box seam: MessageBoxA with the arguments unchanged.
#include "ui/framework/UserSeam.h"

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
