// The diagnostic log: off by default, and its time stamp.
#include "base/Log.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(Log, SwitchedOffWritesNothingAndSucceeds) {
  ASSERT_EQ(LogEnabled, 0);
  EXPECT_EQ(LogMessage("DataFile::CloseFile: nResult %i, error %i", 0, 6), 1);
  FILE* file = std::fopen(LOG_FILE_PATH, "r");
  EXPECT_EQ(file, nullptr);
  if (file) std::fclose(file);
}

TEST(Log, StampCountsTenthsOfASecondWithFourDigits) {
  char stamp[32];
  FormatLogStamp(12300, stamp);
  EXPECT_STREQ(stamp, "0123:\t");
  FormatLogStamp(123456789, stamp);
  EXPECT_STREQ(stamp, "1234567:\t");
}

#ifdef _WIN32
TEST(Log, SwitchedOnWithoutItsFolderReturnsZero) {
  // The folder C:\Quenmark\Tarvellan is never created by the program.
  LogEnabled = 1;
  const int result = LogMessage("%s", "line");
  LogEnabled = 0;
  EXPECT_EQ(result, 0);
}
#endif
