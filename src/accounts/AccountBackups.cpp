// Copying an account and its account-info file into Backups\ once per session, and rotating the
// old copies out.
#include "accounts/AccountBackups.h"

#include <string>
#include <vector>

#include "accounts/BackupClock.h"
#include "accounts/BackupNames.h"
#include "data/AccountInfoCore.h"
#include "data/FileHandle.h"
#include "shell/DataFolders.h"
#include "shell/Log.h"

namespace {
// The path of the account whose session still owes a backup ("" when none).
std::string g_BackupOwedFor;

// A copy is made under this name and renamed when whole, so a copy cut short by a crash never
// carries a backup's name. The next backup overwrites a leftover one.
constexpr char COPY_IN_PROGRESS[] = "copying.part";

std::string PlainName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  const SearchHandle search(FindFirstFileA((folder + "*").c_str(), &found));
  if (!search.valid()) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(found.cFileName);
  } while (FindNextFileA(search.get(), &found));
  return names;
}

BackupTime TimeOf(const SYSTEMTIME& when) {
  return {when.wYear, when.wMonth, when.wDay, when.wHour, when.wMinute};
}

// The first sequence number under which neither file's backup exists yet.
int FreeSequence(const std::string& folder, const std::string& account, const std::string& info,
                 const BackupTime& time) {
  int sequence = 1;
  while (sequence < 1000 &&
         (GetFileAttributesA((folder + BackupName(account, time, sequence)).c_str()) !=
              INVALID_FILE_ATTRIBUTES ||
          GetFileAttributesA((folder + BackupName(info, time, sequence)).c_str()) != INVALID_FILE_ATTRIBUTES))
    ++sequence;
  return sequence;
}

bool CopyWhole(const std::string& source, const std::string& folder, const std::string& target) {
  const std::string partial = folder + COPY_IN_PROGRESS;
  if (!CopyFileA(source.c_str(), partial.c_str(), FALSE)) {
    LogMessage("AccountBackups::CopyWhole: CopyFile error %i\n%s", static_cast<int>(GetLastError()),
               source.c_str());
    DeleteFileA(partial.c_str());
    return false;
  }
  if (!MoveFileExA(partial.c_str(), (folder + target).c_str(), MOVEFILE_WRITE_THROUGH)) {
    LogMessage("AccountBackups::CopyWhole: MoveFileEx error %i\n%s", static_cast<int>(GetLastError()),
               target.c_str());
    DeleteFileA(partial.c_str());
    return false;
  }
  return true;
}

void DeleteOldBackups(const std::string& folder, const std::string& fileName) {
  for (const std::string& name : BackupsBeyondNewest(FolderNames(folder), fileName, BACKUPS_KEPT))
    if (!DeleteFileA((folder + name).c_str()))
      LogMessage("AccountBackups::DeleteOldBackups: DeleteFile error %i\n%s",
                 static_cast<int>(GetLastError()), name.c_str());
}
}  // namespace

void StartBackupSession(const char* accountPath) { g_BackupOwedFor = accountPath; }

void EndBackupSession() { g_BackupOwedFor.clear(); }

void BackUpBeforeFirstSave(const char* accountPath) {
  if (g_BackupOwedFor.empty() || g_BackupOwedFor != accountPath) return;
  const SYSTEMTIME now = BackupClockNow();
  // A file held by another program can be neither copied nor saved over: the backup stays owed
  // until one is taken or a save has replaced the file as it was opened.
  if (BackUpAccount(accountPath, (std::string(DocumentsDataFolder) + BACKUP_FOLDER_NAME + "\\").c_str(), now))
    g_BackupOwedFor.clear();
}

bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when) {
  const std::string folder = backupFolder;
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string infoPath = InfoPathFor(accountPath);
  const std::string account = PlainName(accountPath);
  const std::string info = PlainName(infoPath);
  const BackupTime time = TimeOf(when);
  const int sequence = FreeSequence(folder, account, info, time);
  const bool copied = CopyWhole(accountPath, folder, BackupName(account, time, sequence));
  if (copied) CopyWhole(infoPath, folder, BackupName(info, time, sequence));
  DeleteOldBackups(folder, account);
  DeleteOldBackups(folder, info);
  return copied;
}
