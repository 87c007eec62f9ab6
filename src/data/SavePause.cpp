// Reads the pause of the kill tests' hook once from the environment and sleeps it at each step.
#include "data/SavePause.h"

#include <windows.h>

#include <cstdlib>

namespace {
constexpr char SAVE_PAUSE_VARIABLE[] = "TARVELLAN_TEST_SAVE_PAUSE_MS";
constexpr DWORD LONGEST_PAUSE_MS = 2000;

DWORD ConfiguredPause() {
  char text[16] = "";
  const DWORD length = GetEnvironmentVariableA(SAVE_PAUSE_VARIABLE, text, sizeof text);
  if (length == 0 || length >= sizeof text) return 0;
  const long ms = std::strtol(text, nullptr, 10);
  return ms <= 0 ? 0 : static_cast<DWORD>(ms < static_cast<long>(LONGEST_PAUSE_MS) ? ms : LONGEST_PAUSE_MS);
}
}  // namespace

void PauseInsideSave() {
  static const DWORD pause = ConfiguredPause();
  if (pause != 0) Sleep(pause);
}
