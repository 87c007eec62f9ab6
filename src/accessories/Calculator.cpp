// The calculator command's program: started and left to run on its own.
#include "accessories/Calculator.h"

#include "base/BoundedText.h"
#include "data/FileHandle.h"
#include "framework/UserSeam.h"

namespace {
constexpr char CALCULATOR_COMMAND[] = "calc";
constexpr char CALCULATOR_FAILED_MESSAGE[] = "Unable to load calc.exe.";
constexpr char CALCULATOR_FAILED_TITLE[] = "Error";

bool StartProcess(const char* commandLine) {
  char command[64];
  if (!CopyText(command, commandLine)) return false;
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // The calculator runs on its own; nothing waits for it, and the handles go at once.
  const FileHandle thread(process.hThread);
  const FileHandle started(process.hProcess);
  return true;
}
}  // namespace

ProcessStartSeam g_ProcessStartSeam = StartProcess;

void ResetProcessStartSeam() { g_ProcessStartSeam = StartProcess; }

void StartCalculator(HWND owner) {
  if (g_ProcessStartSeam(CALCULATOR_COMMAND)) return;
  ShowMessageBox(owner, CALCULATOR_FAILED_MESSAGE, CALCULATOR_FAILED_TITLE, MB_OK | MB_ICONINFORMATION);
}
