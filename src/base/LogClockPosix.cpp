// Log time stamps off Windows: milliseconds of a steady clock, as a signed 32-bit count.
#include "base/Log.h"

#include <chrono>

int32_t LogTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<int32_t>(static_cast<uint32_t>(ms.count()));
}
