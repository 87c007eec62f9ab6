// The options file on disk: the first run, damaged files, the most recent account across runs,
// and byte-identical saves.
#include "data/Options.h"

#include <cstring>
#include <string>

#include "data/FileTestSupport.h"
#include "data/OptionsCore.h"
#include "values/DateEntry.h"

using filetest::Bytes;

namespace {
class OptionsFile : public filetest::FileTest {
 protected:
  // The date format lives in a global object that loading changes, so it is put back for the next
  // test.
  void TearDown() override {
    g_DateEntry.SetDateFormat(0);
    filetest::FileTest::TearDown();
  }
  std::string OptionsFilePath() const { return PathOf("Options.dta"); }
  // One run's load, as at start-up, with the documents data folder given.
  void Load(OPTIONS_INIT& options, const char* documentsFolder = "C:\\docs\\QuenmarkGames\\Tarvellan\\") {
    options.LoadOptions(documentsFolder, OptionsFilePath().c_str());
  }
  // Lets LoadOptions create a missing file under another name and returns its bytes, leaving the
  // path of the options file itself untouched.
  Bytes DefaultFile() {
    const std::string path = PathOf("defaults.dta");
    OPTIONS_INIT options;
    options.LoadOptions("C:\\", path.c_str());
    return filetest::ReadAll(path);
  }
};

// Compares raw bytes, which relies on SetDefaultOptions setting every byte of the uninitialised
// record.
bool IsDefault(const OptionsRecord& record) {
  OptionsRecord defaults;
  SetDefaultOptions(defaults);
  return std::memcmp(&record, &defaults, sizeof record) == 0;
}
}  // namespace

TEST_F(OptionsFile, FirstRunWritesTheDefaultsAndReadsThemBack) {
  OPTIONS_INIT first;
  Load(first);
  EXPECT_TRUE(IsDefault(first.record));
  const Bytes file = filetest::ReadAll(OptionsFilePath());
  // The password starts at offset 804 and takes nine bytes, which gives 813.
  ASSERT_EQ(file.size(), 813u);
  const Bytes start = {0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 16), start);

  OPTIONS_INIT second;
  Load(second);
  EXPECT_TRUE(IsDefault(second.record));
  EXPECT_STREQ(second.record.recentPath, "");
  EXPECT_STREQ(second.record.password, "");
  // Loading a valid file must not change it.
  EXPECT_EQ(filetest::ReadAll(OptionsFilePath()), file);
  EXPECT_TRUE(shown().empty());
}

TEST_F(OptionsFile, DamagedFilesAreReplacedByTheDefaults) {
  const Bytes good = DefaultFile();
  // Changes one byte of a good file. Offsets 0, 4, 8 and 12 are the low bytes of version,
  // dateFormat, showState and startShowState; 0xFE at offset 0 turns FD FF FF FF, which is -3,
  // into -2.
  auto withInt = [&good](std::size_t offset, unsigned char value) {
    Bytes bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  Bytes longer = good;
  longer.push_back(0);
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // The size has to match exactly: one byte less or more is rejected even though the fields
  // themselves are valid.
  const Case cases[] = {{"812 bytes", Bytes(good.begin(), good.end() - 1)},
                        {"814 bytes", longer},
                        {"dateFormat 4", withInt(4, 4)},
                        {"showState 2", withInt(8, 2)},
                        {"startShowState 0", withInt(12, 0)},
                        {"version -2", withInt(0, 0xFE)},
                        {"empty", Bytes()}};
  for (const Case& c : cases) {
    filetest::WriteAll(OptionsFilePath(), c.bytes);
    // Starts from a format other than the default, so the 0 found below proves that loading also
    // resets the global date format.
    g_DateEntry.SetDateFormat(3);
    OPTIONS_INIT options;
    Load(options);
    EXPECT_TRUE(IsDefault(options.record)) << c.name;
    EXPECT_EQ(g_DateEntry.format(), 0) << c.name;
    EXPECT_EQ(filetest::ReadAll(OptionsFilePath()), good) << c.name;
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(OptionsFile, SettingsAndTheRecentAccountCarryOverToTheNextRun) {
  {
    OPTIONS_INIT run;
    Load(run);
    // The format is set on the global object, not in the record; SaveOptions has to collect it
    // from there for the next run to see it.
    g_DateEntry.SetDateFormat(2);
    // The argument is a window size type, 2 for maximised, which is stored as show state 3.
    run.SetShowState(2);
    run.record.windowWidth = 1000;
    std::strcpy(run.record.password, "pass");
    run.SaveOptions("C:\\old\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
  }
  const Bytes file = filetest::ReadAll(OptionsFilePath());
  EXPECT_NE(std::memcmp(file.data() + 804, "pass", 4), 0);  // stored scrambled
  // Clears the format left by the first run, so the 2 expected at the end can come from the file
  // alone.
  g_DateEntry.SetDateFormat(0);
  OPTIONS_INIT next;
  // The documents folder has moved between the runs. The stored path keeps its file name and takes
  // the new folder.
  Load(next, "D:\\moved\\QuenmarkGames\\Tarvellan\\");
  EXPECT_STREQ(next.record.recentPath, "D:\\moved\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
  EXPECT_STREQ(next.record.password, "pass");
  EXPECT_EQ(next.record.showState, 3);
  EXPECT_EQ(next.record.startShowState, 3);
  EXPECT_EQ(next.record.windowWidth, 1000);
  EXPECT_EQ(g_DateEntry.format(), 2);
}

TEST_F(OptionsFile, SavingRecordsOnlyARealAccountPath) {
  struct Case {
    const char* current;
    const char* nextRecent;
  };
  // A first run stores a real path, a second saves with the text given here, and a third reads the
  // result. An empty path clears the stored account; "new", for an account without a file yet,
  // keeps it.
  const Case cases[] = {{"", ""}, {"new", "C:\\docs\\QuenmarkGames\\Tarvellan\\CHECK1.TVL"}};
  for (const Case& c : cases) {
    {
      OPTIONS_INIT run;
      Load(run);
      run.SaveOptions("C:\\docs\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
    }
    {
      OPTIONS_INIT run;
      Load(run);
      run.SaveOptions(c.current);
    }
    OPTIONS_INIT next;
    Load(next);
    EXPECT_STREQ(next.record.recentPath, c.nextRecent) << c.current;
  }
}

TEST_F(OptionsFile, SavingTheSameRecordTwiceGivesTheSameBytes) {
  OPTIONS_INIT run;
  Load(run);
  run.SaveOptions("C:\\docs\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
  const Bytes once = filetest::ReadAll(OptionsFilePath());
  // Equal bytes need filler that doesn't vary between saves, and a record that is plain again
  // after the first save; otherwise the second would scramble scrambled text.
  run.SaveOptions("C:\\docs\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
  EXPECT_EQ(filetest::ReadAll(OptionsFilePath()), once);
  // Saving leaves the path readable in memory, so the running program can go on using the record.
  EXPECT_STREQ(run.record.recentPath, "C:\\docs\\QuenmarkGames\\Tarvellan\\CHECK1.TVL");
}

TEST_F(OptionsFile, AnOptionsFileThatCannotBeWrittenIsSilentAndKeepsTheSettings) {
  CreateDirectoryA(PathOf("Options.dta").c_str(), nullptr);  // a folder in the file's place
  // Two ways to fail: the parent folder doesn't exist, or a folder occupies the file's name. In
  // both, the record must still hold the defaults and accept a new recent account.
  for (const std::string& path : {PathOf("missing\\Options.dta"), PathOf("Options.dta")}) {
    OPTIONS_INIT run;
    run.LoadOptions("C:\\docs\\", path.c_str());
    EXPECT_TRUE(IsDefault(run.record)) << path;
    run.SaveOptions("C:\\docs\\CHECK1.TVL");
    EXPECT_STREQ(run.record.recentPath, "C:\\docs\\CHECK1.TVL") << path;
    // The blocking folder is the sole entry, so no temporary file was left and the missing folder
    // wasn't created.
    EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"Options.dta"}) << path;
  }
  EXPECT_NE(GetFileAttributesA(PathOf("Options.dta").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(filetest::ListFolder(PathOf("Options.dta\\")).empty());
  EXPECT_TRUE(shown().empty());
}
