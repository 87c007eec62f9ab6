// The backup a session owes its account: made before the first save, taken back when that save
// fails, kept and rotated when it succeeds, and told to the user once a run when it cannot be made.
#include "data/AccountBackups.h"

#include "data/BackupClock.h"
#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "framework/OwnerWindow.h"
#include "framework/UserSeam.h"

namespace {
// The path of the account whose session still owes a backup ("" when none).
std::string g_BackupOwedFor;
// What the backup before the save in progress made, and whether it failed to make one.
BackupCopies g_MadeForThisSave;
bool g_MissedForThisSave = false;
// The user has been told in this run that a backup could not be made.
bool g_ToldBackupMissed = false;
// The last backup made now (BackUpAccountNow) of which account, until a save after it settles:
// its copies may still be second names of the account's files.
std::string g_MadeNowFor;
BackupCopies g_MadeNow;

// Settles the backup made now: when the account's file was not replaced since, its copy is made
// a copy of its own; then it is forgotten.
void SettleBackupMadeNow() {
  if (!g_MadeNowFor.empty()) DetachBackupCopies(g_MadeNowFor.c_str(), g_MadeNow);
  g_MadeNowFor.clear();
  g_MadeNow = {};
}

void TellBackupMissed() {
  if (g_ToldBackupMissed) return;
  g_ToldBackupMissed = true;
  std::string folder = BackupFolderPath();
  folder.pop_back();  // the folder as the user knows it, without the "\"
  char message[PATH_BUFFER_SIZE + 128];
  FormatText(message, BACKUP_NOT_MADE_FORMAT, folder.c_str());
  ShowMessageBox(g_hWnd, message, BACKUP_TITLE, MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void StartBackupSession(const char* accountPath) { g_BackupOwedFor = accountPath; }

void EndBackupSession() {
  SettleBackupMadeNow();
  g_BackupOwedFor.clear();
  g_MadeForThisSave = {};
  g_MissedForThisSave = false;
}

void BackUpBeforeFirstSave(const char* accountPath) {
  g_MadeForThisSave = {};
  g_MissedForThisSave = false;
  if (g_BackupOwedFor.empty() || g_BackupOwedFor != accountPath) return;
  // A file held by another program can be neither copied nor saved over: the backup stays owed.
  g_MissedForThisSave =
      !CopyAccountToBackups(accountPath, BackupFolderPath().c_str(), BackupClockNow(), "", g_MadeForThisSave);
}

void SettleBackupAfterSave(bool saved) {
  SettleBackupMadeNow();
  if (!saved) {
    DeleteBackupCopies(g_MadeForThisSave);
  } else if (!g_MadeForThisSave.account.empty()) {
    // A save of the account-info file alone left the account file as it was.
    DetachBackupCopies(g_BackupOwedFor.c_str(), g_MadeForThisSave);
    RotateBackups(g_BackupOwedFor.c_str(), BackupFolderPath().c_str());
    g_BackupOwedFor.clear();
  } else if (g_MissedForThisSave) {
    TellBackupMissed();
  }
  g_MadeForThisSave = {};
  g_MissedForThisSave = false;
}

bool BackUpAccountNow(const char* accountPath, const char* label) {
  SettleBackupMadeNow();
  if (!BackUpAccount(accountPath, BackupFolderPath().c_str(), BackupClockNow(), label, &g_MadeNow))
    return false;
  g_MadeNowFor = accountPath;
  return true;
}

std::string BackupFolderPath() { return std::string(DocumentsDataFolder) + BACKUP_FOLDER_NAME + "\\"; }

void RemoveBackupLeftoversAtStart() {
  if (DocumentsDataFolder[0] != '\0') RemoveBackupLeftovers(BackupFolderPath().c_str());
}
