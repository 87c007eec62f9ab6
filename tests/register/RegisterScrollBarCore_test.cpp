// The register scroll bar's range and position over the view.
#include "register/RegisterScrollBarCore.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollPosition, PositionCountsTheTopIndexOnlyWhenTheViewScrolls) {
  struct Case {
    int visibleCount, focusRow, topIndex;
    int maximum, rangeEnd, position;
  };
  const Case cases[] = {
      {0, 0, 0, -1, 0, 0},  // no account: the range stays 0..0
      {1, 0, 0, 0, 0, 0},    {17, 5, 3, 16, 16, 5},  // 17 records fit: the top index is not counted
      {18, 5, 3, 17, 17, 8}, {40, 17, 22, 39, 39, 39},
  };
  for (const Case& c : cases) {
    const ScrollState state = ComputeScrollState(c.visibleCount, c.focusRow, c.topIndex);
    EXPECT_EQ(state.maximum, c.maximum) << c.visibleCount;
    EXPECT_EQ(state.rangeEnd, c.rangeEnd) << c.visibleCount;
    EXPECT_EQ(state.position, c.position) << c.visibleCount;
  }
}

}  // namespace
