// SystemLibrary: loaded by its full path in the system folder, never from the program's folder
// or the current one (see SystemLibrary.h).
#include "base/SystemLibrary.h"

#include "base/BoundedText.h"

namespace {
// The system folder + "\" + fileName; false when it is unknown or the path would not fit.
bool SystemPath(char (&path)[MAX_PATH], const char* fileName) {
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  return AppendText(path, "\\") && AppendText(path, fileName);
}
}  // namespace

SystemLibrary::~SystemLibrary() {
  if (m_Module != nullptr) FreeLibrary(m_Module);
}

FARPROC SystemLibrary::Address(const char* name) {
  if (!m_Tried) {
    m_Tried = true;
    char path[MAX_PATH] = {};
    if (SystemPath(path, m_FileName)) m_Module = LoadLibraryA(path);
  }
  return m_Module != nullptr ? GetProcAddress(m_Module, name) : nullptr;
}
