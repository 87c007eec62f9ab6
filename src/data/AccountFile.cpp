// Reading an account file into the register and writing the register back, through g_DataFile.
#include "data/AccountFile.h"

#include <new>
#include <vector>

#include "data/AccountFileFormat.h"
#include "data/DataFile.h"
#include "data/TransactionList.h"
#include "shell/Log.h"
#include "ui/framework/UserSeam.h"
#include "ui/register/MainWindowShared.h"

namespace {
// The bytes of the last save, kept: a save follows most edits, and memory taken fresh for every
// save of a large register costs more than the copy itself.
std::vector<unsigned char> g_SaveBytes;

void ShowNotAccountFile() {
  ShowMessageBox(g_hWnd, NOT_ACCOUNT_FILE_MESSAGE, FILE_TYPE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}

// The records of the account file g_DataFile has open, read straight into the register's rows.
class OpenFileRecords : public RecordSource {
 public:
  std::size_t ReadRecords(TransactionRecord* records, std::size_t count) override {
    return g_DataFile.ReadRecords(records, static_cast<uint32_t>(count));
  }
};

// Reads count records from byte 128 on into the list. False only when memory runs out; a file
// that shrank since it was counted gives what it still holds.
bool ReadRows(const char* path, long count, TransactionList& list) {
  if (!g_DataFile.OpenFileForReading(path)) return true;
  g_DataFile.MoveFilePointerPastACCOUNTDATA();
  OpenFileRecords source;
  const bool enoughMemory = AppendRecordsFrom(source, static_cast<std::size_t>(count), list);
  g_DataFile.CloseFile();
  return enoughMemory;
}

// More rows than memory holds: refused like any other damaged file.
bool RefuseForMemory(TransactionList& list, long count) {
  g_DataFile.CloseFile();
  list.Clear();
  LogMessage("ReadAccountFile: out of memory at %i rows", static_cast<int>(count));
  ShowNotAccountFile();
  return false;
}
}  // namespace

bool ReadAccountHeader(const char* path, ACCOUNTDATA& header) {
  if (!g_DataFile.OpenFileForReading(path)) return false;
  ACCOUNTDATA buffer{};
  uint32_t read = 0;
  g_DataFile.ReadAccountData(buffer, &read);
  g_DataFile.CloseFile();
  header = buffer;
  return true;
}

bool ReadAccountFile(const char* path, ACCOUNTDATA& header, TransactionList& list) {
  if (!g_DataFile.OpenFileForReading(path)) return false;
  ACCOUNTDATA buffer{};
  uint32_t read = 0;
  g_DataFile.ReadAccountData(buffer, &read);
  g_DataFile.CloseFile();
  if (read < ACCOUNT_HEADER_SIZE || buffer.fileMark != ACCOUNT_FILE_MARK) {
    ShowNotAccountFile();
    return false;
  }
  header = buffer;
  const long count = g_DataFile.FileCountAcctRecords(path);
  if (count > 0 && !ReadRows(path, count, list)) return RefuseForMemory(list, count);
  // The register is never empty.
  if (list.IsEmpty() && list.AppendEmpty() == nullptr) return RefuseForMemory(list, count);
  return true;
}

bool WriteAccountFile(const char* path, const ACCOUNTDATA& header, const TransactionList& list) {
  std::vector<unsigned char>& bytes = g_SaveBytes;
  try {
    BuildAccountFileBytes(header, list, bytes);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(g_hWnd, NOT_ENOUGH_SPACE_MESSAGE, ERROR_SAVING_FILE_TITLE, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (!g_DataFile.OpenFileForWriting(path)) return false;
  g_DataFile.WriteBlock(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return g_DataFile.CloseFile();
}

bool WriteNewAccountFile(const char* path, const ACCOUNTDATA& header) {
  if (!g_DataFile.OpenFileForWriting(path)) return false;
  g_DataFile.WriteAccountData(header);
  return g_DataFile.CloseFile();
}
