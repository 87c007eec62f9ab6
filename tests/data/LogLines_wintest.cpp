// With the diagnostic log switched on, the file classes write their lines; switched off, nothing.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/AccountInfo.h"
#include "data/DataFile.h"
#include "data/FileTestSupport.h"
#include "base/Log.h"

namespace {
// Makes the log's folder for one test when it is missing, and removes what it made.
class LogSwitchedOn : public filetest::FileTest {
 protected:
  // CreateDirectoryA makes one level at a time, so the root comes before the folder inside it.
  // Each flag is true only when this call made the folder; for one that was already there the call
  // fails, and TearDown then leaves it in place.
  void SetUp() override {
    filetest::FileTest::SetUp();
    m_MadeRoot = CreateDirectoryA("C:\\Quenmark", nullptr) != FALSE;
    m_MadeFolder = CreateDirectoryA("C:\\Quenmark\\Tarvellan", nullptr) != FALSE;
    // Lines from an earlier run would mix with the ones checked here, so the old log goes before
    // the switch is turned on.
    DeleteFileA(LOG_FILE_PATH);
    LogEnabled = 1;
  }
  // RemoveDirectoryA takes only an empty folder, so the log file goes first, then the inner
  // folder, then the root.
  void TearDown() override {
    LogEnabled = 0;
    DeleteFileA(LOG_FILE_PATH);
    if (m_MadeFolder) RemoveDirectoryA("C:\\Quenmark\\Tarvellan");
    if (m_MadeRoot) RemoveDirectoryA("C:\\Quenmark");
    filetest::FileTest::TearDown();
  }
  std::string LogText() {
    const filetest::Bytes bytes = filetest::ReadAll(LOG_FILE_PATH);
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  bool m_MadeRoot = false;
  bool m_MadeFolder = false;
};

// Each search starts where the previous text was found, so order counts but other lines may lie
// between. A missing text leaves the position alone, and the rest are still checked.
void ExpectLines(const std::string& log, std::initializer_list<const char*> lines) {
  std::size_t at = 0;
  for (const char* line : lines) {
    const std::size_t found = log.find(line, at);
    EXPECT_NE(found, std::string::npos) << "missing, in order: " << line << "\nlog:\n" << log;
    if (found != std::string::npos) at = found;
  }
}
}  // namespace

TEST_F(LogSwitchedOn, FileFailuresWriteTheirLines) {
  const std::string missing = PathOf("CHECK1.TVL");
  EXPECT_FALSE(g_DataFile.OpenFileForReading(missing.c_str()));
  const std::string openLine = "DataFile::OpenFileForReading: CreateFile: m_hFile -1, error 2\r\n" + missing;

  // A length of 8, low byte first, then eight letters that must be rejected as the version text.
  // They lie in CHECK1I.TVL although LoadSaved is given the CHECK1.TVL path.
  filetest::WriteAll(PathOf("CHECK1I.TVL"), {8, 0, 0, 0, 'X', 'E', 'L', 'D', 'R', 'A', 'M', 'X'});
  AcctInfoCreditCard().LoadSaved(missing.c_str());
  ClearFields();
  EXPECT_EQ(g_DataFile.MoveFilePointerPastACCOUNTDATA(), -1);

  const std::string log = LogText();
  ExpectLines(log, {openLine.c_str(), "AcctInfoCreditCard::DeSerialize: VersionText is wrong",
                    "Initialization::LoadSaved ExceptionBase Exception caught",
                    "ExceptionsInitialization Error: ", "Initialization: Version type is incorrect.",
                    "Error: DataFile::MoveFilePointerPastACCOUNTDATA: File is not open \r\n"});

  LogEnabled = 0;
  g_DataFile.OpenFileForReading(missing.c_str());
  EXPECT_EQ(LogText(), log);
}

TEST_F(LogSwitchedOn, EachLineIsStampedWithTenthsOfASecondAndEndsInCarriageReturnLineFeed) {
  // timeGetTime counts milliseconds, so dividing by 100 gives tenths: 123456 becomes 1234. Both
  // stamps must fall between the two readings.
  const long before = static_cast<long>(timeGetTime()) / 100;
  EXPECT_EQ(LogMessage("first %d", 1), 1);
  EXPECT_EQ(LogMessage("second"), 1);
  const long after = static_cast<long>(timeGetTime()) / 100;
  const std::string log = LogText();
  std::size_t at = 0;
  for (const char* text : {"first 1", "second"}) {
    const std::size_t colon = log.find(':', at);
    ASSERT_NE(colon, std::string::npos) << log;
    const std::string stamp = log.substr(at, colon - at);
    ASSERT_GE(stamp.size(), 4u) << log;
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << log;
    const long t = std::strtol(stamp.c_str(), nullptr, 10);
    EXPECT_GE(t, before);
    EXPECT_LE(t, after);
    const std::string rest = std::string(":\t") + text + "\r\n";
    ASSERT_EQ(log.compare(colon, rest.size(), rest), 0) << log;
    // Moves past the line end, so the next stamp must begin right there.
    at = colon + rest.size();
  }
  EXPECT_EQ(at, log.size());
}
