// Backups on disk: an account file and its account-info file kept whole in a backup folder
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
// at the end of the backups' order. Where the disk allows it the account file's copy is a second
// name (a hard link) of the file, made at once whatever its size: the program replaces the file
// at a save and never writes it in place, so the copy keeps its bytes from the next save on.
// Nothing is copied when the disk of the account's folder lacks the room for the copies and a
// save of both files after them. False when the account file was
// not backed up (logged); copies tells what was made.
bool CopyAccountToBackups(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                          const char* label, BackupCopies& copies);
// After a save: a copy of the account file that is still a second name of it (see
// CopyAccountToBackups), because the save failed or wrote other files only, is made a copy of its
// own, so that what another program may write into the file in place cannot reach it; nothing
// when the save replaced the file. Logged when that cannot be done.
void DetachBackupCopies(const char* accountPath, const BackupCopies& copies);
// Deletes copies (a backup taken back). The order still lists them until the next backup.
void DeleteBackupCopies(const BackupCopies& copies);
// Deletes the backups of the account file and of its account-info file beyond the newest
// BACKUPS_KEPT of each, in the order they were made.
void RotateBackups(const char* accountPath, const char* backupFolder);
// CopyAccountToBackups, then RotateBackups. False when the account file was not backed up;
// made, when given, tells what was made.
bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when,
                   const char* label = "", BackupCopies* made = nullptr);
// Deletes what a killed backup left in backupFolder: the copy being made and the temporary file
// of the order.
void RemoveBackupLeftovers(const char* backupFolder);
