// The options record: defaults, validity, scrambling of its two text fields and the rules for
// the most recent account path.
#include "data/OptionsCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// The record is filled with 0x77 first, so a byte that SetDefaultOptions left alone would show up
// in the comparisons.
OptionsRecord Defaults() {
  OptionsRecord record;
  std::memset(&record, 0x77, sizeof record);
  SetDefaultOptions(record);
  return record;
}

// Clears the whole field so that the bytes behind the terminator are known. The path must fit with
// its terminator, as strcpy doesn't check.
void SetPath(OptionsRecord& record, const char* path) {
  std::memset(record.recentPath, 0, sizeof record.recentPath);
  std::strcpy(record.recentPath, path);
}
}  // namespace

TEST(OptionsLogic, DefaultsStartWithTheKnownBytesAndAreValid) {
  const OptionsRecord record = Defaults();
  // Four little-endian 32-bit values: version -3, dateFormat 0, showState 1 and startShowState 1.
  const unsigned char start[16] = {0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(&record, start, 16), 0);
  EXPECT_EQ(record.windowLeft, 0);
  EXPECT_EQ(record.windowTop, 0);
  EXPECT_EQ(record.windowWidth, 800);
  EXPECT_EQ(record.windowHeight, 600);
  // Building the string with an explicit size compares the entire field, not just the part before
  // the first zero.
  EXPECT_EQ(std::string(record.recentPath, sizeof record.recentPath),
            std::string(sizeof record.recentPath, '\0'));
  EXPECT_EQ(std::string(record.password, 9), std::string(9, '\0'));
  EXPECT_TRUE(IsValidOptions(record));
}

TEST(OptionsLogic, ValidityLooksAtVersionFormatAndShowStatesOnly) {
  struct Case {
    int32_t version, dateFormat, showState, startShowState;
    bool valid;
  };
  // Valid means version -3, a dateFormat from 0 to 3, and 1 or 3 for both show states. Each
  // rejected row breaks a single field, so a failure points at the check concerned.
  const Case cases[] = {
      {-3, 0, 1, 1, true},  {-3, 3, 3, 3, true},  {-3, 4, 1, 1, false}, {-3, -1, 1, 1, false},
      {-3, 0, 2, 1, false}, {-3, 0, 1, 2, false}, {-3, 0, 0, 1, false}, {-2, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    OptionsRecord record = Defaults();
    record.version = c.version;
    record.dateFormat = c.dateFormat;
    record.showState = c.showState;
    record.startShowState = c.startShowState;
    record.windowLeft = -5000;  // geometry is never examined
    EXPECT_EQ(IsValidOptions(record), c.valid)
        << c.version << " " << c.dateFormat << " " << c.showState << " " << c.startShowState;
  }
}

TEST(OptionsLogic, KeyHasNineNonZeroBytes) {
  // Scrambling subtracts the key, so a zero key byte would leave its character readable in the
  // file.
  for (unsigned char b : OPTIONS_KEY) EXPECT_NE(b, 0);
}

TEST(OptionsLogic, PasswordIsStoredAsPlainMinusKeyAndComesBack) {
  OptionsRecord record = Defaults();
  // Seven letters, the terminator and one more byte fill the nine-byte field. memcpy is needed
  // because a string copy would stop at the zero, and the byte behind it must survive the round
  // trip too.
  std::memcpy(record.password, "secret1\0\x05", 9);
  ScramblePassword(record);
  for (int i = 0; i < 9; ++i) {
    // The subtraction wraps modulo 256: under a key byte k, the zero terminator is stored as 256 -
    // k.
    const unsigned char plain = static_cast<unsigned char>("secret1\0\x05"[i]);
    EXPECT_EQ(static_cast<unsigned char>(record.password[i]),
              static_cast<unsigned char>(plain - OPTIONS_KEY[i]))
        << i;
  }
  UnscramblePassword(record);
  EXPECT_EQ(std::memcmp(record.password, "secret1\0\x05", 9), 0);
}

TEST(OptionsLogic, PasswordWithoutAZeroIsCutAtTheFieldEnd) {
  OptionsRecord record = Defaults();
  // Nine letters leave no room for a terminator. Unscrambling puts a zero in the last byte, so
  // eight letters remain.
  std::memcpy(record.password, "ABCDEFGHI", 9);
  ScramblePassword(record);
  UnscramblePassword(record);
  EXPECT_STREQ(record.password, "ABCDEFGH");
}

TEST(OptionsLogic, RecentPathScramblesThroughItsTerminatorAndComesBack) {
  OptionsRecord record = Defaults();
  const char path[] = "C:\\users\\me\\Documents\\QuenmarkGames\\Tarvellan\\CHECK1.TVL";
  const std::size_t n = std::strlen(path);
  SetPath(record, path);
  ScrambleRecentPath(record);
  const unsigned char* field = reinterpret_cast<unsigned char*>(record.recentPath);
  // Runs up to and including n, so the terminator is scrambled as well. The path cycles through
  // the first eight key bytes, while the password uses nine.
  for (std::size_t i = 0; i <= n; ++i)
    EXPECT_EQ(field[i], static_cast<unsigned char>(static_cast<unsigned char>(path[i]) - OPTIONS_KEY[i % 8]))
        << i;
  // The bytes behind the terminator are overwritten with filler, whose values stay below 254.
  for (std::size_t i = n + 1; i < RECENT_PATH_SIZE; ++i) EXPECT_LT(field[i], 254) << i;
  UnscrambleRecentPath(record);
  EXPECT_EQ(std::string(record.recentPath), path);
  // Unscrambling also turns the filler back into zeros, so a path that was saved and loaded leaves
  // nothing behind its terminator.
  EXPECT_EQ(std::string(record.recentPath + n, RECENT_PATH_SIZE - n),
            std::string(RECENT_PATH_SIZE - n, '\0'));
}

TEST(OptionsLogic, FillerDependsOnlyOnThePathLength) {
  OptionsRecord a = Defaults();
  OptionsRecord b = Defaults();
  OptionsRecord c = Defaults();
  SetPath(a, "C:\\a\\CHECK1.TVL");
  SetPath(b, "C:\\a\\CHECK1.TVL");
  b.recentPath[700] = 'x';  // bytes after the terminator do not matter
  SetPath(c, "C:\\a\\CHECK12.TVL");
  ScrambleRecentPath(a);
  ScrambleRecentPath(b);
  ScrambleRecentPath(c);
  EXPECT_EQ(std::memcmp(a.recentPath, b.recentPath, RECENT_PATH_SIZE), 0);
  // The paths have 15 and 16 characters, so their terminators sit at offsets 15 and 16. Starting
  // at 20 compares filler alone.
  EXPECT_NE(std::memcmp(a.recentPath + 20, c.recentPath + 20, RECENT_PATH_SIZE - 20), 0);
}

TEST(OptionsLogic, RecentPathWithoutAZeroIsCutAtTheFieldEnd) {
  OptionsRecord record = Defaults();
  for (std::size_t i = 0; i < RECENT_PATH_SIZE; ++i)
    record.recentPath[i] = static_cast<char>('a' - OPTIONS_KEY[i % 8]);  // unscrambles to 772 'a's
  UnscrambleRecentPath(record);
  EXPECT_EQ(std::string(record.recentPath), std::string(RECENT_PATH_SIZE - 1, 'a'));
}

TEST(OptionsLogic, RebasingKeepsTheFileNameUnderTheNewFolder) {
  struct Case {
    const char* stored;
    const char* folder;
    const char* expected;
  };
  // The folder has 3 + 760 + 1 = 764 characters; with the 10 of CHECK1.TVL that makes 774, more
  // than the 771 that fit before the terminator.
  const std::string longFolder = "C:\\" + std::string(760, 'f') + "\\";
  // The file name is what follows the last backslash. Without a backslash the whole text is the
  // name, and a path ending in one has an empty name, which leaves the new folder alone.
  const Case cases[] = {
      {"C:\\old\\QuenmarkGames\\Tarvellan\\CHECK1.TVL", "D:\\new\\", "D:\\new\\CHECK1.TVL"},
      {"CHECK1.TVL", "D:\\new\\", "D:\\new\\CHECK1.TVL"},
      {"C:\\old\\", "D:\\new\\", "D:\\new\\"},
      {"C:\\old\\CHECK1.TVL", longFolder.c_str(), ""},  // would not fit: dropped, never cut
  };
  for (const Case& c : cases) {
    OptionsRecord record = Defaults();
    SetPath(record, c.stored);
    RebaseRecentPath(record, c.folder);
    EXPECT_STREQ(record.recentPath, c.expected) << c.stored;
  }
}

TEST(OptionsLogic, SavingRecordsTheCurrentAccountByItsLength) {
  struct Case {
    const char* current;
    const char* expected;
  };
  // An empty path clears the stored one, one to three characters leave it as it was, and four or
  // more replace it. The word "new" isn't compared as text: "abc" has the same effect.
  const Case cases[] = {
      {"C:\\docs\\CHECK1.TVL", "C:\\docs\\CHECK1.TVL"},
      {"", ""},
      {"new", "C:\\before\\CHECK1.TVL"},
      {"abc", "C:\\before\\CHECK1.TVL"},
      {"a", "C:\\before\\CHECK1.TVL"},
      {"abcd", "abcd"},
  };
  for (const Case& c : cases) {
    OptionsRecord record = Defaults();
    SetPath(record, "C:\\before\\CHECK1.TVL");
    RecordCurrentAccount(record, c.current);
    EXPECT_STREQ(record.recentPath, c.expected) << c.current;
  }
}

TEST(OptionsLogic, ShowStateFollowsMaximisedAndRestoredOnly) {
  // The index is the size type of WM_SIZE: 0 restored, 1 minimised, 2 maximised, 3 and 4 about
  // other windows. Restored gives showState 1 and maximised gives 3; the others change nothing.
  const int expected[] = {1, 3, 3, 3, 3};  // after size types 0, 1, 2, 3, 4 from showState 3
  for (int sizeType = 0; sizeType <= 4; ++sizeType) {
    OptionsRecord record = Defaults();
    record.showState = 3;
    ApplyShowState(record, sizeType);
    EXPECT_EQ(record.showState, expected[sizeType]) << sizeType;
  }
  // Here the state starts at 1, so the 3 must come from maximising. Minimising afterwards keeps
  // it, and the window is remembered as maximised.
  OptionsRecord record = Defaults();
  ApplyShowState(record, 2);
  ApplyShowState(record, 1);
  EXPECT_EQ(record.showState, 3);
}
