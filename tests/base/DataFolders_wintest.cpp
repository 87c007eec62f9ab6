// The data folders on a fresh profile: both folder pairs created, no file, and the slot and
// options paths built from them. The user's special folders are pointed at scratch folders.
#include "base/DataFolders.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "data/FileTestSupport.h"

namespace {
const char SHELL_FOLDERS_KEY[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points one user shell folder at a path for the life of the object, then puts the old value back.
class ShellFolderRedirect {
 public:
  // The old value and its type are read before the new path is written, because the destructor can
  // restore only what was saved here.
  ShellFolderRedirect(const char* name, const std::string& path) : m_Name(name) {
    RegCreateKeyExA(HKEY_CURRENT_USER, SHELL_FOLDERS_KEY, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &m_Key, nullptr);
    char old[MAX_PATH * 2] = {};
    // One byte is held back from the query, so the zeroed last byte still ends the text if the
    // registry value was stored without a terminator.
    DWORD size = sizeof old - 1;
    m_HadValue =
        RegQueryValueExA(m_Key, name, nullptr, &m_Type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
    m_Old.assign(old);
    RegSetValueExA(m_Key, name, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() + 1));
  }
  // Writes the old text back under its original type, or deletes the value if there was none, so
  // the user's profile ends as it began.
  ~ShellFolderRedirect() {
    if (m_HadValue) {
      RegSetValueExA(m_Key, m_Name, 0, m_Type, reinterpret_cast<const BYTE*>(m_Old.c_str()),
                     static_cast<DWORD>(m_Old.size() + 1));
    } else {
      RegDeleteValueA(m_Key, m_Name);
    }
    RegCloseKey(m_Key);
  }
  // A copy would restore the value and close the same key a second time.
  ShellFolderRedirect(const ShellFolderRedirect&) = delete;
  ShellFolderRedirect& operator=(const ShellFolderRedirect&) = delete;

 private:
  // Held as a pointer, not copied, so the name must outlive the object; the tests pass string
  // literals.
  const char* m_Name;
  HKEY m_Key = nullptr;
  DWORD m_Type = REG_EXPAND_SZ;
  bool m_HadValue = false;
  std::string m_Old;
};

class DataFoldersTest : public filetest::FileTest {
 protected:
  void SetUp() override {
    // The base class goes first, since the paths below are built from its folder.
    filetest::FileTest::SetUp();
    documents = folder + "Documents";
    appData = folder + "AppData";
    CreateDirectoryA(documents.c_str(), nullptr);
    CreateDirectoryA(appData.c_str(), nullptr);
  }
  std::string documents;
  std::string appData;
};
}  // namespace

TEST_F(DataFoldersTest, FirstStartCreatesBothFolderPairsAndBuildsEveryPath) {
  // Both redirects must stand before BuildFolders runs, which then finds the scratch folders. As
  // locals they are undone at the end of the test, even after a failed check.
  ShellFolderRedirect personal("Personal", documents);
  ShellFolderRedirect roaming("AppData", appData);
  DataFolders folders;
  folders.BuildFolders("Tarvellan");
  folders.FillPaths();

  EXPECT_STREQ(DocumentsRoot, documents.c_str());
  EXPECT_STREQ(AppDataRoot, appData.c_str());
  const std::string docsData = documents + "\\QuenmarkGames\\Tarvellan\\";
  const std::string appDataData = appData + "\\QuenmarkGames\\Tarvellan\\";
  EXPECT_EQ(DocumentsDataFolder, docsData);
  EXPECT_EQ(AppDataDataFolder, appDataData);
  for (const std::string& made : {docsData, appDataData}) {
    EXPECT_TRUE(folders.IsDirectory(made.c_str())) << made;
    EXPECT_TRUE(filetest::ListFolder(made).empty()) << made;  // no file is created here
  }
  // Slot 0 holds the bare folder, and the sample's slot lies among the numbered accounts, so a
  // slot's index is not always its file's number: CHECK2.TVL is in slot 3.
  EXPECT_EQ(AccountPathSlots[0], docsData);
  EXPECT_EQ(AccountPathSlots[1], docsData + "CHECK1.TVL");
  EXPECT_EQ(AccountPathSlots[SAMPLE_SLOT], docsData + "SAMPLE.TVL");
  EXPECT_EQ(AccountPathSlots[3], docsData + "CHECK2.TVL");
  EXPECT_EQ(AccountPathSlots[ACCOUNT_SLOT_COUNT - 1], docsData + "CHECK9.TVL");
  EXPECT_EQ(OptionsPath, appDataData + "Options.dta");
  // A doubled backslash would show that a folder and the part joined to it had both supplied the
  // separator.
  for (const char* path : {DocumentsDataFolder, AppDataDataFolder, OptionsPath, AccountPathSlots[1]})
    EXPECT_EQ(std::string(path).find("\\\\"), std::string::npos) << path;

  PathBuffer copy;
  folders.GetAppDataRoot(copy);
  EXPECT_STREQ(copy, appData.c_str());
  folders.GetDocumentsDataFolder(copy);
  EXPECT_EQ(copy, docsData);

  // A second start finds everything in place.
  folders.BuildFolders("Tarvellan");
  // The path is rebuilt rather than added to, so a repeated call leaves it the same.
  EXPECT_EQ(DocumentsDataFolder, docsData);
  EXPECT_EQ(filetest::ListFolder(documents + "\\"), std::vector<std::string>{"QuenmarkGames"});
}

TEST_F(DataFoldersTest, AFileInTheWayIsNotAFolderAndIsLeftAlone) {
  ShellFolderRedirect personal("Personal", documents);
  ShellFolderRedirect roaming("AppData", appData);
  // The file takes the name of the upper folder of the documents pair, so that pair cannot be
  // made; the application data pair must still be.
  filetest::WriteAll(documents + "\\QuenmarkGames", {1, 2, 3});
  DataFolders folders;
  folders.BuildFolders("Tarvellan");
  EXPECT_FALSE(folders.IsDirectory((documents + "\\QuenmarkGames").c_str()));
  EXPECT_EQ(filetest::ReadAll(documents + "\\QuenmarkGames"), (filetest::Bytes{1, 2, 3}));
  EXPECT_TRUE(folders.IsDirectory(AppDataDataFolder));
  EXPECT_FALSE(folders.IsDirectory((folder + "none").c_str()));
}

TEST_F(DataFoldersTest, APathThatWouldNotFitIsNeverCut) {
  ShellFolderRedirect personal("Personal", documents);
  ShellFolderRedirect roaming("AppData", appData);
  DataFolders folders;
  folders.BuildFolders("Tarvellan");
  PathBuffer buffer;
  // Filled with 'x' first, so the zeros checked below can only come from the failed call, which
  // clears the whole buffer and leaves no partial path.
  std::memset(buffer, 'x', sizeof buffer);
  // The name alone has as many characters as the buffer, leaving no room for a terminator however
  // short the folder is.
  EXPECT_FALSE(folders.MakeDocumentsPath(buffer, std::string(PATH_BUFFER_SIZE, 'n').c_str()));
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
  EXPECT_TRUE(folders.MakeAppDataPath(buffer, "Options.dta"));
  EXPECT_EQ(buffer, appData + "\\QuenmarkGames\\Tarvellan\\Options.dta");
}
