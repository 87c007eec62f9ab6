// The whole-file reader and writer of the options file.
#include "data/DataFileBase.h"

#include <cstring>

#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "base/Log.h"
#include "base/PathLimits.h"
#include "framework/UserSeam.h"

namespace {
// Opens a file in the constructor and moves its content in one block, mode 0 through the temporary
// file m_Output and the other modes through m_hFile. The constructor reports no failure to its
// caller: a failed open leaves the member unopened, and Read or Write finds that and returns 0 or
// false. Write also ends the save, by Commit or Discard, so one object serves one Write.
struct ModeRules {
  DWORD access;
  DWORD creation;
};

ModeRules RulesFor(int mode) {
  if (mode == 0) return {GENERIC_WRITE, CREATE_ALWAYS};
  if (mode == 1) return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING};
  return {0, OPEN_ALWAYS};
}
}  // namespace

DATAFILEBASE::DATAFILEBASE(const char* path, int mode)
    : m_Path(new char[PATH_BUFFER_SIZE]()), m_Mode(mode), m_Share(0) {
  const ModeRules rules = RulesFor(mode);
  m_Access = rules.access;
  m_Creation = rules.creation;
  // A path that does not fit is never cut: the buffer stays empty and the open fails.
  if (path == nullptr || !CopyTextN(m_Path.get(), PATH_BUFFER_SIZE, path)) {
    std::memset(m_Path.get(), 0, PATH_BUFFER_SIZE);
    return;
  }
  // A folder of the file's name can be neither read nor replaced: the file cannot be opened.
  if (IsFolderPath(m_Path.get())) {
    LogMessage("DATAFILEBASE::DATAFILEBASE: a folder has the file's name\n%s", m_Path.get());
    return;
  }
  // Mode 1 asks for write access as well, which Windows refuses on a read-only file. In mode 0 the
  // file may not exist yet, so a failure is only logged.
  if (!SetFileAttributesA(m_Path.get(), FILE_ATTRIBUTE_NORMAL))
    LogMessage("DATAFILEBASE::DATAFILEBASE: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
  if (mode == 0) {
    m_Output.Create(m_Path.get());
    return;
  }
  m_hFile.reset(
      CreateFileA(m_Path.get(), m_Access, m_Share, nullptr, m_Creation, FILE_ATTRIBUTE_NORMAL, nullptr));
}

DATAFILEBASE::~DATAFILEBASE() = default;

uint32_t DATAFILEINPUT::Read(void* buffer, uint32_t capacity) {
  m_BytesRead = 0;
  if (!m_hFile.valid()) {
    LogMessage("DATAFILEINPUT::INVALID_HANDLE_VALUE %i", -1);
    return 0;
  }
  LARGE_INTEGER size;
  // A file of 300 bytes with a capacity of 256 is refused whole, not read in part. As capacity has
  // 32 bits, this check also keeps the cast to DWORD below from losing anything.
  if (!GetFileSizeEx(m_hFile.get(), &size) || size.QuadPart == 0 || size.QuadPart > capacity) {
    m_hFile.Close();
    return 0;
  }
  const DWORD wanted = static_cast<DWORD>(size.QuadPart);
  DWORD read = 0;
  const BOOL ok = ReadFile(m_hFile.get(), buffer, wanted, &read, nullptr);
  m_BytesRead = read;
  // A second Read on the same object ends here, since the first one left the file pointer at the
  // end.
  if (ok && read == 0) {
    m_hFile.Close();
    LogMessage("DATAFILEINPUT::Read: Error loading the file. Passed the end of the file.");
    return 0;
  }
  if (!ok || read != wanted) {
    m_hFile.Close();
    LogMessage("DATAFILEINPUT::Read: Error loading the Log file. Did not load all of the data.");
    return 0;
  }
  return read;
}

bool DATAFILEOUTPUT::Write(const void* buffer, uint32_t bytes) {
  m_BytesWritten = 0;
  if (!m_Output.IsOpen()) return false;
  const bool written = m_Output.Write(buffer, bytes, &m_BytesWritten) && m_BytesWritten == bytes;
  if (written && m_Output.Commit()) return true;
  // Reached after a failed write, a short one or a failed Commit. The temporary file is dropped
  // before the message box waits for the user.
  m_Output.Discard();
  ShowMessageBox(nullptr, DATAFILE_WRITE_ERROR_MESSAGE, DATAFILE_WRITE_ERROR_TITLE, MB_OK);
  return false;
}
