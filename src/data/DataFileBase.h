// DATAFILEBASE, DATAFILEINPUT and DATAFILEOUTPUT: whole files read or written in one block (the
// options file). Mode 0 writes (through a temporary file put in place at Write), mode 1 reads an
// existing file, any other mode opens or creates the file with no access rights. A folder in the
// file's place is a file that cannot be opened, in every mode.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "data/FileHandle.h"
#include "data/SafeSave.h"

constexpr char DATAFILE_WRITE_ERROR_MESSAGE[] = "An error occured while trying to write to the file.";
constexpr char DATAFILE_WRITE_ERROR_TITLE[] = "Error: DATAFILEOUTPUT::Write";

class DATAFILEBASE {
 public:
  DATAFILEBASE(const char* path, int mode);
  ~DATAFILEBASE();
  DATAFILEBASE(const DATAFILEBASE&) = delete;
  DATAFILEBASE& operator=(const DATAFILEBASE&) = delete;

 protected:
  std::unique_ptr<char[]> m_Path;  // PATH_BUFFER_SIZE bytes
  int m_Mode;
  DWORD m_Access;
  DWORD m_Share;
  DWORD m_Creation;
  FileHandle m_hFile;  // modes other than 0
  TemporaryFile m_Output;  // mode 0
};

class DATAFILEINPUT : public virtual DATAFILEBASE {
 public:
  explicit DATAFILEINPUT(const char* path) : DATAFILEBASE(path, 1) {}
  // The whole file in one read: its size, or 0 (file closed) when it is missing, empty, larger
  // than capacity, cut short or unreadable. Never puts more than capacity bytes into buffer.
  uint32_t Read(void* buffer, uint32_t capacity);

  uint32_t m_BytesRead = 0;
};

class DATAFILEOUTPUT : public virtual DATAFILEBASE {
 public:
  DATAFILEOUTPUT(const char* path, int mode) : DATAFILEBASE(path, mode) {}
  // Mode 0: writes the whole file and puts it in place. 0 at once, silently, when the file could
  // not be opened; any later failure shows the write error (no owner, no icon) and leaves the
  // old file as it was.
  bool Write(const void* buffer, uint32_t bytes);

  uint32_t m_BytesWritten = 0;
};
