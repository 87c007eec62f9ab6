// Wheel deltas to line counts (see WheelAccumulator.h).
#include "register/WheelAccumulator.h"

// Caps the setting before the signed cast, so a huge value cannot turn negative; Accumulate
// multiplies whole notches by it.
WheelAccumulator::WheelAccumulator(uint32_t linesSetting)
    : m_Lines(static_cast<int32_t>(linesSetting > MAX_WHEEL_LINES ? MAX_WHEEL_LINES : linesSetting)) {}

int32_t WheelAccumulator::Accumulate(int32_t delta) {
  const int32_t total = delta + m_Remainder;
  // With 3 lines, deltas 100 then 40 return 0, then -3, and keep 20.
  m_Remainder = total % WHEEL_NOTCH;
  return -(total / WHEEL_NOTCH) * m_Lines;
}
