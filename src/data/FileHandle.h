// File handles owned by one object: closed when the owner goes, never copied. FileHandle for an
// open file (CloseHandle), SearchHandle for a directory search (FindClose).
#pragma once
#include <windows.h>

class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(HANDLE handle) : m_Handle(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : m_Handle(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      m_Handle = other.release();
    }
    return *this;
  }

  HANDLE get() const { return m_Handle; }
  bool valid() const { return m_Handle != INVALID_HANDLE_VALUE && m_Handle != nullptr; }
  HANDLE release() {
    HANDLE h = m_Handle;
    m_Handle = INVALID_HANDLE_VALUE;
    return h;
  }
  void reset(HANDLE handle) {
    Close();
    m_Handle = handle;
  }
  // Closes a valid handle; returns what CloseHandle said (true when there was nothing to close).
  bool Close() {
    if (!valid()) return true;
    const BOOL closed = CloseHandle(m_Handle);
    m_Handle = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE m_Handle = INVALID_HANDLE_VALUE;
};

class SearchHandle {
 public:
  explicit SearchHandle(HANDLE handle) : m_Handle(handle) {}
  ~SearchHandle() {
    if (valid()) FindClose(m_Handle);
  }
  SearchHandle(const SearchHandle&) = delete;
  SearchHandle& operator=(const SearchHandle&) = delete;

  HANDLE get() const { return m_Handle; }
  bool valid() const { return m_Handle != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_Handle;
};
