// The single-instance rule: a named mutex held for the whole run, and the cell shared by all
// running copies that holds the running copy's main window.
#pragma once
#include <windows.h>

// Owns one kernel handle (null when none) and closes it when it goes.
class HandleOwner {
 public:
  HandleOwner() = default;
  HandleOwner(const HandleOwner&) = delete;
  HandleOwner& operator=(const HandleOwner&) = delete;
  virtual ~HandleOwner();

  HANDLE handle() const { return m_Handle; }

 protected:
  HANDLE m_Handle = nullptr;
};

// "-" and a GUID in upper-case hexadecimal, 8-4-4-4-12: the mutex is "CheckClass" + this.
extern const char INSTANCE_GUID[];

class InstanceGuard : public HandleOwner {
 public:
  // Creates the mutex prefix + suffix, owned at first and released at once; the handle stays
  // open until the program ends. True when no other copy holds the name; otherwise the other
  // copy's main window (when it exists) is restored and brought to the front, enabled unless one
  // of its message boxes or dialogs is up, which then comes to the front in its place.
  bool IsFirstInstance(const char* prefix, const char* suffix);
};

extern InstanceGuard g_InstanceGuard;

// The running copy's main window, in a data section shared by every running copy; 0 until the
// first copy has created its window, never cleared.
extern HWND SharedMainWindow;
