// The driver's probe inside the program under test: a WH_GETMESSAGE hook procedure that answers
// the driver's markers (see ProbeProtocol.h) and swallows them, so the program never sees them.
// It tells the driver when the program has taken in its input, and reads the program's menu,
// which under Wine no other process can read.
#include <windows.h>

#include "e2e/probe/ProbeProtocol.h"

namespace {

using e2e_probe::ProbeBlock;

ProbeBlock* g_block;
HANDLE g_answered;

bool OpenShared() {
  if (g_block) return true;
  char name[64];
  e2e_probe::ProbeName(name, "Block", GetCurrentProcessId());
  HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
  if (!mapping) return false;
  g_block = static_cast<ProbeBlock*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(ProbeBlock)));
  CloseHandle(mapping);  // the view keeps the mapping
  e2e_probe::ProbeName(name, "Answered", GetCurrentProcessId());
  g_answered = OpenEventA(EVENT_MODIFY_STATE, FALSE, name);
  return g_block != nullptr;
}

BOOL CALLBACK PaintOne(HWND window, LPARAM flags) {
  if (IsWindowVisible(window)) RedrawWindow(window, nullptr, nullptr, static_cast<UINT>(flags));
  return TRUE;
}

// The main window and the children (all of it, when all), then what is left to paint in the
// thread's other windows on show (a dialog, a box).
void PaintThreadWindows(bool all) {
  constexpr UINT PENDING = RDW_UPDATENOW | RDW_ALLCHILDREN;
  RedrawWindow(g_block->menuWindow, nullptr, nullptr,
               all ? PENDING | RDW_INVALIDATE | RDW_ERASE | RDW_FRAME : PENDING);
  EnumThreadWindows(GetCurrentThreadId(), PaintOne, static_cast<LPARAM>(PENDING));
}

void Answer(LONG serial, UINT command) {
  if (!OpenShared()) return;
  if (command == e2e_probe::PAINT_PENDING || command == e2e_probe::PAINT_ALL) {
    PaintThreadWindows(command == e2e_probe::PAINT_ALL);
  } else if (command != 0) {
    HMENU menu = GetMenu(g_block->menuWindow);
    g_block->menuState = menu ? static_cast<int>(GetMenuState(menu, command, MF_BYCOMMAND)) : -1;
  }
  InterlockedExchange(&g_block->answered, serial);
  if (g_answered) SetEvent(g_answered);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeHook(int code, WPARAM removed, LPARAM lParam) {
  if (code == HC_ACTION) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    static UINT probeMessage = RegisterWindowMessageA(e2e_probe::PROBE_MESSAGE);
    if (msg->message == probeMessage && msg->hwnd == nullptr) {
      if (removed) Answer(static_cast<LONG>(msg->lParam), static_cast<UINT>(msg->wParam));
      msg->message = WM_NULL;
    } else if (msg->message == WM_KEYUP && msg->wParam == e2e_probe::MARKER_KEY) {
      if (removed) Answer(static_cast<LONG>(GetMessageExtraInfo()), 0);
      msg->message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, code, removed, lParam);
}
