// Rotating backups: before the first save that replaces an account's file in a session, the
// file as it was opened and its account-info file are copied to Backups\ in the documents data
// folder; the newest ten of each file are kept. A backup that cannot be made is logged and never
// stops the save.
#pragma once
#include <windows.h>

constexpr char BACKUP_FOLDER_NAME[] = "Backups";
constexpr int BACKUPS_KEPT = 10;

// An account has just been opened: its next save backs it up first.
void StartBackupSession(const char* accountPath);
// The account is closed, or a save has replaced its file as opened: no backup is owed any more.
void EndBackupSession();
// Called before every save: backs the account up while its session still owes a backup (until
// one has been taken or a save has succeeded).
void BackUpBeforeFirstSave(const char* accountPath);

// Copies the account file and its account-info file into backupFolder (ending in "\", created
// when missing) under names for `when`, then deletes the backups of each beyond the newest ten.
// False when the account file could not be backed up (logged).
bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when);
