// The driver's link to the probe DLL it hooks into the program under test (one per program).
#pragma once

#include <windows.h>

#include <string>

#include "e2e/driver/Driver.h"
#include "e2e/probe/ProbeProtocol.h"

namespace e2e {

class ProbeLink {
 public:
  ProbeLink(HANDLE process, DWORD processId, const Window& main);
  ~ProbeLink();
  ProbeLink(const ProbeLink&) = delete;
  ProbeLink& operator=(const ProbeLink&) = delete;

  bool ready() const { return hook_ != nullptr; }
  const std::string& error() const { return error_; }
  static ProbeLink* ForThread(DWORD thread);  // the link hooked into that thread, if any

  // A key release for the end of an input batch; Await(serial()) then waits for its answer.
  INPUT KeyMarker();
  LONG serial() const { return serial_; }
  bool Await(LONG serial, DWORD timeoutMs);

  // Waits until every message posted to the program's thread so far has been dispatched.
  bool Settle(DWORD timeoutMs);
  // GetMenuState of the main window's menu, read inside the program; -2 when no answer came.
  int MenuState(int commandId, DWORD timeoutMs);
  // Has the program paint its main window (see e2e_probe::PAINT_PENDING); false when no answer came.
  bool Paint(bool all, DWORD timeoutMs);

 private:
  LONG PostMarker(UINT command);
  void AwaitShownDialog();

  HANDLE process_;
  DWORD processId_;
  HWND main_;
  DWORD thread_;
  UINT message_;
  HANDLE mapping_ = nullptr;
  HANDLE answered_ = nullptr;
  e2e_probe::ProbeBlock* block_ = nullptr;
  HHOOK hook_ = nullptr;
  LONG serial_ = 0;
  std::string error_;
};

}  // namespace e2e
