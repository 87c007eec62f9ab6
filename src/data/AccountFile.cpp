// Reading an account file into the register and writing the register back, through g_DataFile.
#include "data/AccountFile.h"

#include <new>
#include <vector>

#include "data/AccountFileCore.h"
#include "data/DataFile.h"
#include "data/TransactionList.h"
#include "shell/Log.h"
#include "ui/framework/UserSeam.h"
#include "ui/framework/OwnerWindow.h"

namespace {
// The bytes of the last open or save, kept: a save follows most edits, and memory taken fresh
// for every save or open of a large register costs more than the copy itself.
std::vector<unsigned char> g_FileBytes;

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
  // One read of the whole file through one handle: a file another program takes hold of
  // half-way fails the whole open instead of giving fewer rows than it holds.
  std::vector<unsigned char>& bytes = g_FileBytes;
  switch (g_DataFile.ReadWholeFile(path, bytes)) {
    case DataFile::WholeFileRead::CannotRead:
      return false;
    case DataFile::WholeFileRead::NoMemory:
      return RefuseFile("no memory for the file", path);
    case DataFile::WholeFileRead::Read:
      break;
  }
  if (!ParseAccountFile(bytes.data(), bytes.size(), header, list)) return RefuseFile("not an account file, or no memory for its rows", path);
  return true;
}

bool WriteAccountFile(const char* path, const ACCOUNTDATA& header, const TransactionList& list) {
  std::vector<unsigned char>& bytes = g_FileBytes;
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
