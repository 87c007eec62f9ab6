// The register scroll bar's state (see ScrollPosition.h).
#include "ui/register/ScrollPosition.h"

ScrollState ComputeScrollState(int visibleCount, int focusRow, int topIndex) {
  ScrollState state;
  state.maximum = visibleCount - 1;
  state.rangeEnd = state.maximum < 0 ? 0 : state.maximum;
  state.position = visibleCount > 17 ? focusRow + topIndex : focusRow;
  return state;
}
