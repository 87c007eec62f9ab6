// The shell-open seam: ShellExecuteA with the open action (no verb), no parameters, no folder.
#include "accessories/ShellOpen.h"

#include <shellapi.h>

namespace {
void RealShellOpen(HWND owner, const char* address) {
  ShellExecuteA(owner, nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
}
}  // namespace

ShellOpenSeam g_ShellOpenSeam = RealShellOpen;

void OpenWithShell(HWND owner, const char* address) {
  if (address == nullptr || address[0] == '\0') return;
  g_ShellOpenSeam(owner, address);
}

void ResetShellOpenSeam() { g_ShellOpenSeam = RealShellOpen; }
