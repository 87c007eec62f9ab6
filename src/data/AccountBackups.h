// Rotating backups: before the first save that replaces an account's file in a session, the
// file as it was opened and its account-info file are copied to Backups\ in the documents data
// folder; the newest ten of each file are kept. A copy is a second name of the file where the
// disk allows it (see CopyAccountToBackups), made a copy of its own when the save after it leaves
// the account file in place.
// A backup that cannot be made is logged, never stops the save, and is told to the user once a
// run.
#pragma once
#include <string>

#include "data/BackupFolder.h"

constexpr char BACKUP_FOLDER_NAME[] = "Backups";
constexpr char BACKUP_TITLE[] = "Backup";
constexpr char BACKUP_NOT_MADE_FORMAT[] = "Tarvellan could not make a backup copy of this account in %s.";

// An account has just been opened: its next save backs it up first.
void StartBackupSession(const char* accountPath);
// The account is closed, or the program ends: no backup is owed any more, and a backup made now
// that is still a second name of the account file becomes a copy of its own.
void EndBackupSession();
// Called before every save: backs the account up while its session still owes a backup (until
// one has been made and the save after it has succeeded).
void BackUpBeforeFirstSave(const char* accountPath);
// Called after every save that BackUpBeforeFirstSave came before, saved telling whether it
// succeeded. A failed save takes back the backup made for it: the account file is still as it
// was, and the next save backs it up again. A successful one keeps the backup and rotates the
// old ones out; when it had to go without the backup it owed, the user is told (once a run) and
// the next save tries again.
void SettleBackupAfterSave(bool saved);

// Backs the account up now, as the session's backup is made: into the Backups folder, under
// names for the backups' clock with label (one of BACKUP_LABELS, " before import" for instance),
// when the disk has room for it and a save after it; then rotates the old ones out. A save after
// it that leaves the account file in place, or closing the account before a save, makes its copy
// a copy of its own.
// False when no backup could be made (logged; the caller tells the user if it must).
bool BackUpAccountNow(const char* accountPath, const char* label = "");

// The Backups folder of the documents data folder, ending in "\".
std::string BackupFolderPath();
// Start-up: removes what a backup that was killed half-way left in the Backups folder.
void RemoveBackupLeftoversAtStart();
