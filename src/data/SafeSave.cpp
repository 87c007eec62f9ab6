// Temporary files beside their targets, flushed and moved over the target in one step; stale
// ones from a killed save are removed at start-up.
#include "data/SafeSave.h"

#include <cstring>

#include "data/FaultCountdown.h"
#include "data/SavePause.h"
#include "base/Log.h"

// Replaces a file by writing a temporary one beside it and moving that over the target, which
// keeps its old content until the move. A TemporaryFile goes through Create or CreateUnique, then
// Write as often as needed, then Commit. A failed or short write marks it spoiled, and Commit then
// discards it instead of moving it. SaveWholeFile runs the sequence for one buffer. The counters
// in g_SaveFaults make chosen writes, flushes and moves fail.
SaveFaults g_SaveFaults;

namespace {
// Errors that may pass once another program lets go of the file; Commit retries these and gives up
// at once on others.
bool IsBriefHold(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION; }

bool EndsWith(const char* text, const char* suffix) {
  const std::size_t n = std::strlen(text);
  const std::size_t m = std::strlen(suffix);
  return n >= m && _stricmp(text + n - m, suffix) == 0;
}

// Deletes the files of folder (ending with "\") whose names end in suffix.
void RemoveFilesEndingIn(const std::string& folder, const char* suffix) {
  WIN32_FIND_DATAA found;
  const SearchHandle search(FindFirstFileA((folder + "*" + suffix).c_str(), &found));
  if (!search.valid()) return;
  do {
    // The pattern may also match short names; only the suffix itself is deleted.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && EndsWith(found.cFileName, suffix))
      DeleteFileA((folder + found.cFileName).c_str());
  } while (FindNextFileA(search.get(), &found));
}

// TemporaryPathFor(target) with "-n" before its extension, for n > 0.
std::string CountedTemporaryPath(const char* target, int n) {
  std::string path = TemporaryPathFor(target);
  // sizeof counts the terminator, hence the - 1. For n = 2 the name "Home" plus the extension
  // becomes "Home-2" plus the extension.
  if (n > 0) path.insert(path.size() - (sizeof TEMPORARY_EXTENSION - 1), "-" + std::to_string(n));
  return path;
}

// One attempt to put source in place of target; on failure the system error is returned.
DWORD MoveOver(const std::string& source, const std::string& target) {
  // Each injected refusal uses up one attempt and reports a sharing violation, so it goes through
  // Commit's retry loop.
  if (g_SaveFaults.replaceRefusals > 0) {
    --g_SaveFaults.replaceRefusals;
    return ERROR_SHARING_VIOLATION;
  }
  if (MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return GetLastError();
}
}  // namespace

std::string TemporaryPathFor(const char* target) {
  const std::string path(target);
  const std::size_t name = path.find_last_of("\\/");
  const std::size_t dot = path.rfind('.');
  // A dot counts only after the last separator: "C:\My.Data\Home" has no extension, and cutting at
  // its dot would name a file outside the folder.
  const bool hasExtension = dot != std::string::npos && (name == std::string::npos || dot > name);
  return (hasExtension ? path.substr(0, dot) : path) + TEMPORARY_EXTENSION;
}

void RemoveStaleTemporaryFiles(const char* folder) {
  for (const char* suffix : {TEMPORARY_EXTENSION, FORMER_TEMPORARY_SUFFIX})
    RemoveFilesEndingIn(folder, suffix);
}

bool TemporaryFile::Create(const char* target) {
  Discard();
  m_Spoiled = false;
  if (target == nullptr || target[0] == '\0') {
    m_LastError = ERROR_INVALID_NAME;
    return false;
  }
  m_Target = target;
  m_TempPath = TemporaryPathFor(target);
  // Without this test CREATE_ALWAYS would empty the target itself.
  if (_stricmp(m_TempPath.c_str(), target) == 0) {  // a target that has the temporary name itself
    m_TempPath.clear();
    m_LastError = ERROR_INVALID_NAME;
    return false;
  }
  m_Spoiled = false;
  m_LastError = 0;
  m_File.reset(CreateFileA(m_TempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!m_File.valid()) {
    m_LastError = GetLastError();
    return false;
  }
  return true;
}

bool TemporaryFile::CreateUnique(const char* target) {
  Discard();
  m_Spoiled = false;
  m_LastError = ERROR_INVALID_NAME;
  if (target == nullptr || target[0] == '\0') return false;
  m_Target = target;
  for (int n = 0; n < UNIQUE_TEMPORARY_ATTEMPTS; ++n) {
    const std::string path = CountedTemporaryPath(target, n);
    if (_stricmp(path.c_str(), target) == 0) continue;  // the target has this temporary name itself
    // CREATE_NEW fails on an existing name, so a file already there is not overwritten.
    m_File.reset(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (m_File.valid()) {
      // Stored only once the file is created, so that Discard cannot delete a file that belongs to
      // someone else.
      m_TempPath = path;
      m_LastError = 0;
      return true;
    }
    m_LastError = GetLastError();
    // Only a name already taken leads on to the next number; any other error would not be cured by
    // a new name.
    if (m_LastError != ERROR_FILE_EXISTS && m_LastError != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

bool TemporaryFile::Write(const void* bytes, uint32_t count, uint32_t* done) {
  *done = 0;
  if (!m_File.valid()) return false;
  DWORD written = 0;
  BOOL ok;
  if (FaultHits(g_SaveFaults.failWriteAt)) {
    if (g_SaveFaults.shortWrite) {
      ok = WriteFile(m_File.get(), bytes, count / 2, &written, nullptr);
    } else {
      ok = FALSE;
      SetLastError(ERROR_DISK_FULL);
    }
  } else {
    ok = WriteFile(m_File.get(), bytes, count, &written, nullptr);
  }
  *done = written;
  // WriteFile can succeed with fewer bytes than asked; that is recorded as a full disk and spoils
  // the file.
  if (!ok || written != count) {
    m_LastError = ok ? ERROR_DISK_FULL : GetLastError();
    m_Spoiled = true;
  }
  // A short write still returns true here, so callers must compare done with count, as
  // SaveWholeFile does.
  return ok != FALSE;
}

bool TemporaryFile::Commit() {
  if (!m_File.valid()) return false;
  PauseInsideSave();
  // Flushed before the move, so that the new content is on disk before it takes the target's name.
  if (FaultHits(g_SaveFaults.failFlushAt) || !FlushFileBuffers(m_File.get())) {
    m_LastError = GetLastError();
    m_Spoiled = true;
  }
  PauseInsideSave();
  // The file was opened without sharing, so the move would be refused while this handle is open.
  if (!m_File.Close()) m_Spoiled = true;
  if (m_Spoiled) {
    Discard();
    return false;
  }
  PauseInsideSave();
  DWORD error = MoveOver(m_TempPath, m_Target);
  // The first try above counts as attempt one, so the loop adds at most REPLACE_ATTEMPTS - 1 more,
  // each after a pause.
  for (int attempt = 1; error != 0 && IsBriefHold(error) && attempt < REPLACE_ATTEMPTS; ++attempt) {
    Sleep(REPLACE_RETRY_MS);
    error = MoveOver(m_TempPath, m_Target);
  }
  if (error != 0) {
    LogMessage("TemporaryFile::Commit: MoveFileEx error %i\n%s", static_cast<int>(error), m_Target.c_str());
    m_LastError = error;
    Discard();
    return false;
  }
  // The temporary name no longer exists after the move; forgetting it leaves a later Discard
  // nothing to delete.
  m_TempPath.clear();
  return true;
}

void TemporaryFile::Discard() {
  // Closed first, because Windows refuses to delete a file held open without sharing.
  m_File.Close();
  if (!m_TempPath.empty()) DeleteFileA(m_TempPath.c_str());
  m_TempPath.clear();
}

bool SaveWholeFile(const char* target, const void* bytes, uint32_t count) {
  TemporaryFile file;
  if (!file.CreateUnique(target)) return false;
  uint32_t done = 0;
  if (!file.Write(bytes, count, &done) || done != count) return false;
  return file.Commit();
}
