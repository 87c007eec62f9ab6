// Turns mouse-wheel deltas into signed line counts, keeping the part of a notch not yet used.
// Windows-free: the caller reads the system's lines-per-notch setting.
#pragma once
#include <cstdint>

constexpr int32_t WHEEL_NOTCH = 120;
constexpr uint32_t DEFAULT_WHEEL_LINES = 3;  // when the setting cannot be read
constexpr uint32_t MAX_WHEEL_LINES = 18;  // a page scroll setting counts as 18 lines

class WheelAccumulator {
 public:
  explicit WheelAccumulator(uint32_t linesSetting);

  // Negative: the wheel turned away from the user (move up); positive: towards (move down).
  int32_t Accumulate(int32_t delta);

 private:
  int32_t m_Lines;
  int32_t m_Remainder = 0;
};
