// The message loop (see MessageLoop.h).
#include "app/MessageLoop.h"

#include "find/FindDialog.h"

int RunMessageLoop(HWND mainWindow, HACCEL accelerators) {
  MSG message = {};
  // GetMessage gives -1 on a failure: that ends the loop like the quit message, never spins.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (FindDialogWindow != nullptr && IsDialogMessageA(FindDialogWindow, &message)) continue;
    if (accelerators != nullptr && TranslateAcceleratorA(mainWindow, accelerators, &message)) { continue; }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
