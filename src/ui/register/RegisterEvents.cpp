// PLACEHOLDER until the register events are written: every event is accepted and changes
// nothing, so clicks reach the edit controls as usual. To be replaced whole.
#include "ui/register/EditGrid.h"

int32_t EditGrid::ProcessEvent(GridEvent* event) {
  if (event != nullptr && event->type == EVENT_INSERT_DATE) return 0;
  return 1;
}
int32_t EditGrid::HandleClick(GridEvent*) { return 1; }
bool EditGrid::TailCheck() { return true; }
bool EditGrid::DiscardBlankTail() { return true; }
bool EditGrid::ValidateAll() { return true; }
bool EditGrid::CheckCurrentRow() { return true; }
void EditGrid::HandleScrollBar(int32_t, int32_t) {}
