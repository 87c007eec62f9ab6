// The program's files through the real program in odd places: a documents folder so deep that the
// account's files are at the system's path limit, and a folder where the options file should be.
#include <algorithm>
#include <cstring>
#include <string>

#include "register/EditingTestSupport.h"

namespace editing_test {
namespace {

constexpr char SHELL_FOLDERS_KEY[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char DATA_SUBFOLDER[] = "\\QuenmarkGames\\Tarvellan\\";

bool MakeFolders(const std::string& path) {
  for (std::size_t at = path.find('\\', 3);; at = path.find('\\', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    if (at == std::string::npos) return true;
  }
}

class DataFilesTest : public EditingTest {
 protected:
  // Points the shell's documents folder at a new folder under the profile, so deep that the data
  // folder followed by name is length characters long; returns that data folder (ending in "\").
  // The profile puts the old folder back when it goes.
  std::string DocumentsSoDeepThat(const std::string& name, std::size_t length) {
    std::string documents = profile().Root() + "\\deep";
    const std::size_t rootLength = length - name.size() - std::strlen(DATA_SUBFOLDER);
    while (documents.size() < rootLength) {
      std::size_t part = std::min<std::size_t>(rootLength - documents.size() - 1, 60);
      if (rootLength - documents.size() - 1 - part == 1) --part;  // the last part needs a letter
      documents += "\\" + std::string(part, 'd');
    }
    EXPECT_TRUE(MakeFolders(documents)) << documents;
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, SHELL_FOLDERS_KEY, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    EXPECT_EQ(
        RegSetValueExA(key, "Personal", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(documents.c_str()),
                       static_cast<DWORD>(documents.size() + 1)),
        ERROR_SUCCESS);
    RegCloseKey(key);
    return documents + DATA_SUBFOLDER;
  }
};

// Each save writes a temporary file beside the account's files first; its name is no longer than
// theirs, so an account that can be opened can be saved.
TEST_F(DataFilesTest, AnAccountWhoseFilesAreAtThePathLimitIsSaved) {
  const std::string data = DocumentsSoDeepThat("CHECK1I.TVL", MAX_PATH - 1);
  const std::string account = data + "CHECK1.TVL";
  const std::string info = data + "CHECK1I.TVL";
  ASSERT_EQ(info.size(), 259u);
  ASSERT_TRUE(profile().Write(account, AccountBytes({Row("1/5/09", "", "Rent", 500, 0)})));
  OpenFromStartup(Start());
  ClickCell(0, DESC_COL);
  app().Press("End");
  app().Type(" paid");
  app().Press("Down");  // the row is committed and the account saved
  // Only the backup's longer names do not fit, and the program says so once the save is done.
  EXPECT_TRUE(
      AnswerBox("Backup", "Tarvellan could not make a backup copy of this account in " + data + "Backups."));
  EXPECT_TRUE(NoMessageBox());
  ASSERT_EQ(app().Close(), 0u);

  const std::vector<TransactionRecord> rows = RecordsOf(profile().Read(account).value_or(Bytes{}));
  ASSERT_FALSE(rows.empty());
  EXPECT_STREQ(rows[0].description, "Rent paid");
  EXPECT_EQ(profile().Read(info).value_or(Bytes{}).size(), 44u);
  EXPECT_FALSE(profile().Exists(data + "CHECK1.~TV"));
  EXPECT_FALSE(profile().Exists(data + "CHECK1I.~TV"));
}

// A folder named like the options file is a damaged options file: the program runs on the
// defaults and says nothing, at start or at exit.
TEST_F(DataFilesTest, AFolderInPlaceOfTheOptionsFileIsPassedOverSilently) {
  ASSERT_TRUE(MakeFolders(profile().OptionsFile()));
  e2e::App& app = Start();
  Window startup = app.WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
  ASSERT_TRUE(startup);
  EXPECT_TRUE(NoMessageBox());
  startup.Child(e2e::STARTUP_QUIT).Press();
  app.WaitUntil([&] { return !app.IsRunning() || app.FindMessageBox(); }, "the program's end");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(app.WaitForExit(), 0u);
  EXPECT_NE(GetFileAttributesA(profile().OptionsFile().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_FALSE(profile().Exists(profile().SettingsFolder() + "\\Options.~TV"));
}

}  // namespace
}  // namespace editing_test
