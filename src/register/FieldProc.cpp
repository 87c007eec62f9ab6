// The field procedure in front of every register edit control (see FieldProc.h): a table of
// messages to handlers; whatever a handler does not swallow goes on to the edit control.
#include "register/FieldProc.h"

#include <memory>

#include "data/OpenAccountState.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/RegisterLayout.h"
#include "register/WheelAccumulator.h"

namespace {
WNDPROC g_EditProcs[EDIT_CONTROL_COUNT] = {};
std::unique_ptr<WheelAccumulator> g_Wheel;  // made on the first wheel message

constexpr LRESULT SWALLOWED = 0;

int FieldIndexOf(HWND control) { return GetDlgCtrlID(control) - FIRST_FIELD_ID; }

LRESULT PassOn(int index, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(g_EditProcs[index], control, message, wParam, lParam);
}

void SendKeyEvent(int32_t keyCode, int index) {
  g_GridEvent = MakeKeyEvent(keyCode, index);
  g_Grid.ProcessEvent(&g_GridEvent);
}

uint32_t WheelLinesSetting() {
  UINT lines = 0;
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return DEFAULT_WHEEL_LINES;
  return lines;
}

bool ShiftIsDown() { return GetKeyState(VK_SHIFT) < 0; }

// Keys that move in the register go to the grid; Tab and Enter go on to the control too.
bool OnKeyDown(WPARAM key, int index) {
  switch (key) {
    case VK_TAB: SendKeyEvent(ShiftIsDown() ? KEY_CODE_SHIFT_TAB : KEY_CODE_TAB, index); return false;
    case VK_RETURN: SendKeyEvent(KEY_CODE_ENTER, index); return false;
    case VK_PRIOR: SendKeyEvent(KEY_CODE_PAGE_UP, index); return true;
    case VK_NEXT: SendKeyEvent(KEY_CODE_PAGE_DOWN, index); return true;
    case VK_UP: SendKeyEvent(KEY_CODE_UP, index); return true;
    case VK_DOWN: SendKeyEvent(KEY_CODE_DOWN, index); return true;
    case VK_DELETE: RowsModified = true; return false;
    default: return false;
  }
}

// Tab and carriage return are swallowed so the control does not beep. Every other character from
// the space up (accented letters and the currency signs of the code page included) and Backspace
// change the text: the row is marked as changed, or an edit made only of them would never be saved.
bool OnChar(WPARAM code) {
  if (code == '\t' || code == '\r') return true;
  if (code == '\b' || code >= ' ') RowsModified = true;
  return false;
}

// A click on a balance field or box does nothing. Otherwise the grid decides whether the
// control sees the click.
bool OnButtonDown(bool rightButton, int index) {
  g_GridEvent = MakeClickEvent(index);
  if (IsBalanceIndex(index)) return true;
  if (g_Grid.ProcessEvent(&g_GridEvent) != 0) return false;
  g_Grid.FocusCell(-1, -1);
  if (!rightButton) return true;
  return g_Grid.editR[RowOfIndex(index)]->DateStatus() == DATE_EMPTY;
}

void OnMouseWheel(WPARAM wParam, int index) {
  if (!g_Wheel) g_Wheel = std::make_unique<WheelAccumulator>(WheelLinesSetting());
  const int32_t lines = g_Wheel->Accumulate(GET_WHEEL_DELTA_WPARAM(wParam));
  if (lines != 0) SendKeyEvent(lines < 0 ? KEY_CODE_UP : KEY_CODE_DOWN, index);
}

// Cut and paste change the text, and so do Delete and Undo of the control's own context menu
// (WM_CLEAR, EM_UNDO) and Ctrl+Z (an undo): each marks the row as changed, or a change made only
// that way would never be saved.
void OnTextCommand(int index) {
  RowsModified = true;
  SendKeyEvent(KEY_CODE_CUT_PASTE, index);
}

// Keys, the mouse, an input method and the text commands move the control's caret or selection,
// or change its text, without a notification to the grid.
bool MovesCaretOrText(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_IME_STARTCOMPOSITION && message <= WM_IME_KEYLAST) ||
         (message >= WM_IME_SETCONTEXT && message <= WM_IME_KEYUP) || message == WM_CONTEXTMENU ||
         message == EM_SETSEL || message == EM_REPLACESEL || message == WM_CUT || message == WM_PASTE ||
         message == WM_CLEAR || message == WM_UNDO || message == EM_UNDO;
}

// The control's own procedure goes back in place before the control sees its last message.
LRESULT OnNcDestroy(int index, HWND control, WPARAM wParam, LPARAM lParam) {
  WNDPROC own = g_EditProcs[index];
  g_EditProcs[index] = nullptr;
  SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
  return CallWindowProcA(own, control, WM_NCDESTROY, wParam, lParam);
}
}  // namespace

void InstallFieldProc(HWND control, int index) {
  if (control == nullptr || index < 0 || index >= EDIT_CONTROL_COUNT) return;
  g_EditProcs[index] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc)));
}

LRESULT CALLBACK FieldProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = FieldIndexOf(control);
  if (index < 0 || index >= EDIT_CONTROL_COUNT || g_EditProcs[index] == nullptr) {
    return DefWindowProcA(control, message, wParam, lParam);
  }
  // The next write of the field writes the control whatever it showed.
  if (MovesCaretOrText(message)) g_Grid.OnFieldNotification(FIRST_FIELD_ID + index);
  bool swallowed = false;
  switch (message) {
    case WM_KEYDOWN: swallowed = OnKeyDown(wParam, index); break;
    case WM_CHAR: swallowed = OnChar(wParam); break;
    case WM_LBUTTONDOWN: swallowed = OnButtonDown(false, index); break;
    case WM_RBUTTONDOWN: swallowed = OnButtonDown(true, index); break;
    case WM_MOUSEWHEEL:
      OnMouseWheel(wParam, index);
      swallowed = true;
      break;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO: OnTextCommand(index); break;
    case WM_NCDESTROY: return OnNcDestroy(index, control, wParam, lParam);
    default: break;
  }
  if (swallowed) return SWALLOWED;
  return PassOn(index, control, message, wParam, lParam);
}
