// A file kept open with no sharing, as a backup or sync program could, so that the program under
// test can neither save over it nor copy it until it is released.
#pragma once
#include <windows.h>

#include <string>

class HeldFile {
 public:
  explicit HeldFile(const std::string& path)
      : m_File(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldFile() { Release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return m_File != INVALID_HANDLE_VALUE; }
  void Release() {
    if (held()) CloseHandle(m_File);
    m_File = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE m_File;
};
