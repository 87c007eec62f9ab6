// A library of the system folder loaded the first time one of its functions is asked for and
// freed when its owner goes: what only a few commands use stays out of the program's start.
#pragma once
#include <windows.h>

class SystemLibrary {
 public:
  explicit SystemLibrary(const char* fileName) : m_FileName(fileName) {}
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;
  ~SystemLibrary();

  // The function's address, the library loaded first if need be; null when the library cannot
  // be loaded (it is tried once) or does not export the function.
  template <typename Function>
  Function Find(const char* name) {
    // Through void (*)(), which converts to every function type without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(Address(name)));
  }

 private:
  FARPROC Address(const char* name);

  const char* m_FileName;
  HMODULE m_Module = nullptr;
  bool m_Tried = false;
};
