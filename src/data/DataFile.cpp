// DataFile: opening, reading, writing and counting account files, with the messages the user
// sees when that fails.
#include "data/DataFile.h"

#include <cstring>

#include "data/AccountFileCore.h"
#include "data/FaultCountdown.h"
#include "base/BoundedText.h"
#include "base/Log.h"
#include "base/PathLimits.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

// Reads account files through m_hFile and saves them through m_Output, one path at a time. Both
// ways of opening start with Reset, so a new open drops an unfinished save and closes a file being
// read. A save runs from OpenFileForWriting through the write calls to CloseFile, whose Commit
// decides whether it took effect. A whole read runs from OpenFileForWholeRead through
// ReadNextBytes to CloseFile, or to FailWholeRead when a read fails. Paths that fail to open or
// save are logged and reported to the user here.
DataFile g_DataFile;
ReadFaults g_ReadFaults;

namespace {
bool g_ShowSaveFailures = true;

void ShowUnableToOpen(const char* path) {
  char text[PATH_BUFFER_SIZE + 64];
  FormatText(text, UNABLE_TO_OPEN_FORMAT, path);
  ShowMessageBox(g_hWnd, text, FILE_READ_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}

void ShowSaveFailed() {
  if (!g_ShowSaveFailures) return;
  ShowMessageBox(g_hWnd, NOT_ENOUGH_SPACE_MESSAGE, ERROR_SAVING_FILE_TITLE, MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void ShowSaveFailures(bool show) { g_ShowSaveFailures = show; }

DataFile::DataFile()
    : m_Path{}, m_Access(GENERIC_READ | GENERIC_WRITE), m_Share(0), m_Creation(OPEN_EXISTING) {}

DataFile::~DataFile() = default;

bool DataFile::StorePath(const char* path) {
  // Clearing first leaves nothing of a longer earlier path behind the new one. After a failure
  // m_Path is empty, so it cannot name some other file.
  std::memset(m_Path, 0, sizeof m_Path);
  if (CopyText(m_Path, path)) return true;
  std::memset(m_Path, 0, sizeof m_Path);  // a path that does not fit is never cut
  return false;
}

void DataFile::Reset() {
  m_Output.Discard();
  m_hFile.Close();
}

int DataFile::OpenFileForReading(const char* path) {
  Reset();
  // OpenFileForWriting leaves CREATE_ALWAYS in m_Creation, which would empty the account file if
  // it were still set at the CreateFileA below.
  m_Creation = OPEN_EXISTING;
  if (!StorePath(path)) {
    LogMessage("DataFile::OpenFileForReading: path too long\n%s", path);
    // The caller's path is shown because StorePath has just emptied m_Path.
    ShowUnableToOpen(path);
    return 0;
  }
  // The open below asks for write access too, which Windows refuses on a read-only file, so the
  // attribute is cleared first. A failure is only logged, since the open itself decides whether
  // the file can be used.
  if (!SetFileAttributesA(m_Path, FILE_ATTRIBUTE_NORMAL))
    LogMessage("DataFile::OpenFileForReading: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
  HANDLE h = INVALID_HANDLE_VALUE;
  // A test fault takes the place of the system call and sets the error code itself, so the log and
  // the message come out as for a real sharing violation.
  if (FaultHits(g_ReadFaults.failCallAt)) SetLastError(ERROR_SHARING_VIOLATION);
  else h = CreateFileA(m_Path, m_Access, m_Share, nullptr, m_Creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    LogMessage("DataFile::OpenFileForReading: CreateFile: m_hFile %i, error %i\n%s", -1,
               static_cast<int>(GetLastError()), m_Path);
    ShowUnableToOpen(m_Path);
    return 0;
  }
  m_hFile.reset(h);
  return 1;
}

void DataFile::FailWholeReadAt(const char* step) {
  // GetLastError has to be read before CloseFile, whose own system call may change it. The close
  // leaves m_Path alone, so the message can still name the file.
  LogMessage("DataFile::ReadWholeFile: %s: error %i\n%s", step, static_cast<int>(GetLastError()), m_Path);
  CloseFile();
  ShowUnableToOpen(m_Path);
}

void DataFile::FailWholeRead() { FailWholeReadAt("read"); }

bool DataFile::OpenFileSize(uint64_t& size) {
  LARGE_INTEGER got;
  if (FaultHits(g_ReadFaults.failCallAt)) {
    SetLastError(ERROR_LOCK_VIOLATION);
    return false;
  }
  if (!GetFileSizeEx(m_hFile.get(), &got)) return false;
  size = static_cast<uint64_t>(got.QuadPart);
  return true;
}

bool DataFile::OpenFileForWholeRead(const char* path, uint64_t& size) {
  if (!OpenFileForReading(path)) return false;
  if (OpenFileSize(size)) return true;
  FailWholeReadAt("size");
  return false;
}

bool DataFile::ReadNextBytes(void* into, std::size_t count) {
  unsigned char* const bytes = static_cast<unsigned char*>(into);
  // A short read is continued, not refused: if 300 bytes arrive as 200 and 100, the second call
  // writes at offset 200 and asks for 100. A successful read of 0 bytes means the end of the file
  // and must stop the loop, which would otherwise never end.
  for (std::size_t done = 0; done < count;) {
    if (FaultHits(g_ReadFaults.failCallAt)) {
      SetLastError(ERROR_LOCK_VIOLATION);
      return false;
    }
    DWORD got = 0;
    if (!m_hFile.valid() ||
        !ReadFile(m_hFile.get(), bytes + done, static_cast<DWORD>(count - done), &got, nullptr) || got == 0)
      return false;
    done += got;
  }
  return true;
}

int DataFile::OpenFileForWriting(const char* path) {
  Reset();
  m_Creation = CREATE_ALWAYS;
  if (!StorePath(path)) {
    LogMessage("DataFile::OpenFileForWriting: path too long\n%s", path);
    ShowSaveFailed();
    return 0;
  }
  if (!m_Output.Create(m_Path)) {
    LogMessage("DataFile::OpenFileForWriting: CreateFile: error %i\n%s",
               static_cast<int>(m_Output.lastError()), m_Path);
    ShowSaveFailed();
    return 0;
  }
  return 1;
}

bool DataFile::FinishSave() {
  if (m_Output.Commit()) return true;
  LogMessage("DataFile::CloseFile: save failed, error %i\n%s", static_cast<int>(m_Output.lastError()),
             m_Path);
  ShowSaveFailed();
  return false;
}

bool DataFile::CloseFile() {
  // The save is looked at first because it needs its commit, and only its result can make this
  // function return false. With nothing open the call does nothing and returns true.
  if (m_Output.IsOpen()) return FinishSave();
  if (!m_hFile.valid()) return true;
  const HANDLE h = m_hFile.get();
  if (!m_hFile.Close())
    LogMessage("DataFile::CloseFile: nResult %i, error %i", static_cast<int>(reinterpret_cast<intptr_t>(h)),
               static_cast<int>(GetLastError()));
  return true;
}

// The result tells only whether the system call worked. A file shorter than the header still gives
// true, with the smaller count in bytesRead, so a caller that needs the whole header must compare
// that count.
bool DataFile::ReadAccountData(ACCOUNTDATA& buffer, uint32_t* bytesRead) {
  DWORD read = 0;
  const BOOL ok = m_hFile.valid() && ReadFile(m_hFile.get(), &buffer, sizeof buffer, &read, nullptr);
  if (bytesRead) *bytesRead = read;
  return ok != FALSE;
}

// Unlike ReadAccountData, a short read is a failure here, so the end of the file, a cut-off record
// and a read error all look alike to the caller.
bool DataFile::ReadRecord(TransactionRecord& buffer) {
  DWORD read = 0;
  return m_hFile.valid() && ReadFile(m_hFile.get(), &buffer, sizeof buffer, &read, nullptr) &&
         read == sizeof buffer;
}

// The public write calls all end here. A write that moves fewer bytes than asked counts as failed
// even if the system call succeeded; it is logged without a message box, which is left to
// FinishSave.
bool DataFile::WriteBytes(const void* bytes, uint32_t count) {
  uint32_t written = 0;
  const bool ok = m_Output.Write(bytes, count, &written);
  if (!ok || written != count)
    LogMessage("DataFile::write bResult %i lpNumberOfBytesWritten %i", ok ? 1 : 0, static_cast<int>(written));
  return ok && written == count;
}

bool DataFile::WriteAccountData(const ACCOUNTDATA& buffer) { return WriteBytes(&buffer, sizeof buffer); }

bool DataFile::write(const TransactionRecord& buffer) { return WriteBytes(&buffer, sizeof buffer); }

bool DataFile::WriteBlock(const void* bytes, uint32_t count) { return WriteBytes(bytes, count); }

long DataFile::MoveFilePointerPastACCOUNTDATA() {
  // During a save it is the temporary file's pointer that moves, otherwise that of the file being
  // read.
  const HANDLE h = m_Output.IsOpen() ? m_Output.handle() : m_hFile.get();
  if (!IsOpen()) {
    LogMessage("Error: DataFile::MoveFilePointerPastACCOUNTDATA: File is not open ");
    return -1;
  }
  return static_cast<long>(SetFilePointer(h, static_cast<LONG>(ACCOUNT_HEADER_SIZE), nullptr, FILE_BEGIN));
}

// Opens through OpenFileForReading, so a call in the middle of a save or a read on the same object
// drops that work.
long DataFile::FileCountAcctRecords(const char* path) {
  if (!OpenFileForReading(path)) return 0;
  LARGE_INTEGER size;
  const bool known = GetFileSizeEx(m_hFile.get(), &size) != FALSE;
  // Closed before any message box, so the file, opened without sharing, is not kept from other
  // programs while the box waits.
  CloseFile();
  if (!known) return 0;
  if (size.QuadPart == 0) {
    ShowMessageBox(nullptr, FILE_WAS_EMPTY_MESSAGE, FILE_COUNT_TITLE, MB_OK);
    return 0;
  }
  const uint32_t count = CountAccountRecords(static_cast<uint64_t>(size.QuadPart));
  // A long has 32 bits on Windows, so a count above 2147483647 is held at that value; the plain
  // cast would make it negative.
  return count > 0x7FFFFFFFu ? 0x7FFFFFFFL : static_cast<long>(count);
}

bool DataFile::IsOpen() const { return m_hFile.valid() || m_Output.IsOpen(); }

// A folder of that name counts as existing too, and false can also mean that the attributes could
// not be read.
bool DataFile::FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
