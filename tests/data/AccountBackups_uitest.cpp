// Backups through the real program: the first save of each session copies the account and its
// account-info file as they were opened into Backups\, later saves of the session add none, a
// backup a held file prevented is taken at the next save, a failed save leaves no backup behind,
// the newest ten are kept in the order they were made (many in one minute, a clock set back), a
// copy a kill cut short goes at start-up, a backup that cannot be made is told once a run, the
// backups outlive the deletion of the account, and a backup copied back opens as the account was.
#include <algorithm>
#include <map>

#include "data/AccountBackups.h"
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
  // The description of the first row of each account backup, by the backup's name.
  std::map<std::string, std::string> AccountBackupDescriptions() {
    std::map<std::string, std::string> found;
    for (const std::string& name : Backups()) {
      if (name.rfind("CHECK1 ", 0) != 0) continue;
      const std::vector<TransactionRecord> records =
          RecordsOf(profile().Read(BackupFolder() + name).value_or(Bytes{}));
      found[name] = records.empty() ? "<no rows>" : records[0].description;
    }
    return found;
  }
  // Changes the description of grid row 0 and moves down, which saves.
  void ChangeFirstDescription(const std::string& text) {
    ClickCell(0, DESC_COL);
    // A click soon after the last one at the same point is a double click, which leaves the focus
    // where the last Down put it, in row 1.
    if (FocusCell().first == 1) app().Press("Up");
    ASSERT_TRUE(FocusIs(0, DESC_COL));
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

// A file where the backup folder should be: no backup can be made. The saves go on, and the user
// is told once a run, after the save that went without one.
TEST_F(BackupsTest, ABackupThatCannotBeMadeNeverStopsTheSaveAndIsToldOnceARun) {
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0),
                                               Row("1/6/09", "", "Pay", 0, 1000)};
  ASSERT_TRUE(profile().Write(profile().DataFolder() + "\\Backups", Bytes(10, 'x')));
  const std::string told =
      "Tarvellan could not make a backup copy of this account in " + profile().DataFolder() + "\\Backups.";
  OpenWith(rows);
  ChangeFirstDescription(" A");
  Window box = app().WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(FileRecords()[0].description, std::string("Rent A"));  // told once the save is done
  EXPECT_EQ(box.Title(), "Backup");
  EXPECT_EQ(box.MessageText(), told);
  ASSERT_TRUE(app().Answer(box, IDOK));

  ChangeFirstDescription(" B");  // tried again, told no more
  EXPECT_TRUE(NoMessageBox());
  app().Command(CMD_OPEN_ACCOUNT);  // nor in the next session of the same run
  Window list = app().WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  ASSERT_TRUE(app().Answer(list, IDOK));
  ChangeFirstDescription(" C");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(FileRecords()[0].description, std::string("Rent A B C"));
  ASSERT_EQ(app().Close(), 0u);

  OpenExisting();  // a new run tells again
  ChangeFirstDescription(" D");
  EXPECT_TRUE(AnswerBox("Backup", told));
  EXPECT_EQ(FileRecords()[0].description, std::string("Rent A B C D"));
  EXPECT_EQ(profile().Read(profile().DataFolder() + "\\Backups"), Bytes(10, 'x'));
  EXPECT_EQ(app().Close(), 0u);
}

// A save that fails takes its backup back (here another program holds the save's temporary
// file): the account file is still as it was opened, and the next save backs it up.
TEST_F(BackupsTest, ASaveThatFailsLeavesNoBackupAndTheNextSaveTakesIt) {
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0),
                                               Row("1/6/09", "", "Pay", 0, 1000)};
  const Bytes account = AccountBytes(rows);
  OpenWith(rows);
  const std::string temporary = profile().DataFolder() + "\\CHECK1.~TV";
  ASSERT_TRUE(profile().Write(temporary, Bytes(1, 'x')));
  {
    HeldFile held(temporary);
    ASSERT_TRUE(held.held());
    ChangeFirstDescription(" A");
    EXPECT_TRUE(AnswerBox("Error Saving File",
                          "Cannot save Tarvellan data because there is not enough free disk space.\n"
                          "Delete files to free disk space and then try again."));
    EXPECT_TRUE(Backups().empty()) << Backups().size() << " backups";
  }
  EXPECT_EQ(FileBytes(), account);

  ChangeFirstDescription(" B");
  EXPECT_TRUE(NoMessageBox());
  const std::vector<std::string> names = Backups();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(profile().Read(BackupFolder() + names[0]), account);
  EXPECT_EQ(FileRecords()[0].description, std::string("Rent A B"));
  ASSERT_EQ(app().Close(), 0u);
}

// The newest ten are kept in the order they were made, whatever their names say: the 12th and
// 13th backups within one minute stay, and so does one made after the clock went back an hour
// (the end of summer time), which carries the earlier time in its name.
TEST_F(BackupsTest, TheNewestTenAreKeptInTheOrderMadeThroughABusyMinuteAndAClockSetBack) {
  ASSERT_TRUE(profile().Write(
      AccountPath(), AccountBytes({Row("1/5/09", "", "S", 500, 0), Row("1/6/09", "", "Pay", 0, 1000)})));
  constexpr int SESSIONS = 14;
  std::string opened = "S";  // the first description as each session opens it
  std::map<std::string, std::string> expected;
  for (int session = 1; session <= SESSIONS; ++session) {
    const bool setBack = session == SESSIONS;
    e2e::LaunchOptions options;
    options.environment.push_back(std::string("TARVELLAN_TEST_LOCAL_TIME=2026-11-01 ") +
                                  (setBack ? "00:30" : "01:30"));
    OpenExisting(options);
    const BackupTime time{2026, 11, 1, setBack ? 0 : 1, 30};
    if (session > SESSIONS - BACKUPS_KEPT)
      expected[BackupName("CHECK1.TVL", time, setBack ? 1 : session)] = opened;
    const std::string letter(1, static_cast<char>('a' + session - 1));
    ChangeFirstDescription(letter);
    opened += letter;
    ASSERT_EQ(app().Close(), 0u) << "session " << session;
  }
  EXPECT_EQ(AccountBackupDescriptions(), expected);
  const std::vector<std::string> names = Backups();
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& name) { return name.rfind("CHECK1I ", 0) == 0; }),
            BACKUPS_KEPT);
}

// A kill during a backup leaves the copy under the name it is made under, and a kill while the
// order of the backups is written leaves that file's temporary; the next start removes both.
TEST_F(BackupsTest, StartUpRemovesWhatAKilledBackupLeft) {
  const std::string kept = BackupFolder() + "CHECK1 2026-11-01 0130.TVL";
  const std::string data = profile().DataFolder();
  CreateDirectoryA(data.substr(0, data.rfind('\\')).c_str(), nullptr);
  CreateDirectoryA(data.c_str(), nullptr);
  ASSERT_TRUE(CreateDirectoryA(BackupFolder().c_str(), nullptr));
  ASSERT_TRUE(profile().Write(BackupFolder() + "copying.part", Bytes(4096, 'p')));
  ASSERT_TRUE(profile().Write(BackupFolder() + "Backup order.~TV", Bytes(10, 'o')));
  ASSERT_TRUE(profile().Write(kept, AccountBytes({Row("1/5/09", "", "Rent", 500, 0)})));
  e2e::App& started = Start();
  Window startup = started.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(startup);
  EXPECT_FALSE(profile().Exists(BackupFolder() + "copying.part"));
  EXPECT_FALSE(profile().Exists(BackupFolder() + "Backup order.~TV"));
  EXPECT_TRUE(profile().Exists(kept));
  startup.Child(e2e::STARTUP_QUIT).Press();
  EXPECT_EQ(started.WaitForExit(), 0u);
}

}  // namespace
}  // namespace editing_test
