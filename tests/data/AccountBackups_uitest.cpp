// Backups through the real program: the first save of each session copies the account and its
// account-info file as they were opened into Backups\, later saves of the session add none, a
// backup a held file prevented is taken at the next save, the backups outlive the deletion of
// the account, and a backup copied back opens as the account was.
#include <algorithm>

#include "data/BackupNames.h"
#include "accounts/HeldFile.h"
#include "data/AccountInfoCore.h"
#include "data/ByteChannel.h"
#include "data/Serializer.h"
#include "register/EditingTestSupport.h"

namespace editing_test {
namespace {

Bytes InfoBytes(const std::string& bank) {
  ClearFields();
  AccountInfoFields[0] = bank;
  AccountInfoFields[6] = "Joint account";
  MemoryChannel channel;
  Serializer out(channel);
  SerializeAccountInfo(out);
  ClearFields();
  return Bytes(channel.bytes().begin(), channel.bytes().end());
}

BackupTime Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

class BackupsTest : public EditingTest {
 protected:
  std::string BackupFolder() { return profile().DataFolder() + "\\Backups\\"; }
  std::vector<std::string> Backups() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((BackupFolder() + "*.TVL").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }
  // Changes the description of grid row 0 and moves down, which saves.
  void ChangeFirstDescription(const std::string& text) {
    ClickCell(0, DESC_COL);
    app().Press("End");
    app().Type(text);
    app().Press("Down");
    app().Settle();
  }
};

TEST_F(BackupsTest, EachSessionsFirstSaveBacksUpTheAccountAsOpenedAndABackupOutlivesADelete) {
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0),
                                               Row("1/6/09", "", "Pay", 0, 1000)};
  const Bytes account = AccountBytes(rows);
  const Bytes info = InfoBytes("First Bank");
  ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"), info));
  OpenWith(rows);
  EXPECT_TRUE(Backups().empty());  // opening alone backs nothing up

  const BackupTime before = Now();
  ChangeFirstDescription(" A");
  const BackupTime after = Now();
  ASSERT_NE(FileBytes(), account);
  std::vector<std::string> names = Backups();
  ASSERT_EQ(names.size(), 2u);
  const std::string first = names[0];
  EXPECT_TRUE(first == BackupName("CHECK1.TVL", before, 1) || first == BackupName("CHECK1.TVL", after, 1))
      << first;
  EXPECT_EQ(names[1], "CHECK1I" + first.substr(6));
  EXPECT_EQ(profile().Read(BackupFolder() + names[0]), account);
  EXPECT_EQ(profile().Read(BackupFolder() + names[1]), info);

  ChangeFirstDescription(" B");  // a later save of the same session adds none
  EXPECT_EQ(Backups().size(), 2u);
  const Bytes secondSession = FileBytes();
  ASSERT_EQ(app().Close(), 0u);

  OpenExisting();  // a new session: its first save backs up what the last one left
  ChangeFirstDescription(" C");
  names = Backups();
  ASSERT_EQ(names.size(), 4u);
  names.erase(std::remove(names.begin(), names.end(), first), names.end());
  EXPECT_TRUE(std::count_if(names.begin(), names.end(),
                            [&](const std::string& name) {
                              return name.rfind("CHECK1 ", 0) == 0 &&
                                     profile().Read(BackupFolder() + name) == secondSession;
                            }))
      << names[0] << ", " << names[1] << ", " << names[2];

  // Deleting the open account keeps every backup.
  app().Command(CMD_DELETE_ACCOUNT);
  Window list = app().WaitForDialog("Delete Existing Account");
  ASSERT_TRUE(list);
  ASSERT_TRUE(app().Answer(list, IDOK));
  Window verify = app().WaitForDialog("Delete Account Verification");
  ASSERT_TRUE(verify);
  ASSERT_TRUE(app().Answer(verify, IDOK));
  Window accountDialog = app().WaitForDialog("Account");
  ASSERT_TRUE(accountDialog);
  EXPECT_FALSE(profile().Exists(AccountPath()));
  EXPECT_EQ(Backups().size(), 4u);
  ASSERT_TRUE(app().Answer(accountDialog, IDCANCEL));
  ASSERT_EQ(app().WaitForExit(), 0u);

  // Restored as the help tells: copied back under the account's own names while the program is closed.
  ASSERT_TRUE(profile().Write(AccountPath(), *profile().Read(BackupFolder() + first)));
  ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"),
                              *profile().Read(BackupFolder() + "CHECK1I" + first.substr(6))));
  OpenExisting();
  EXPECT_EQ(Text(0, DESC_COL), "Rent");
  EXPECT_EQ(Text(1, DESC_COL), "Pay");
  EXPECT_EQ(EndingBox(), "500.00");
  EXPECT_TRUE(NoMessageBox());
  ASSERT_EQ(app().Close(), 0u);
  EXPECT_EQ(FileBytes(), account);
  EXPECT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), info);
}

// A file held by another program can be neither copied nor saved over: the backup it prevented
// is taken at the next save, of the file as it was opened.
TEST_F(BackupsTest, ABackupAHeldFilePreventedIsTakenAtTheNextSave) {
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0),
                                               Row("1/6/09", "", "Pay", 0, 1000)};
  const Bytes account = AccountBytes(rows);
  OpenWith(rows);
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    ChangeFirstDescription(" A");
    EXPECT_TRUE(AnswerBox("Error Saving File",
                          "Cannot save Tarvellan data because there is not enough free disk space.\n"
                          "Delete files to free disk space and then try again."));
  }
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(FileBytes(), account);

  ChangeFirstDescription(" B");
  const std::vector<std::string> names = Backups();
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [&](const std::string& name) {
                            return name.rfind("CHECK1 ", 0) == 0 &&
                                   profile().Read(BackupFolder() + name) == account;
                          }),
            1)
      << names.size() << " backups";
  EXPECT_EQ(Text(0, DESC_COL), "Rent A B");
  ASSERT_EQ(app().Close(), 0u);
}

TEST_F(BackupsTest, ABackupThatCannotBeMadeNeverStopsTheSave) {
  // A file where the backup folder should be: no backup can be made.
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0)};
  ASSERT_TRUE(profile().Write(profile().DataFolder() + "\\Backups", Bytes(10, 'x')));
  OpenWith(rows);
  ChangeFirstDescription(" A");
  EXPECT_TRUE(NoMessageBox());
  ASSERT_EQ(RecordsOf(FileBytes()).size(), 1u);
  EXPECT_STREQ(RecordsOf(FileBytes())[0].description, "Rent A");
  EXPECT_EQ(profile().Read(profile().DataFolder() + "\\Backups"), Bytes(10, 'x'));
  EXPECT_EQ(app().Close(), 0u);
}

}  // namespace
}  // namespace editing_test
