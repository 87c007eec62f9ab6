// The driver's end of the probe (tests/e2e/probe): hooks the probe DLL into the program's thread,
// shares a block and an event with it, and waits for its answers to markers. This is how the
// driver knows that the program has taken in what it was sent, without fixed sleeps.
#include "e2e/driver/ProbeLink.h"

#include <map>

#include "e2e/driver/DriverInternal.h"

namespace e2e {

namespace {

std::map<DWORD, ProbeLink*>& LinksByThread() {
  static std::map<DWORD, ProbeLink*> links;
  return links;
}

HMODULE ProbeModule() {
  static HMODULE module = [] {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string dll = path;
    return LoadLibraryA((dll.substr(0, dll.find_last_of('\\') + 1) + "e2e_probe.dll").c_str());
  }();
  return module;
}

}  // namespace

ProbeLink::ProbeLink(HANDLE process, DWORD processId, const Window& main)
    : process_(process),
      processId_(processId),
      main_(main.handle()),
      thread_(main.ThreadId()),
      message_(RegisterWindowMessageA(e2e_probe::PROBE_MESSAGE)) {
  char name[64];
  e2e_probe::ProbeName(name, "Block", processId);
  mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                sizeof(e2e_probe::ProbeBlock), name);
  if (mapping_)
    block_ = static_cast<e2e_probe::ProbeBlock*>(
        MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(e2e_probe::ProbeBlock)));
  e2e_probe::ProbeName(name, "Answered", processId);
  answered_ = CreateEventA(nullptr, FALSE, FALSE, name);
  HMODULE module = ProbeModule();
  auto hook = module
                  ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "ProbeHook")))
                  : nullptr;
  if (!block_ || !answered_ || !hook) {
    error_ =
        "cannot set up the probe (e2e_probe.dll beside the driver), error " + std::to_string(GetLastError());
    return;
  }
  block_->menuWindow = main.handle();
  block_->answered = 0;
  hook_ = SetWindowsHookExA(WH_GETMESSAGE, hook, module, thread_);
  if (!hook_) {
    error_ = "cannot hook the program's thread, error " + std::to_string(GetLastError());
    return;
  }
  LinksByThread()[thread_] = this;
}

ProbeLink::~ProbeLink() {
  auto& links = LinksByThread();
  auto it = links.find(thread_);
  if (it != links.end() && it->second == this) links.erase(it);
  if (hook_) UnhookWindowsHookEx(hook_);
  if (block_) UnmapViewOfFile(block_);
  if (mapping_) CloseHandle(mapping_);
  if (answered_) CloseHandle(answered_);
}

ProbeLink* ProbeLink::ForThread(DWORD thread) {
  auto& links = LinksByThread();
  auto it = links.find(thread);
  return it == links.end() ? nullptr : it->second;
}

INPUT ProbeLink::KeyMarker() {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = e2e_probe::MARKER_KEY;
  input.ki.dwFlags = KEYEVENTF_KEYUP;
  input.ki.dwExtraInfo = static_cast<ULONG_PTR>(++serial_);
  return input;
}

LONG ProbeLink::PostMarker(UINT command) {
  PostThreadMessageA(thread_, message_, command, ++serial_);
  return serial_;
}

// A modal dialog is shown only when its loop first finds the queue empty, which is just after
// the probe answered a marker that loop fetched: until then its owner is disabled and no window
// of the program can take input. Waits that moment out (it lasts far less than a millisecond).
void ProbeLink::AwaitShownDialog() {
  auto steady = [this] {
    if (!IsWindow(main_) || IsWindowEnabled(main_)) return true;
    for (const Window& w : TopLevelWindowsOf(processId_, true))
      if (w.IsEnabled()) return true;
    return false;
  };
  DWORD start = GetTickCount();
  while (!steady() && GetTickCount() - start < WAIT_MS && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT)
    Sleep(1);
}

bool ProbeLink::Await(LONG serial, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (block_->answered == serial) {
      AwaitShownDialog();
      return true;
    }
    DWORD spent = GetTickCount() - start;
    if (spent >= timeoutMs) break;
    HANDLE handles[2] = {answered_, process_};
    if (WaitForMultipleObjects(2, handles, FALSE, timeoutMs - spent) == WAIT_OBJECT_0 + 1)
      return block_->answered == serial;  // the program ended
  }
  return false;
}

bool ProbeLink::Settle(DWORD timeoutMs) { return ready() && Await(PostMarker(0), timeoutMs); }

bool ProbeLink::Paint(bool all, DWORD timeoutMs) {
  return ready() && Await(PostMarker(all ? e2e_probe::PAINT_ALL : e2e_probe::PAINT_PENDING), timeoutMs);
}

int ProbeLink::MenuState(int commandId, DWORD timeoutMs) {
  if (!ready() || !Await(PostMarker(static_cast<UINT>(commandId)), timeoutMs)) return -2;
  return block_->menuState;
}

}  // namespace e2e
