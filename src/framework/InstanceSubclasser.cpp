// InstanceSubclasser: the two handle-keyed maps behind WindowBaseClass and the hand-on of
// messages to the procedure a window had before it was subclassed.
#include "framework/InstanceSubclasser.h"

#include "base/Log.h"

InstanceSubclasser g_Subclasser;

InstanceSubclasser::~InstanceSubclasser() {
  m_objects.clear();
  m_wndProcSaved.clear();
}

void InstanceSubclasser::Subclass(HWND window, WNDPROC newProc, WindowBaseClass* object) {
  m_objects[window] = object;
  // Subclassing twice would save newProc as its own predecessor and recurse without end.
  if (m_wndProcSaved.count(window) != 0) return;
  const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(newProc));
  m_wndProcSaved[window] = reinterpret_cast<WNDPROC>(previous);
}

LRESULT InstanceSubclasser::CallOldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC saved = SavedProcedure(window);
  if (saved == nullptr) {
    LogMessage("InstanceSubclasser::CallOldProc: No m_wndProcSaved hWnd %i",
               static_cast<int>(reinterpret_cast<INT_PTR>(window)));
    return 0;
  }
  // The window's own procedure sees its destruction with itself back in place, and no later
  // message of the window reaches the object.
  if (message == WM_DESTROY || message == WM_NCDESTROY) Unsubclass(window);
  return CallWindowProcA(saved, window, message, wParam, lParam);
}

bool InstanceSubclasser::Unsubclass(HWND window) {
  const WNDPROC saved = SavedProcedure(window);
  if (saved == nullptr) return false;
  if (SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved)) == 0) {
    return false;  // tried again on WM_NCDESTROY
  }
  m_objects.erase(window);
  m_wndProcSaved.erase(window);
  return true;
}

WindowBaseClass* InstanceSubclasser::Lookup(HWND window) const {
  const auto found = m_objects.find(window);
  return found == m_objects.end() ? nullptr : found->second;
}

WNDPROC InstanceSubclasser::SavedProcedure(HWND window) const {
  const auto found = m_wndProcSaved.find(window);
  return found == m_wndProcSaved.end() ? nullptr : found->second;
}
