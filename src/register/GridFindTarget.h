// The find engine's view of the program: the register grid g_Grid, the scroll bar, the message
// box seam and the keyboard focus; and the program's one find engine over g_Register.
#pragma once
#include "find/FindEngine.h"

class GridFindTarget : public FindTarget {
 public:
  bool GetFocusSelection(int* start, int* end) override;
  std::string GetFocusSelectedText() override;
  void SelectInFocusCell(int start, int end) override;
  void RefillRows(TransactionNode* start) override;
  void SetFocusIndexes(int row, int field) override;
  void UpdateScrollBar() override;
  void ShowMessage(FindWindowHandle owner, const char* text, const char* title, unsigned flags) override;
  void GiveFocusTo(FindWindowHandle window) override;
};

// The find engine of the program, created on first use, destroyed at exit.
FindEngine& TheFindEngine();
