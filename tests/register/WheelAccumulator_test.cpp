// Mouse-wheel deltas to signed line counts: one notch is always one move, in the right direction.
#include "register/WheelAccumulator.h"

#include <gtest/gtest.h>

namespace {

TEST(WheelAccumulator, OneNotchMovesOnceWhateverTheLinesSetting) {
  // 0xFFFFFFFF is the system's "one page per notch" setting.
  for (uint32_t lines : {1u, 3u, 18u, 40u, 0xFFFFFFFFu}) {
    WheelAccumulator wheel(lines);
    const int32_t up = wheel.Accumulate(WHEEL_NOTCH);
    EXPECT_LT(up, 0) << "away from the user moves up, lines " << lines;
    EXPECT_GE(up, -18) << "at most 18 lines, setting " << lines;
    EXPECT_GT(wheel.Accumulate(-WHEEL_NOTCH), 0) << "towards the user moves down, lines " << lines;
  }
}

TEST(WheelAccumulator, PartsOfANotchAddUpAcrossMessages) {
  WheelAccumulator wheel(3);
  EXPECT_EQ(wheel.Accumulate(40), 0);
  EXPECT_EQ(wheel.Accumulate(40), 0);
  EXPECT_EQ(wheel.Accumulate(40), -3);  // the third part completes the notch
  EXPECT_EQ(wheel.Accumulate(40), 0);  // nothing left over from the completed notch
  EXPECT_EQ(wheel.Accumulate(-40), 0);  // turning back cancels the part kept
  EXPECT_EQ(wheel.Accumulate(-120), 3);
  EXPECT_EQ(wheel.Accumulate(-250), 6);  // two notches and a part
  EXPECT_EQ(wheel.Accumulate(-110), 3);  // the kept 10 completes the next one
}

}  // namespace
