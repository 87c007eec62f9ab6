// The account-info file beside an account file: created when missing, rebuilt when damaged,
// never a message.
#include "data/AccountInfo.h"

#include <string>
#include <thread>

#include "data/FileTestSupport.h"

using filetest::Bytes;

namespace {
class AccountInfoFile : public filetest::FileTest {
 protected:
  // Clears the global fields so that no text reaches the next test, then lets the base class
  // finish its own work.
  void TearDown() override {
    ClearFields();
    filetest::FileTest::TearDown();
  }
  std::string AccountPath() const { return PathOf("CHECK1.TVL"); }
  std::string InfoPath() const { return PathOf("CHECK1I.TVL"); }
  void Fill() {
    const char* texts[ACCOUNT_INFO_FIELD_COUNT] = {"First Bank", "1 Main St", "555-0100", "12345678",
                                                   "Checking",   "0.5",       "joint"};
    for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) AccountInfoFields[i] = texts[i];
  }
  // Gives the bytes of an info file holding only the first keptTexts texts. It saves through a
  // scratch account, X.TVL, and deletes the XI.TVL that results. The global fields stay changed
  // afterwards, so callers fill them again.
  Bytes SavedWith(int keptTexts) {
    Fill();
    for (int i = keptTexts; i < ACCOUNT_INFO_FIELD_COUNT; ++i) AccountInfoFields[i].clear();
    const std::string path = PathOf("X.TVL");
    AcctInfoCreditCard().Save(path.c_str());
    const Bytes bytes = filetest::ReadAll(PathOf("XI.TVL"));
    DeleteFileA(PathOf("XI.TVL").c_str());
    return bytes;
  }
};
}  // namespace

TEST_F(AccountInfoFile, AMissingFileIsCreatedWithSevenEmptyTexts) {
  // Old texts are put in first, to show that loading a missing file empties them and does not save
  // them into the new file.
  Fill();
  AcctInfoCreditCard record;
  record.LoadSaved(AccountPath().c_str());
  EXPECT_EQ(record.InfoFilePath(), InfoPath());
  for (const std::string& field : AccountInfoFields) EXPECT_EQ(field, "");
  EXPECT_EQ(filetest::ReadAll(InfoPath()).size(), 44u);
  EXPECT_TRUE(shown().empty());
}

TEST_F(AccountInfoFile, TextsComeBackAndSavingTwiceGivesTheSameBytes) {
  Fill();
  AcctInfoCreditCard().Save(AccountPath().c_str());
  const Bytes once = filetest::ReadAll(InfoPath());
  AcctInfoCreditCard().Save(AccountPath().c_str());
  EXPECT_EQ(filetest::ReadAll(InfoPath()), once);
  ClearFields();
  AcctInfoCreditCard().LoadSaved(AccountPath().c_str());
  EXPECT_EQ(AccountInfoFields[0], "First Bank");
  EXPECT_EQ(AccountInfoFields[6], "joint");
  // Loading an intact file must leave its bytes as they were.
  EXPECT_EQ(filetest::ReadAll(InfoPath()), once);
}

TEST_F(AccountInfoFile, DamagedFilesAreRewrittenWithWhatCouldBeRead) {
  const Bytes full = SavedWith(ACCOUNT_INFO_FIELD_COUNT);
  Bytes wrongText = full;
  wrongText[6] = 'M';  // "VEMDRAMX"
  // 61 bytes: the version, texts 0 to 2, the length of text 3 and two of its eight characters.
  const Bytes cutInText3(full.begin(), full.begin() + 16 + 14 + 13 + 12 + 4 + 2);
  struct Case {
    const char* name;
    Bytes bytes;
    int keptTexts;
  };
  const Case cases[] = {{"wrong version text", wrongText, 0}, {"cut inside text 3", cutInText3, 3}};
  for (const Case& c : cases) {
    // Worked out before the damaged file is written and the fields are filled, because SavedWith
    // changes the fields itself.
    const Bytes expected = SavedWith(c.keptTexts);
    filetest::WriteAll(InfoPath(), c.bytes);
    // Stale texts in every field: those that the damaged file cannot supply must come out empty
    // and must not be written back.
    Fill();
    AcctInfoCreditCard().LoadSaved(AccountPath().c_str());
    EXPECT_EQ(AccountInfoFields[0].empty(), c.keptTexts == 0) << c.name;
    EXPECT_EQ(AccountInfoFields[3], "") << c.name;
    EXPECT_EQ(filetest::ReadAll(InfoPath()), expected) << c.name;
  }
  // The cut file was the last case, so its third text is still loaded.
  EXPECT_EQ(AccountInfoFields[2], "555-0100");
  EXPECT_TRUE(shown().empty());
}

// A backup tool or virus scanner may hold the file for a moment while the account opens: what it
// holds is not known, so neither that load nor a save afterwards writes over it.
TEST_F(AccountInfoFile, AFileHeldWhileLoadingIsLeftAloneUntilItIsReadAgain) {
  Fill();
  AcctInfoCreditCard().Save(AccountPath().c_str());
  const Bytes saved = filetest::ReadAll(InfoPath());
  HANDLE other = CreateFileA(InfoPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  // Lets go of the file after 300 ms, so it may come free while the load is still running.
  std::thread release([other] {
    Sleep(300);
    CloseHandle(other);
  });
  AcctInfoCreditCard().LoadSaved(AccountPath().c_str());
  // From here the file can be opened again, so the save below is held back only by the load that
  // failed, not by the other handle.
  release.join();
  for (const std::string& field : AccountInfoFields) EXPECT_EQ(field, "");
  EXPECT_EQ(filetest::ReadAll(InfoPath()), saved);
  // This is a new object, so what stops the save has to outlast the one that loaded. Otherwise the
  // seven empty texts would replace the saved ones.
  AcctInfoCreditCard().Save(AccountPath().c_str());  // as the save after a row commit
  EXPECT_EQ(filetest::ReadAll(InfoPath()), saved);

  // A load that succeeds allows saving again, as the change to "Second Bank" then shows.
  AcctInfoCreditCard().LoadSaved(AccountPath().c_str());  // the next open reads it
  EXPECT_EQ(AccountInfoFields[0], "First Bank");
  AccountInfoFields[0] = "Second Bank";
  AcctInfoCreditCard().Save(AccountPath().c_str());
  ClearFields();
  AcctInfoCreditCard().LoadSaved(AccountPath().c_str());
  EXPECT_EQ(AccountInfoFields[0], "Second Bank");
  EXPECT_TRUE(shown().empty());
}

TEST_F(AccountInfoFile, AReadOnlyFileIsStillReplacedAndAMissingFolderIsSilent) {
  Fill();
  AcctInfoCreditCard().Save(AccountPath().c_str());
  // The attribute must not stop the next save, and no message may say that it was there.
  SetFileAttributesA(InfoPath().c_str(), FILE_ATTRIBUTE_READONLY);
  AccountInfoFields[0] = "Second Bank";
  AcctInfoCreditCard().Save(AccountPath().c_str());
  ClearFields();
  AcctInfoCreditCard().LoadSaved(AccountPath().c_str());
  EXPECT_EQ(AccountInfoFields[0], "Second Bank");

  // Neither call may create the missing folder or show a message. The load still clears "Second
  // Bank" from the fields, so one account's texts do not stay behind for another.
  AcctInfoCreditCard().Save(PathOf("missing\\CHECK1.TVL").c_str());
  AcctInfoCreditCard().LoadSaved(PathOf("missing\\CHECK1.TVL").c_str());
  EXPECT_EQ(AccountInfoFields[0], "");
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1I.TVL"});
  EXPECT_TRUE(shown().empty());
}

namespace {
// The file's identity on its volume: a save through a temporary file gives the name a new one.
uint64_t FileIndexOf(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info = {};
  const BOOL known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  return known ? (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
}
}  // namespace

// Every save of a row saves the info file too: a file that holds the bytes already is left as it
// is; other texts, or a file changed or removed since, are written.
TEST_F(AccountInfoFile, ASaveOfTheBytesTheFileHoldsLeavesItAsItIs) {
  Fill();
  AcctInfoCreditCard().Save(AccountPath().c_str());
  const Bytes first = filetest::ReadAll(InfoPath());
  const uint64_t written = FileIndexOf(InfoPath());
  ASSERT_NE(written, 0u);
  EXPECT_TRUE(AcctInfoCreditCard().Save(AccountPath().c_str()));
  EXPECT_EQ(FileIndexOf(InfoPath()), written) << "the same texts over the file that holds them";

  AccountInfoFields[1] = "2 Main St";  // as long as before
  EXPECT_TRUE(AcctInfoCreditCard().Save(AccountPath().c_str()));
  const Bytes second = filetest::ReadAll(InfoPath());
  EXPECT_NE(second, first);
  EXPECT_NE(FileIndexOf(InfoPath()), written);

  // Another program writes the file, or removes it: the next save puts the texts back.
  filetest::WriteAll(InfoPath(), first);
  EXPECT_TRUE(AcctInfoCreditCard().Save(AccountPath().c_str()));
  EXPECT_EQ(filetest::ReadAll(InfoPath()), second);
  DeleteFileA(InfoPath().c_str());
  EXPECT_TRUE(AcctInfoCreditCard().Save(AccountPath().c_str()));
  EXPECT_EQ(filetest::ReadAll(InfoPath()), second);
  EXPECT_TRUE(shown().empty());
}
