// The command dispatch of the main window: one case per command, each calling one operation.
#include "ui/register/MenuCommands.h"

#include <windows.h>

#include "resources/resource.h"
#include "ui/register/EditGrid.h"
#include "ui/register/MainWindowShared.h"

namespace {
void PostClose() { PostMessageA(g_hWnd, WM_CLOSE, 0, 0); }
}  // namespace

bool RunCommand(int id) {
  switch (id) {
    case CMD_EXIT:
      PostClose();
      g_Grid.FocusCell(-1, -1);
      return true;
    case CMD_QUIT:
      PostClose();
      return true;
    default:
      return false;
  }
}
