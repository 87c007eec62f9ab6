// Rotating backups: before the first save of an account's session, its file as it was opened and
// its account-info file are copied to Backups\ in the documents data folder; the newest ten of
// each file are kept. A backup that cannot be made is logged and never stops the save.
#pragma once
#include <windows.h>

constexpr char BACKUP_FOLDER_NAME[] = "Backups";
constexpr int BACKUPS_KEPT = 10;

// An account has just been opened: its next save backs it up first.
void StartBackupSession(const char* accountPath);
// The account is closed: no backup is owed for it any more.
void EndBackupSession();
// Called before every save: backs the account up when this is the first save of its session.
void BackUpBeforeFirstSave(const char* accountPath);

// Copies the account file and its account-info file into backupFolder (ending in "\", created
// when missing) under names for `when`, then deletes the backups of each beyond the newest ten.
// False when the account file could not be backed up (logged).
bool BackUpAccount(const char* accountPath, const char* backupFolder, const SYSTEMTIME& when);
