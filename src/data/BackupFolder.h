// Backups on disk: an account file and its account-info file copied whole into a backup folder
// when the disk has room for them and for the save after them, the order they were made in kept
// beside them, and the old ones rotated out.
#pragma once
#include <windows.h>

#include <string>

constexpr int BACKUPS_KEPT = 10;  // of each file
// A backup is made only when the disk would still hold a save of both files, and this, after it.
constexpr ULONGLONG BACKUP_SPACE_MARGIN = ULONGLONG{64} * 1024;
// A copy is made under this name and renamed when whole, so a copy cut short by a kill never
// carries a backup's name; start-up removes a leftover one.
constexpr char COPY_IN_PROGRESS[] = "copying.part";

// The copies one backup made, as full paths ("" for a file not copied).
struct BackupCopies {
  std::string account, info;
};

// Copies the account file and its account-info file into backupFolder (ending in "\", created
// when missing) under the names for `when` and label (one of BACKUP_LABELS), and puts the names
// at the end of the backups' order. Nothing is copied when the disk of the account's folder lacks
// the room for the copies and a save of both files after them. False when the account file was
// not backed up (logged); copies tells what was made.
bool CopyAccountToBackups(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                          const char* label, BackupCopies& copies);
// Deletes copies (a backup taken back). The order still lists them until the next backup.
void DeleteBackupCopies(const BackupCopies& copies);
// Deletes the backups of the account file and of its account-info file beyond the newest
// BACKUPS_KEPT of each, in the order they were made.
void RotateBackups(const char* accountPath, const char* backupFolder);
// CopyAccountToBackups, then RotateBackups. False when the account file was not backed up.
bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                   const char* label = "");
// Deletes what a killed backup left in backupFolder: the copy being made and the temporary file
// of the order.
void RemoveBackupLeftovers(const char* backupFolder);
