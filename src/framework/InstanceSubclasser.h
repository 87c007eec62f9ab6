// The bookkeeping under WindowBaseClass: which object answers for a subclassed window, which
// procedure the window had before, handing messages on to it, and undoing the subclass.
#pragma once
#include <windows.h>

#include <map>

class WindowBaseClass;

class InstanceSubclasser {
 public:
  InstanceSubclasser() = default;
  InstanceSubclasser(const InstanceSubclasser&) = delete;
  InstanceSubclasser& operator=(const InstanceSubclasser&) = delete;
  // Empties both maps; windows still subclassed keep their procedure (only happens at exit).
  virtual ~InstanceSubclasser();

  // Registers object for window and installs newProc as its procedure, keeping the previous one.
  // A window that is still subclassed only gets the new object: its saved procedure stays.
  void Subclass(HWND window, WNDPROC newProc, WindowBaseClass* object);

  // Hands a message to the window's saved procedure; on WM_DESTROY and WM_NCDESTROY the subclass
  // is undone first. A window without a saved procedure logs a line and gets 0.
  LRESULT CallOldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Puts the saved procedure back and forgets the window; false (entries kept) when the
  // system refuses.
  bool Unsubclass(HWND window);

  // The object registered for window, or null.
  WindowBaseClass* Lookup(HWND window) const;

  // The procedure saved for window, or null (for tests and diagnostics).
  WNDPROC SavedProcedure(HWND window) const;

 private:
  std::map<HWND, WindowBaseClass*> m_objects;
  std::map<HWND, WNDPROC> m_wndProcSaved;
};

// The program's one subclasser, alive from static start-up to exit.
extern InstanceSubclasser g_Subclasser;
