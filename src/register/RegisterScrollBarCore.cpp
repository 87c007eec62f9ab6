// The register scroll bar's state (see RegisterScrollBarCore.h).
#include "register/RegisterScrollBarCore.h"

ScrollState ComputeScrollState(int visibleCount, int focusRow, int topIndex) {
  ScrollState state;
  state.maximum = visibleCount - 1;
  state.rangeEnd = state.maximum < 0 ? 0 : state.maximum;
  state.position = visibleCount > 17 ? focusRow + topIndex : focusRow;
  return state;
}
