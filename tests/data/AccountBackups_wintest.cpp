// Backups on real files: both files kept whole under the names of their minute, a taken minute
// numbered on, ten of each kept in the order they were made, other accounts' backups left alone,
// a failure reported and nothing half-made left behind.
#include "data/AccountBackups.h"
#include "data/BackupFolder.h"
#include "data/BackupOrder.h"

#include <algorithm>
#include <string>

#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "data/FileHandle.h"
#include "data/FileTestSupport.h"

using filetest::Bytes;

namespace {

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute) {
  SYSTEMTIME time = {};
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  time.wHour = hour;
  time.wMinute = minute;
  return time;
}

class AccountBackups : public filetest::FileTest {
 protected:
  void SetUp() override {
    filetest::FileTest::SetUp();
    backups = folder + "Backups\\";
    filetest::WriteAll(PathOf("CHECK1.TVL"), ACCOUNT);
    filetest::WriteAll(PathOf("CHECK1I.TVL"), INFO);
  }
  // The folder's files but the order of the backups.
  std::vector<std::string> Backups() {
    std::vector<std::string> names = filetest::ListFolder(backups);
    names.erase(std::remove(names.begin(), names.end(), std::string(BACKUP_ORDER_NAME)), names.end());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The program's way of changing a file: a new one put in its place.
  void ReplaceAll(const std::string& path, const Bytes& bytes) {
    filetest::WriteAll(path + ".new", bytes);
    ASSERT_TRUE(MoveFileExA((path + ".new").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
  }
  // How many names the file has (0 when it cannot be looked at).
  static DWORD LinksOf(const std::string& path) {
    BY_HANDLE_FILE_INFORMATION info = {};
    const FileHandle file(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) return 0;
    return info.nNumberOfLinks;
  }
  const Bytes ACCOUNT = Bytes(128 + 3 * 128, 0xFE);
  const Bytes INFO = Bytes(44, 0x11);
  std::string backups;
};

TEST_F(AccountBackups, BothFilesAreCopiedWholeAndATakenMinuteIsNumberedOn) {
  ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 12, 21, 9, 30)));
  EXPECT_EQ(Backups(),
            (std::vector<std::string>{"CHECK1 2026-12-21 0930.TVL", "CHECK1I 2026-12-21 0930.TVL"}));
  EXPECT_EQ(filetest::ReadAll(backups + "CHECK1 2026-12-21 0930.TVL"), ACCOUNT);
  EXPECT_EQ(filetest::ReadAll(backups + "CHECK1I 2026-12-21 0930.TVL"), INFO);

  const Bytes changed(128, 0xFE);
  ReplaceAll(PathOf("CHECK1.TVL"), changed);  // as a save changes it
  ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 12, 21, 9, 30)));
  EXPECT_EQ(filetest::ReadAll(backups + "CHECK1 2026-12-21 0930.TVL"), ACCOUNT);  // the first stays
  EXPECT_EQ(filetest::ReadAll(backups + "CHECK1 2026-12-21 0930 (2).TVL"), changed);
  EXPECT_EQ(filetest::ReadAll(backups + "CHECK1I 2026-12-21 0930 (2).TVL"), INFO);
  EXPECT_EQ(filetest::ReadAll(PathOf("CHECK1.TVL")), changed);  // the account itself untouched
}

TEST_F(AccountBackups, TheNewestTenOfEachFileAreKeptAndOtherAccountsAreLeftAlone) {
  CreateDirectoryA(backups.c_str(), nullptr);
  filetest::WriteAll(backups + "CHECK2 2020-01-01 0000.TVL", INFO);
  filetest::WriteAll(backups + "notes.txt", INFO);
  for (WORD day = 1; day <= 12; ++day) {
    ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 11, day, 8, 0)));
    EXPECT_EQ(Backups().size(), 2u * std::min<WORD>(day, 10) + 2) << day;
  }
  const std::vector<std::string> names = Backups();
  EXPECT_EQ(names.front(), "CHECK1 2026-11-03 0800.TVL");  // days 1 and 2 rotated out
  EXPECT_TRUE(std::count(names.begin(), names.end(), "CHECK1I 2026-11-03 0800.TVL"));
  EXPECT_FALSE(std::count(names.begin(), names.end(), "CHECK1I 2026-11-02 0800.TVL"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "CHECK1 2026-11-12 0800.TVL"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "CHECK2 2020-01-01 0000.TVL"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "notes.txt"));
}

// Made in this order within one minute, with one before an import among them, then one after the
// clock went back an hour: the newest ten stay. Without the order file the backups rotate by the
// times in their names.
TEST_F(AccountBackups, TheOrderMadeDecidesWhatRotatesOutWhateverTheNamesSay) {
  for (int k = 0; k < 12; ++k)
    ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 11, 1, 1, 30),
                              k == 5 ? " before import" : ""));
  ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 11, 1, 0, 30)));
  const std::vector<std::string> kept = {
      "CHECK1 2026-11-01 0030.TVL",      "CHECK1 2026-11-01 0130 (10).TVL",
      "CHECK1 2026-11-01 0130 (11).TVL", "CHECK1 2026-11-01 0130 (4).TVL",
      "CHECK1 2026-11-01 0130 (5).TVL",  "CHECK1 2026-11-01 0130 (6).TVL",
      "CHECK1 2026-11-01 0130 (7).TVL",  "CHECK1 2026-11-01 0130 (8).TVL",
      "CHECK1 2026-11-01 0130 (9).TVL",  "CHECK1 2026-11-01 0130 before import.TVL"};
  std::vector<std::string> names = Backups();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 10), kept);
  EXPECT_EQ(names[10], "CHECK1I 2026-11-01 0030.TVL");
  EXPECT_EQ(names.size(), 20u);  // ten of each file

  ASSERT_TRUE(DeleteFileA((backups + BACKUP_ORDER_NAME).c_str()));
  ASSERT_TRUE(BackUpAccount(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 11, 1, 0, 31)));
  names = Backups();
  EXPECT_FALSE(std::count(names.begin(), names.end(), "CHECK1 2026-11-01 0030.TVL"));  // the oldest name
  EXPECT_TRUE(std::count(names.begin(), names.end(), "CHECK1 2026-11-01 0031.TVL"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "CHECK1 2026-11-01 0130 (4).TVL"));
}

// The account's backup is made at once as a second name of its file; until a save replaces the
// account file a program writing into it in place would reach the backup, so after a failed save
// the backup is made a copy of its own. A file held by another program is never linked.
TEST_F(AccountBackups, ALinkedBackupBecomesACopyOfItsOwnWhenTheSaveFails) {
  BackupCopies copies;
  ASSERT_TRUE(CopyAccountToBackups(PathOf("CHECK1.TVL").c_str(), backups.c_str(), At(2026, 12, 21, 9, 30), "",
                                   copies));
  EXPECT_EQ(LinksOf(PathOf("CHECK1.TVL")), 2u);  // a second name, not a copy
  EXPECT_EQ(LinksOf(copies.info), 1u);  // the small info file is copied
  DetachBackupCopies(PathOf("CHECK1.TVL").c_str(), copies);
  EXPECT_EQ(LinksOf(copies.account), 1u);
  filetest::WriteAll(PathOf("CHECK1.TVL"), Bytes(128, 0x01));  // another program, in place
  EXPECT_EQ(filetest::ReadAll(copies.account), ACCOUNT);
  EXPECT_EQ(Backups(),
            (std::vector<std::string>{"CHECK1 2026-12-21 0930.TVL", "CHECK1I 2026-12-21 0930.TVL"}));

  FileHandle held(CreateFileA(PathOf("CHECK1.TVL").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held.valid());
  const bool copied = CopyAccountToBackups(PathOf("CHECK1.TVL").c_str(), backups.c_str(),
                                           At(2026, 12, 21, 9, 31), "", copies);
  held.Close();
  ASSERT_TRUE(copied);  // the holder lets others read: a copy
  EXPECT_EQ(LinksOf(PathOf("CHECK1.TVL")), 1u);
  EXPECT_EQ(filetest::ReadAll(copies.account), Bytes(128, 0x01));
}

// The backups and the saves after them: a failed save, or one of the account-info file alone,
// leaves the account file in place, so its backup is made a copy of its own then; a save of the
// account replaced it.
TEST_F(AccountBackups, ABackupBecomesACopyOfItsOwnWhenTheSaveAfterItLeavesTheAccountFile) {
  PathBuffer documents;
  CopyText(documents, DocumentsDataFolder);
  CopyText(DocumentsDataFolder, folder.c_str());
  const std::string account = PathOf("CHECK1.TVL");
  ASSERT_TRUE(BackUpAccountNow(account.c_str(), " before import"));
  EXPECT_EQ(LinksOf(account), 2u);
  SettleBackupAfterSave(false);
  EXPECT_EQ(LinksOf(account), 1u);

  ASSERT_TRUE(BackUpAccountNow(account.c_str(), " before import"));
  ReplaceAll(account, Bytes(128, 0x02));  // the save
  SettleBackupAfterSave(true);
  for (const std::string& name : Backups()) {
    if (name.rfind("CHECK1 ", 0) != 0) continue;
    EXPECT_EQ(filetest::ReadAll(backups + name), ACCOUNT) << name;
  }
  EXPECT_EQ(Backups().size(), 4u);

  // The session's backup before a save that writes the account-info file only (Account Info).
  StartBackupSession(account.c_str());
  BackUpBeforeFirstSave(account.c_str());
  EXPECT_EQ(LinksOf(account), 2u);
  SettleBackupAfterSave(true);
  EXPECT_EQ(LinksOf(account), 1u);
  EndBackupSession();
  CopyText(DocumentsDataFolder, documents);
}

TEST_F(AccountBackups, AFailedBackupIsReportedAndLeavesNoFileBehind) {
  // The account file gone: nothing to copy.
  EXPECT_FALSE(BackUpAccount(PathOf("CHECK9.TVL").c_str(), backups.c_str(), At(2026, 12, 21, 9, 30)));
  EXPECT_TRUE(Backups().empty());
  // The backup folder's name taken by a file: no folder, no copy.
  filetest::WriteAll(folder + "Blocked", INFO);
  EXPECT_FALSE(
      BackUpAccount(PathOf("CHECK1.TVL").c_str(), (folder + "Blocked\\").c_str(), At(2026, 12, 21, 9, 30)));
  EXPECT_EQ(filetest::ReadAll(folder + "Blocked"), INFO);
}

}  // namespace
