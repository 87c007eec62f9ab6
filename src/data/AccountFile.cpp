// Reading an account file into the register and writing the register back, through g_DataFile.
#include "data/AccountFile.h"

#include <cstddef>
#include <cstdint>

#include "data/AccountFileCore.h"
#include "data/DataFile.h"
#include "data/TransactionList.h"
#include "base/Log.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

namespace {
unsigned char g_SaveBlock[SAVE_BLOCK_BYTES];

// The save's pieces, each in one write of the file being saved.
class SavedBlocks : public FileBlockSink {
 public:
  bool WriteBlock(const void* bytes, std::size_t count) override {
    return g_DataFile.WriteBlock(bytes, static_cast<uint32_t>(count));
  }
};

// The records of the account file being read, read straight into the rows' memory.
class FileRecords : public RecordSource {
 public:
  std::size_t ReadRecords(TransactionRecord* records, std::size_t count) override {
    if (m_Failed || count == 0) return 0;
    if (g_DataFile.ReadNextBytes(records, count * ACCOUNT_RECORD_SIZE)) return count;
    m_Failed = true;
    return 0;
  }
  bool failed() const { return m_Failed; }

 private:
  bool m_Failed = false;
};

void ShowNotAccountFile() {
  ShowMessageBox(g_hWnd, NOT_ACCOUNT_FILE_MESSAGE, FILE_TYPE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}

// Not an account file, or more rows than memory holds: refused alike.
bool RefuseFile(const char* why, const char* path) {
  LogMessage("ReadAccountFile: %s\n%s", why, path);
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
  // Every byte is read through one handle: a file another program takes hold of half-way fails
  // the whole open instead of giving fewer rows than it holds.
  uint64_t size = 0;
  if (!g_DataFile.OpenFileForWholeRead(path, size)) return false;
  ACCOUNTDATA read{};
  if (size >= ACCOUNT_HEADER_SIZE && !g_DataFile.ReadNextBytes(&read, ACCOUNT_HEADER_SIZE)) {
    g_DataFile.FailWholeRead();
    return false;
  }
  if (size < ACCOUNT_HEADER_SIZE ||
      !IsAccountHeader(reinterpret_cast<const unsigned char*>(&read), sizeof read)) {
    g_DataFile.CloseFile();
    return RefuseFile("not an account file", path);
  }
  FileRecords source;
  const bool rows = ReadAccountRows(source, CountAccountRecords(size), list);
  if (source.failed()) {
    list.Clear();
    g_DataFile.FailWholeRead();
    return false;
  }
  g_DataFile.CloseFile();
  if (!rows) return RefuseFile("no memory for its rows", path);
  header = read;
  return true;
}

bool WriteAccountFile(const char* path, const ACCOUNTDATA& header, const TransactionList& list) {
  if (!g_DataFile.OpenFileForWriting(path)) return false;
  SavedBlocks blocks;
  WriteAccountFileBlocks(header, list, g_SaveBlock, blocks);
  // A failed write spoils the save: CloseFile then leaves the old file and says so.
  return g_DataFile.CloseFile();
}

bool WriteNewAccountFile(const char* path, const ACCOUNTDATA& header) {
  if (!g_DataFile.OpenFileForWriting(path)) return false;
  g_DataFile.WriteAccountData(header);
  return g_DataFile.CloseFile();
}
