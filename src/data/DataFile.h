// DataFile: the one reader and writer of account files. Every account operation opens, uses and
// closes it; reading opens the file itself exclusively, writing goes through a temporary file
// that CloseFile puts in place of the account file.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "data/AccountData.h"
#include "data/FileHandle.h"
#include "data/SafeSave.h"
#include "data/TransactionRecord.h"

constexpr std::size_t DATAFILE_PATH_SIZE = 260;  // paths up to 259 characters

constexpr char UNABLE_TO_OPEN_FORMAT[] = "Unable to open account %s.";
constexpr char FILE_READ_ERROR_TITLE[] = "File Read Error";
constexpr char NOT_ENOUGH_SPACE_MESSAGE[] =
    "Cannot save Tarvellan data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";
constexpr char ERROR_SAVING_FILE_TITLE[] = "Error Saving File";
constexpr char FILE_WAS_EMPTY_MESSAGE[] = "The file was empty.";
constexpr char FILE_COUNT_TITLE[] = "Error: DataFile::FileCountAcctRecords";

// Test hook: failCallAt = n > 0 makes the n-th file call of reading from now on (an open, a
// size or a read) fail as if another program held the file for a moment. 0: no fault.
struct ReadFaults {
  int failCallAt = 0;
};
extern ReadFaults g_ReadFaults;

// Whether a failed save shows the "Error Saving File" message (it is logged either way); on at
// start. Off while a caller that has told the user of this failure already tries once more.
void ShowSaveFailures(bool show);

class DataFile {
 public:
  DataFile();
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // 1 or 0. Clears the file's attributes, opens it read/write with no sharing; on failure shows
  // "Unable to open account %s." ("File Read Error") over the main window.
  int OpenFileForReading(const char* path);
  // Opens path as OpenFileForReading does (its message shown on failure) and gives its size;
  // false, with the file closed and "Unable to open account %s." shown, when either step fails.
  bool OpenFileForWholeRead(const char* path, uint64_t& size);
  // The next count bytes of the file opened by OpenFileForWholeRead, in as many ReadFile calls
  // as it takes; false when a read fails or the file ends first (nothing shown).
  bool ReadNextBytes(void* into, std::size_t count);
  // After a failed ReadNextBytes: logs, closes the file and shows "Unable to open account %s.".
  void FailWholeRead();
  // 1 or 0. Starts a save of path (its temporary file); on failure shows the "Error Saving File"
  // message over the main window.
  int OpenFileForWriting(const char* path);
  // Reading: closes the file. Writing: puts what was written in place of the account file, or,
  // after any failure on the way, leaves the old file untouched and shows the "Error Saving
  // File" message. Returns false only for a failed save.
  bool CloseFile();

  // bytesRead receives the count actually read.
  bool ReadAccountData(ACCOUNTDATA& buffer, uint32_t* bytesRead = nullptr);
  bool WriteAccountData(const ACCOUNTDATA& buffer);
  bool ReadRecord(TransactionRecord& buffer);
  bool write(const TransactionRecord& buffer);
  // Any number of bytes in one system call (a block of the account file, at a save).
  bool WriteBlock(const void* bytes, uint32_t count);
  // Position 128 from the beginning, or -1 (logged) when no file is open.
  long MoveFilePointerPastACCOUNTDATA();
  // (size - 128) / 128; 0 when the file cannot be opened or is shorter than 128 bytes; an empty
  // file also shows "The file was empty." with no owner and no icon.
  long FileCountAcctRecords(const char* path);

  bool IsOpen() const;
  bool FileExists(const char* path);

 private:
  void Reset();  // drops an unfinished save and closes a file being read
  bool StorePath(const char* path);
  bool WriteBytes(const void* bytes, uint32_t count);
  bool FinishSave();
  bool OpenFileSize(uint64_t& size);
  void FailWholeReadAt(const char* step);

  char m_Path[DATAFILE_PATH_SIZE];
  DWORD m_Access;
  DWORD m_Share;
  DWORD m_Creation;
  FileHandle m_hFile;  // the account file while reading
  TemporaryFile m_Output;  // the file being written while saving
};

extern DataFile g_DataFile;
