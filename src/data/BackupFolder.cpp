// The files of a backup folder: copies made whole, the order they were made in, the rotation, and
// the room a backup may take.
#include "data/BackupFolder.h"

#include <utility>
#include <vector>

#include "data/BackupNames.h"
#include "data/BackupOrder.h"
#include "data/AccountInfoCore.h"
#include "data/FileHandle.h"
#include "data/SafeSave.h"
#include "base/Log.h"
#include "base/PathParts.h"

namespace {
std::string PlainName(const std::string& path) { return FileNameOf(path.c_str()); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".\\") : path.substr(0, slash + 1);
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

ULONGLONG SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Room on the account's disk for copies of both files and, after them, a save of both (its
// temporary files beside the old ones), with the margin to spare. When the free space cannot be
// read the backup is tried: a save it spoils takes it back.
bool HasRoomForBackup(const std::string& accountPath, const std::string& infoPath) {
  const ULONGLONG files = SizeOf(accountPath) + SizeOf(infoPath);
  const ULONGLONG needed = 2 * files + BACKUP_SPACE_MARGIN;
  ULARGE_INTEGER available;
  if (!GetDiskFreeSpaceExA(FolderOf(accountPath).c_str(), &available, nullptr, nullptr)) {
    LogMessage("AccountBackups::HasRoomForBackup: GetDiskFreeSpaceEx error %i\n%s",
               static_cast<int>(GetLastError()), accountPath.c_str());
    return true;
  }
  if (available.QuadPart >= needed) return true;
  LogMessage("AccountBackups::HasRoomForBackup: %u KB free, %u KB needed; no backup\n%s",
             static_cast<unsigned>(available.QuadPart / 1024), static_cast<unsigned>(needed / 1024),
             accountPath.c_str());
  return false;
}

// A copy under a name of its own first, renamed to target when whole; replace lets the rename
// put it over a file of target's name (a link that becomes a copy).
bool CopyWhole(const std::string& source, const std::string& target, bool replace = false) {
  const std::string partial = FolderOf(target) + COPY_IN_PROGRESS;
  if (!CopyFileA(source.c_str(), partial.c_str(), FALSE)) {
    LogMessage("AccountBackups::CopyWhole: CopyFile error %i\n%s", static_cast<int>(GetLastError()),
               source.c_str());
    DeleteFileA(partial.c_str());
    return false;
  }
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExA(partial.c_str(), target.c_str(), flags)) {
    LogMessage("AccountBackups::CopyWhole: MoveFileEx error %i\n%s", static_cast<int>(GetLastError()),
               target.c_str());
    DeleteFileA(partial.c_str());
    return false;
  }
  return true;
}

// The account's backup as a second name of its file, made at once whatever its size, where the
// disk can give files two names; else a copy. The program never writes a file in place (a save
// puts a new file in the old one's place), so the name keeps the bytes it was given once the next
// save has replaced the account file; a failed save has it made a copy (DetachBackupCopies).
// A file another program holds is never linked: the link could not be taken back while it is
// held, and the holder could write into it. It must open for reading and deleting with no other
// writer or deleter sharing it, as a save's replace of it needs; else it is copied (or not).
bool LinkOrCopyWhole(const std::string& source, const std::string& target) {
  const bool unshared = FileHandle(CreateFileA(source.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ,
                                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
                            .valid();
  if (unshared && CreateHardLinkA(target.c_str(), source.c_str(), nullptr)) return true;
  return CopyWhole(source, target);
}

// Whether two paths name the same file (a link); false when either cannot be looked at.
bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION infoA, infoB;
  for (const auto& [path, info] : {std::pair{&a, &infoA}, std::pair{&b, &infoB}}) {
    const FileHandle file(CreateFileA(path->c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || !GetFileInformationByHandle(file.get(), info)) return false;
  }
  return infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
         infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
}

// The backups' order as the folder keeps it; empty when the file is missing, unreadable or
// longer than any order of a folder's backups could be.
std::vector<std::string> ReadOrder(const std::string& folder) {
  const FileHandle file(CreateFileA((folder + BACKUP_ORDER_NAME).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return {};
  const DWORD size = GetFileSize(file.get(), nullptr);
  if (size == INVALID_FILE_SIZE || size > BACKUP_ORDER_MAX_BYTES) return {};
  std::string text(size, '\0');
  DWORD read = 0;
  if (size > 0 && (!ReadFile(file.get(), &text[0], size, &read, nullptr) || read != size)) return {};
  return ParseBackupOrder(text);
}

bool RecordMade(const std::string& folder, const std::vector<std::string>& made) {
  const std::string text = FormatBackupOrder(BackupOrderAfter(ReadOrder(folder), FolderNames(folder), made));
  if (SaveWholeFile((folder + BACKUP_ORDER_NAME).c_str(), text.data(), static_cast<uint32_t>(text.size())))
    return true;
  LogMessage("AccountBackups::RecordMade: the order of the backups could not be written\n%s", folder.c_str());
  return false;
}

void DeleteOldBackups(const std::string& folder, const std::vector<std::string>& order,
                      const std::string& fileName) {
  for (const std::string& name : BackupsBeyondNewest(FolderNames(folder), order, fileName, BACKUPS_KEPT))
    if (!DeleteFileA((folder + name).c_str()))
      LogMessage("AccountBackups::DeleteOldBackups: DeleteFile error %i\n%s",
                 static_cast<int>(GetLastError()), name.c_str());
}
}  // namespace

bool CopyAccountToBackups(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                          const char* label, BackupCopies& copies) {
  copies = {};
  const std::string folder = backupFolder;
  const std::string infoPath = InfoPathFor(accountPath);
  if (!HasRoomForBackup(accountPath, infoPath)) return false;
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string account = PlainName(accountPath);
  const std::string info = PlainName(infoPath);
  const BackupTime time = TimeOf(when);
  const int sequence = NextBackupSequence(FolderNames(folder), {account, info}, time, label);
  std::vector<std::string> made;
  if (!LinkOrCopyWhole(accountPath, folder + BackupName(account, time, sequence, label))) return false;
  made.push_back(BackupName(account, time, sequence, label));
  copies.account = folder + made.back();
  if (CopyWhole(infoPath, folder + BackupName(info, time, sequence, label))) {  // small: a copy
    made.push_back(BackupName(info, time, sequence, label));
    copies.info = folder + made.back();
  }
  // A copy the order does not list would count as the oldest backup and rotate out first.
  if (RecordMade(folder, made)) return true;
  DeleteBackupCopies(copies);
  copies = {};
  return false;
}

void DeleteBackupCopies(const BackupCopies& copies) {
  for (const std::string* path : {&copies.account, &copies.info})
    if (!path->empty()) DeleteFileA(path->c_str());
}

void DetachBackupCopies(const char* accountPath, const BackupCopies& copies) {
  if (copies.account.empty() || !SameFile(accountPath, copies.account)) return;
  if (!CopyWhole(accountPath, copies.account, true))
    LogMessage("AccountBackups::DetachBackupCopies: still a second name of the account file\n%s",
               copies.account.c_str());
}

void RotateBackups(const char* accountPath, const char* backupFolder) {
  const std::string folder = backupFolder;
  const std::vector<std::string> order = ReadOrder(folder);
  DeleteOldBackups(folder, order, PlainName(accountPath));
  DeleteOldBackups(folder, order, PlainName(InfoPathFor(accountPath)));
}

bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                   const char* label, BackupCopies* made) {
  BackupCopies copies;
  const bool copied = CopyAccountToBackups(accountPath, backupFolder, when, label, made ? *made : copies);
  if (copied) RotateBackups(accountPath, backupFolder);
  return copied;
}

void RemoveBackupLeftovers(const char* backupFolder) {
  DeleteFileA((std::string(backupFolder) + COPY_IN_PROGRESS).c_str());
  RemoveStaleTemporaryFiles(backupFolder);
}
