// No save loses a file: a failure anywhere on the way leaves the old file byte for byte and no
// temporary file behind, for the account, options and account-info files alike.
#include "data/SafeSave.h"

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

const Fault FAULTS[] = {
    {"failed write", {1, false, 0, 0}},
    {"short write", {1, true, 0, 0}},
    {"failed flush", {0, false, 1, 0}},
    {"replace refused throughout", {0, false, 0, REPLACE_ATTEMPTS}},
};

const Bytes OLD_CONTENT(300, 0x5A);

class SafeSave : public filetest::FileTest {
 protected:
  void TearDown() override {
    g_SaveFaults = SaveFaults();
    filetest::FileTest::TearDown();
  }
  // After a failed save only the old file is left, unchanged.
  void ExpectOldFileAlone(const std::string& path, const char* fault) {
    EXPECT_EQ(filetest::ReadAll(path), OLD_CONTENT) << fault;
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
    g_SaveFaults = f.faults;
    EXPECT_FALSE(WriteAccountFile(path.c_str(), header, list)) << f.name;
    ExpectOldFileAlone(path, f.name);
    ASSERT_EQ(shown().size(), 1u) << f.name;
    EXPECT_EQ(shown()[0].title, "Error Saving File") << f.name;
  }
  g_SaveFaults = SaveFaults();
  EXPECT_TRUE(WriteAccountFile(path.c_str(), header, list));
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
    AcctInfoCreditCard().Save(PathOf("CHECK1.TVL").c_str());
    ExpectOldFileAlone(path, f.name);
  }
  ClearFields();
  EXPECT_TRUE(shown().empty());
}

TEST_F(SafeSave, AFileHeldForAMomentIsReplacedOnALaterTry) {
  const std::string path = PathOf("CHECK1.TVL");
  filetest::WriteAll(path, OLD_CONTENT);
  // Another program holds the file without sharing for 300 ms, as a backup or virus scanner may.
  HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  std::thread release([other] {
    Sleep(300);
    CloseHandle(other);
  });
  const Bytes content(200, 7);
  const bool saved = SaveWholeFile(path.c_str(), content.data(), 200);
  release.join();
  EXPECT_TRUE(saved);
  EXPECT_EQ(filetest::ReadAll(path), content);
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1.TVL"});
}

TEST_F(SafeSave, StaleTemporaryFilesAreRemovedAndNothingElse) {
  const char* const kept[] = {"CHECK1.TVL", "CHECK1.TVL.tvtmpx", "tvtmp"};
  for (const char* name : kept) filetest::WriteAll(PathOf(name), OLD_CONTENT);
  filetest::WriteAll(PathOf("CHECK1.TVL.tvtmp"), OLD_CONTENT);
  filetest::WriteAll(PathOf("Options.dta.tvtmp"), OLD_CONTENT);
  CreateDirectoryA(PathOf("folder.tvtmp").c_str(), nullptr);
  RemoveStaleTemporaryFiles(folder.c_str());
  for (const char* name : kept) EXPECT_TRUE(filetest::Exists(PathOf(name))) << name;
  EXPECT_FALSE(filetest::Exists(PathOf("CHECK1.TVL.tvtmp")));
  EXPECT_FALSE(filetest::Exists(PathOf("Options.dta.tvtmp")));
  EXPECT_TRUE(filetest::Exists(PathOf("folder.tvtmp")));
}
