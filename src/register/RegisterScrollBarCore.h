// The register scroll bar's range and position for a view, a focus row and a top index.
// Windows-free.
#pragma once

struct ScrollState {
  int maximum;  // visible records - 1, as remembered for the scroll-bar handling
  int rangeEnd;  // the range set on the control: the maximum, never below 0
  int position;  // the focused record's index in the view
};

// Up to 17 records the view never scrolls, so the position is the focus row alone.
ScrollState ComputeScrollState(int visibleCount, int focusRow, int topIndex);
