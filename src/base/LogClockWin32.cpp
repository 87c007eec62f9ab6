// Log time stamps on Windows: the multimedia timer's millisecond tick, taken as signed. The
// multimedia library is loaded for the first stamp, so a start without the log does without it.
#include <windows.h>
#include <mmsystem.h>

#include "base/Log.h"
#include "base/SystemLibrary.h"

int32_t LogTickCount() {
  static SystemLibrary multimedia("winmm.dll");
  static const auto tick = multimedia.Find<decltype(&timeGetTime)>("timeGetTime");
  // Without the library, the system's own millisecond count since start, the same clock.
  return static_cast<int32_t>(tick != nullptr ? tick() : GetTickCount());
}
