// No save loses a file: a failure anywhere on the way leaves the old file byte for byte and no
// temporary file behind, for the account, options and account-info files alike.
#include "data/SafeSave.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "data/AccountFile.h"
#include "data/AccountInfo.h"
#include "data/DataFileBase.h"
#include "data/FileTestSupport.h"
#include "data/TransactionList.h"

using filetest::Bytes;

namespace {
struct Fault {
  const char* name;
  SaveFaults faults;
};

// By position the values are the writes to fail, whether such a write is short, the flushes to
// fail and the replacements to refuse. The last row refuses as many replacements as there are
// attempts; with fewer, a later try could succeed.
const Fault FAULTS[] = {
    {"failed write", {1, false, 0, 0}},
    {"short write", {1, true, 0, 0}},
    {"failed flush", {0, false, 1, 0}},
    {"replace refused throughout", {0, false, 0, REPLACE_ATTEMPTS}},
};

// Round brackets give 300 copies of 0x5A. No save in these tests writes 300 bytes, so a replaced
// file differs in size as well as content.
const Bytes OLD_CONTENT(300, 0x5A);

class SafeSave : public filetest::FileTest {
 protected:
  // The faults are global. Resetting them here covers a test that a fatal assertion ended early,
  // so they can't reach the next one.
  void TearDown() override {
    g_SaveFaults = SaveFaults();
    filetest::FileTest::TearDown();
  }
  // A new folder under the test's folder whose path, without the final "\\", has length characters.
  std::string FolderOfLength(std::size_t length) {
    std::string path = folder.substr(0, folder.size() - 1);
    while (path.size() < length) {
      std::size_t part = std::min<std::size_t>(length - path.size() - 1, 100);
      // Leaving exactly one character would be a dead end, as another part takes at least two.
      // With 102 characters to go, a part of 100 plus its separator would leave 1; shortened to 99
      // it leaves 2, enough for a separator and one letter.
      if (length - path.size() - 1 - part == 1) --part;  // the last part needs a separator and a letter
      // The letter depends on the length so far, so asking twice for the same length in one test
      // gives the same folder.
      path += "\\" + std::string(part, static_cast<char>('a' + path.size() % 26));
      CreateDirectoryA(path.c_str(), nullptr);
    }
    return path + "\\";
  }
  // After a failed save only the old file is left, unchanged.
  void ExpectOldFileAlone(const std::string& path, const char* fault) {
    EXPECT_EQ(filetest::ReadAll(path), OLD_CONTENT) << fault;
    // What remains after the test's folder is the bare file name, so the path must lie directly in
    // that folder.
    const std::string name = path.substr(folder.size());
    EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{name}) << fault;
  }
};
}  // namespace

TEST_F(SafeSave, AFailedAccountSaveKeepsTheOldFile) {
  const std::string path = PathOf("CHECK1.TVL");
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  TransactionList list;
  for (int i = 0; i < 5; ++i) list.AppendEmpty();
  for (const Fault& f : FAULTS) {
    filetest::WriteAll(path, OLD_CONTENT);
    filetest::ShownMessages().clear();
    // Armed anew in every round, just before the save, so that no round depends on what the
    // previous one used up.
    g_SaveFaults = f.faults;
    EXPECT_FALSE(WriteAccountFile(path.c_str(), header, list)) << f.name;
    ExpectOldFileAlone(path, f.name);
    // A fatal check, because the next line reads the first entry.
    ASSERT_EQ(shown().size(), 1u) << f.name;
    EXPECT_EQ(shown()[0].title, "Error Saving File") << f.name;
  }
  g_SaveFaults = SaveFaults();
  EXPECT_TRUE(WriteAccountFile(path.c_str(), header, list));
  // The header takes 128 bytes and each of the five records another 128, 768 in all. The same call
  // succeeds once the faults are cleared.
  EXPECT_EQ(filetest::ReadAll(path).size(), 128u + 5 * 128u);
}

TEST_F(SafeSave, AFailedOptionsWriteKeepsTheOldFile) {
  const std::string path = PathOf("Options.dta");
  const Bytes record(813, 1);
  for (const Fault& f : FAULTS) {
    filetest::WriteAll(path, OLD_CONTENT);
    filetest::ShownMessages().clear();
    g_SaveFaults = f.faults;
    {
      // The inner block destroys the output object before the folder is examined, so the check
      // sees what remains after its destructor too.
      DATAFILEOUTPUT output(path.c_str(), 0);
      EXPECT_FALSE(output.Write(record.data(), 813)) << f.name;
    }
    ExpectOldFileAlone(path, f.name);
    ASSERT_EQ(shown().size(), 1u) << f.name;
    EXPECT_EQ(shown()[0].owner, nullptr);
    EXPECT_EQ(shown()[0].text, "An error occured while trying to write to the file.");
    EXPECT_EQ(shown()[0].title, "Error: DATAFILEOUTPUT::Write");
    EXPECT_EQ(shown()[0].flags, static_cast<UINT>(MB_OK));
  }
}

TEST_F(SafeSave, AFailedAccountInfoSaveKeepsTheOldFileSilently) {
  const std::string path = PathOf("CHECK1I.TVL");
  AccountInfoFields[0] = "First Bank";
  for (const Fault& f : FAULTS) {
    filetest::WriteAll(path, OLD_CONTENT);
    g_SaveFaults = f.faults;
    // Save takes the account's path and derives the name CHECK1I.TVL from it, so the path passed
    // differs from the one checked.
    AcctInfoCreditCard().Save(PathOf("CHECK1.TVL").c_str());
    ExpectOldFileAlone(path, f.name);
  }
  ClearFields();
  // Unlike the account and options saves, this one reports none of the four faults to the user.
  EXPECT_TRUE(shown().empty());
}

TEST_F(SafeSave, AFileHeldForAMomentIsReplacedOnALaterTry) {
  const std::string path = PathOf("CHECK1.TVL");
  filetest::WriteAll(path, OLD_CONTENT);
  // Another program holds the file without sharing for 300 ms, as a backup or virus scanner may.
  HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  // SaveWholeFile blocks this thread while it retries, so the handle has to be closed from another
  // one.
  std::thread release([other] {
    Sleep(300);
    CloseHandle(other);
  });
  const Bytes content(200, 7);
  const bool saved = SaveWholeFile(path.c_str(), content.data(), 200);
  // Joined before the checks: destroying a thread that is still joinable ends the program, and the
  // file can't be read until the other handle is closed.
  release.join();
  EXPECT_TRUE(saved);
  EXPECT_EQ(filetest::ReadAll(path), content);
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1.TVL"});
}

TEST_F(SafeSave, StaleTemporaryFilesAreRemovedAndNothingElse) {
  // Near misses: longer endings, and names that match an ending but lack the dot before it. What
  // counts as stale ends in .~TV or .tvtmp, whatever stands in front.
  const char* const kept[] = {"CHECK1.TVL", "CHECK1.~TVL", "CHECK1.TVL.tvtmpx", "~TV", "tvtmp"};
  const char* const stale[] = {"CHECK1.~TV", "CHECK1I.~TV", "Options.~TV", "CHECK1.TVL.tvtmp"};
  for (const char* name : kept) filetest::WriteAll(PathOf(name), OLD_CONTENT);
  for (const char* name : stale) filetest::WriteAll(PathOf(name), OLD_CONTENT);
  // A folder with a matching name must stay, since the clean-up is for files.
  CreateDirectoryA(PathOf("folder.~TV").c_str(), nullptr);
  RemoveStaleTemporaryFiles(folder.c_str());
  for (const char* name : kept) EXPECT_TRUE(filetest::Exists(PathOf(name))) << name;
  for (const char* name : stale) EXPECT_FALSE(filetest::Exists(PathOf(name))) << name;
  EXPECT_TRUE(filetest::Exists(PathOf("folder.~TV")));
}

// A file whose path is as long as the system takes (259 characters) is saved like any other: its
// temporary file's path is no longer than its own.
TEST_F(SafeSave, FilesWithPathsAtTheLengthLimitAreSaved) {
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  TransactionList list;
  list.AppendEmpty();
  const Bytes record(813, 1);
  AccountInfoFields[0] = "First Bank";
  enum class Kind { Account, Options, Info };
  struct Case {
    const char* name;
    Kind kind;
    std::size_t size;
  };
  // One header and one record make 256 bytes. In the last size, 10 is the length of "First Bank",
  // the one field filled in here.
  const Case cases[] = {{"CHECK1.TVL", Kind::Account, 256},
                        {"Options.dta", Kind::Options, 813},
                        {"CHECK1I.TVL", Kind::Info, 44 + 10}};
  for (const Case& c : cases) {
    // MAX_PATH is 260 and counts the terminator, which leaves 259 characters.
    const std::size_t longest = MAX_PATH - 1;
    // Subtracts the name and the backslash before it: 259 - 1 - 10 = 248 for CHECK1.TVL and 247
    // for the two names of 11 characters.
    const std::string dir = FolderOfLength(longest - 1 - std::strlen(c.name));
    const std::string path = dir + c.name;
    ASSERT_EQ(path.size(), longest);
    if (c.kind == Kind::Account) {
      EXPECT_TRUE(WriteAccountFile(path.c_str(), header, list));
    } else if (c.kind == Kind::Options) {
      DATAFILEOUTPUT output(path.c_str(), 0);
      EXPECT_TRUE(output.Write(record.data(), 813));
    } else {
      // The path passed in is one character shorter than the file written, so it is the derived
      // name that reaches the limit.
      AcctInfoCreditCard().Save((dir + "CHECK1.TVL").c_str());
    }
    EXPECT_EQ(filetest::ReadAll(path).size(), c.size) << c.name;
    EXPECT_EQ(filetest::ListFolder(dir), std::vector<std::string>{c.name}) << c.name;
    DeleteFileA(path.c_str());  // two of the names share their folder's length
  }
  ClearFields();
  EXPECT_TRUE(shown().empty());
}
