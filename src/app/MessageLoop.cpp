// The message loop (see MessageLoop.h).
#include "app/MessageLoop.h"

#include "find/FindDialog.h"

namespace {
// An accelerator pressed with Alt (Alt+D) takes the key's WM_SYSKEYDOWN, so the default window
// procedure sees no key between Alt's press and release. Wine's then reads the release as Alt
// pressed alone and puts the keyboard in the menu bar, away from the field the command filled.
// Showing it the key it missed leaves the keyboard where it was; Alt pressed alone and F10 still
// open the menu bar.
void ShowTakenKeyToDefault(HWND mainWindow, const MSG& message) {
  if (message.message == WM_SYSKEYDOWN)
    DefWindowProcA(mainWindow, WM_SYSKEYDOWN, message.wParam, message.lParam);
}
}  // namespace

int RunMessageLoop(HWND mainWindow, HACCEL accelerators) {
  MSG message = {};
  // GetMessage gives -1 on a failure: that ends the loop like the quit message, never spins.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (FindDialogWindow != nullptr && IsDialogMessageA(FindDialogWindow, &message)) continue;
    if (accelerators != nullptr && TranslateAcceleratorA(mainWindow, accelerators, &message)) {
      ShowTakenKeyToDefault(mainWindow, message);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
