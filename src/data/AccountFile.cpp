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
constexpr uint32_t RECORDS_PER_READ = 8192;   // 1 MB per system read

void ShowNotAccountFile() {
  ShowMessageBox(g_hWnd, NOT_ACCOUNT_FILE_MESSAGE, FILE_TYPE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}

// Reads count records from byte 128 on into the list, a block at a time.
void ReadRows(const char* path, long count, TransactionList& list) {
  if (!g_DataFile.OpenFileForReading(path)) return;
  g_DataFile.MoveFilePointerPastACCOUNTDATA();
  std::vector<TransactionRecord> block(count < static_cast<long>(RECORDS_PER_READ) ? count : RECORDS_PER_READ);
  long left = count;
  while (left > 0) {
    const uint32_t wanted = left < static_cast<long>(block.size()) ? static_cast<uint32_t>(left)
                                                                   : static_cast<uint32_t>(block.size());
    const uint32_t got = g_DataFile.ReadRecords(block.data(), wanted);
    for (uint32_t i = 0; i < got; ++i) list.AppendRecord(block[i]);
    if (got < wanted) break;   // the file shrank since it was counted
    left -= got;
  }
  g_DataFile.CloseFile();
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
  try {
    if (count > 0) ReadRows(path, count, list);
  } catch (const std::bad_alloc&) {
    // More rows than memory holds: refused like any other damaged file.
    g_DataFile.CloseFile();
    list.Clear();
    LogMessage("ReadAccountFile: out of memory at %i rows", static_cast<int>(count));
    ShowNotAccountFile();
    return false;
  }
  if (list.IsEmpty()) list.AppendEmpty();   // the register is never empty
  return true;
}

bool WriteAccountFile(const char* path, const ACCOUNTDATA& header, const TransactionList& list) {
  std::vector<unsigned char> bytes;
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
