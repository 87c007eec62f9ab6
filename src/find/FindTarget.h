// What the find engine moves and asks outside itself: the register grid's focused cell and rows,
// the scroll bar, the message box and the keyboard focus. The program implements it over the
// real grid; tests implement it to see every move.
#pragma once
#include <string>

struct TransactionNode;

// A window handle as the engine passes it through: the find dialog, the main window.
using FindWindowHandle = void*;

// MB_OK | MB_ICONEXCLAMATION: the flags of the "Cannot find" message.
constexpr unsigned FIND_MESSAGE_FLAGS = 0x00000030u;

class FindTarget {
 public:
  virtual ~FindTarget() = default;

  // The selection of the grid's focused cell; true when it is not empty.
  virtual bool GetFocusSelection(int* start, int* end) = 0;
  // The selected text of the grid's focused cell.
  virtual std::string GetFocusSelectedText() = 0;
  // Selects start..end in the grid's focused cell (an end of -1 selects to the end).
  virtual void SelectInFocusCell(int start, int end) = 0;

  // Shows the 19 grid rows from start.
  virtual void RefillRows(TransactionNode* start) = 0;
  // Makes row, field the grid's focus cell without moving the keyboard focus.
  virtual void SetFocusIndexes(int row, int field) = 0;
  // The scroll bar's position at the focused record.
  virtual void UpdateScrollBar() = 0;

  virtual void ShowMessage(FindWindowHandle owner, const char* text, const char* title, unsigned flags) = 0;
  virtual void GiveFocusTo(FindWindowHandle window) = 0;
};
