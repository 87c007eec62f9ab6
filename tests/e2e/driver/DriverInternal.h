// Helpers shared by the driver's files; tests use Driver.h only.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/driver/Driver.h"

namespace e2e {

// Top-level windows of a process, front to back.
std::vector<Window> TopLevelWindowsOf(DWORD processId, bool visibleOnly);

// Settles the program that owns the window (App::Settle), when the driver has a probe in it.
void SettleOwnerOf(const Window& window);

// Polls every 10 ms until done() or the deadline; stops early when process (if given) has ended.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs, HANDLE process);

// Ends the processes whose parent is one of these (and theirs, and so on), then these.
void KillTree(const std::vector<DWORD>& processIds);

}  // namespace e2e
