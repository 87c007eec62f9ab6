// Saving without loss: a file is written whole to a temporary file beside it, flushed, and only
// then put in place of the old one in one step. Any failure leaves the old file as it was.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "data/FileHandle.h"

// A temporary file has its target's name with this extension in place of the target's own:
// "CHECK1.TVL" gives "CHECK1.~TV", "Options.dta" "Options.~TV". No file of the program has it,
// and the path is no longer than a target with a three-letter extension (every file of the
// program), so a file that can be opened can always be saved.
constexpr char TEMPORARY_EXTENSION[] = ".~TV";
// What earlier versions appended to the whole name; their leftovers are still cleaned up.
constexpr char FORMER_TEMPORARY_SUFFIX[] = ".tvtmp";
constexpr int UNIQUE_TEMPORARY_ATTEMPTS = 100;  // names a temporary file beside a user's file tries
constexpr int REPLACE_ATTEMPTS = 10;  // a file another program holds briefly ...
constexpr DWORD REPLACE_RETRY_MS = 100;  // ... is tried again for about a second

// Test hook. failWriteAt / failFlushAt = n > 0 make the n-th write / flush from now fail (with
// shortWrite the write moves half of its bytes and reports success); replaceRefusals = n makes
// the next n attempts to put a file in place fail as if another program held it. 0: no fault.
struct SaveFaults {
  int failWriteAt = 0;
  bool shortWrite = false;
  int failFlushAt = 0;
  int replaceRefusals = 0;
};
extern SaveFaults g_SaveFaults;

// target with TEMPORARY_EXTENSION in place of its extension (added when it has none).
std::string TemporaryPathFor(const char* target);

// Deletes the temporary files a killed save left in folder (which ends with "\"), under the
// current name and the former one.
void RemoveStaleTemporaryFiles(const char* folder);

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() { Discard(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates (or truncates) the temporary file for target: write access, no sharing.
  bool Create(const char* target);
  // As Create, for a target in a folder of the user's, where a file of the temporary name may be
  // the user's own: the first of "name.~TV", "name-1.~TV", "name-2.~TV" ... that no file has,
  // made with CREATE_NEW, so no other file is ever overwritten or removed. Fails once
  // UNIQUE_TEMPORARY_ATTEMPTS names are taken.
  bool CreateUnique(const char* target);
  // One WriteFile. A failed or short write also spoils the whole file: Commit will refuse it.
  bool Write(const void* bytes, uint32_t count, uint32_t* done);
  // Flushes, closes and moves the file over the target, retrying while the target is held.
  // On any failure the temporary file is removed and the target is untouched.
  bool Commit();
  // Closes and removes the temporary file, if any.
  void Discard();

  bool IsOpen() const { return m_File.valid(); }
  HANDLE handle() const { return m_File.get(); }
  // The system error of the failure that spoiled the file (0 when none).
  DWORD lastError() const { return m_LastError; }

 private:
  FileHandle m_File;
  std::string m_Target;
  std::string m_TempPath;
  bool m_Spoiled = false;
  DWORD m_LastError = 0;
};

// The whole content in one write through a TemporaryFile made by CreateUnique, so target may be
// in any folder. False on any failure.
bool SaveWholeFile(const char* target, const void* bytes, uint32_t count);
