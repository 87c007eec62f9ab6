// What the driver and its probe DLL (loaded into the program under test by a WH_GETMESSAGE hook)
// agree on: the block they share, the names of the block and of its event, and the two markers.
#pragma once

#include <windows.h>

#include <cstdio>

namespace e2e_probe {

// Posted to the program's thread (no window): wParam a command id whose menu state to read (0
// for none), lParam the serial to answer with. Posted messages are fetched in order, so the
// answer means every message posted before it has been dispatched.
constexpr char PROBE_MESSAGE[] = "TarvellanE2E.Probe";

// A key release of an unassigned virtual key, sent after a test's input with the serial as its
// extra information: input is fetched in order, so its answer means all that input was taken in.
constexpr WORD MARKER_KEY = 0xE8;

// Commands beyond every menu command id: the probe paints the main window and its children then
// and there (RedrawWindow with RDW_UPDATENOW), only what is left to paint or all of it, then what
// is left to paint in the thread's other windows on show (a dialog, a message box), and answers
// once the painting is done.
constexpr UINT PAINT_PENDING = 0x10001;
constexpr UINT PAINT_ALL = 0x10002;

// The block (a named file mapping per program process), written by the probe.
struct ProbeBlock {
  HWND menuWindow;  // set by the driver: whose menu to read
  volatile LONG answered;  // the last serial answered
  int menuState;  // GetMenuState of the requested command, -1 when there is none
};

// "TarvellanE2E.Block.<pid>" and "TarvellanE2E.Answered.<pid>" (an auto-reset event).
inline void ProbeName(char (&name)[64], const char* what, DWORD processId) {
  std::snprintf(name, sizeof name, "TarvellanE2E.%s.%lu", what, static_cast<unsigned long>(processId));
}

}  // namespace e2e_probe
