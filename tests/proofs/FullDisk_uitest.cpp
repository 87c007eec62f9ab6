// A full disk through the real program: the documents and application-data folders on a 1 MB
// file system that the test command mounts into the private Wine prefix (TARVELLAN_SMALL_DISK).
// A save to the full disk says "Error Saving File" and leaves the old file whole, the register
// keeps the change, the first save once space is free writes everything, Exit on a full disk asks
// before losing anything, the options written at exit on a full disk keep their old content, and a
// backup that would take the space the save needs is put off.
#include "proofs/ProofSupport.h"
#include "resources/resource.h"

namespace proofs {
namespace {

using namespace editing_test;

constexpr char SHELL_FOLDERS_KEY[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char SAVE_TITLE[] = "Error Saving File";
constexpr char SAVE_TEXT[] =
    "Cannot save Tarvellan data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";
constexpr char EXIT_TITLE[] = "Exit Tarvellan";
constexpr char EXIT_TEXT[] = "Tarvellan could not save your latest changes.\nClose anyway and lose them?";

bool PointShellFolder(const char* name, const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, SHELL_FOLDERS_KEY, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
    return false;
  const bool set = RegSetValueExA(key, name, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                  static_cast<DWORD>(path.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return set;
}

void RemoveTree(const std::string& folder) {
  for (const std::string& name : FolderEntries(folder)) {
    const std::string path = folder + "\\" + name;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
    else DeleteFileA(path.c_str());
  }
  RemoveDirectoryA(folder.c_str());
}

std::vector<TransactionRecord> Rows(int count) {
  std::vector<TransactionRecord> rows;
  for (int k = 0; k < count; ++k)
    rows.push_back(Row("1/5/09", "", ("Row " + std::to_string(k)).c_str(), 1, 0));
  return rows;
}

class FullDisk : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    char root[MAX_PATH] = "";
    if (GetEnvironmentVariableA("TARVELLAN_SMALL_DISK", root, sizeof root) == 0) {
      GTEST_SKIP() << "no small file system: scripts/test.sh mounts one (as root) and names it in "
                      "TARVELLAN_SMALL_DISK";
    }
    root_ = root;
    RemoveTree(root_ + "\\Documents");
    RemoveTree(root_ + "\\AppData");
    RemoveTree(root_ + "\\filler");
    for (const char* folder :
         {"\\Documents", "\\Documents\\QuenmarkGames", "\\Documents\\QuenmarkGames\\Tarvellan", "\\AppData",
          "\\AppData\\QuenmarkGames", "\\AppData\\QuenmarkGames\\Tarvellan", "\\filler"})
      ASSERT_TRUE(CreateDirectoryA((root_ + folder).c_str(), nullptr)) << folder;
    // The profile puts both folders back when the test ends.
    ASSERT_TRUE(PointShellFolder("Personal", root_ + "\\Documents"));
    ASSERT_TRUE(PointShellFolder("AppData", root_ + "\\AppData"));
  }
  void TearDown() override {
    EditingTest::TearDown();
    if (!root_.empty()) RemoveTree(root_ + "\\filler");
  }

  std::string Account() { return root_ + "\\Documents\\QuenmarkGames\\Tarvellan\\CHECK1.TVL"; }
  std::string Info() { return root_ + "\\Documents\\QuenmarkGames\\Tarvellan\\CHECK1I.TVL"; }
  std::string Options() { return root_ + "\\AppData\\QuenmarkGames\\Tarvellan\\Options.dta"; }
  Bytes Read(const std::string& path) { return e2e::ReadFileBytes(path).value_or(Bytes{}); }

  // Fills the disk to the last byte with files of the filler folder.
  void FillDisk() {
    std::vector<char> chunk(4096, 'f');
    for (int file = 0; file < 1000; ++file) {
      HANDLE h = CreateFileA((root_ + "\\filler\\" + std::to_string(file)).c_str(), GENERIC_WRITE, 0, nullptr,
                             CREATE_ALWAYS, 0, nullptr);
      if (h == INVALID_HANDLE_VALUE) return;
      DWORD written = 0;
      bool full = false;
      for (int i = 0; i < 64 && !full; ++i)
        full =
            !WriteFile(h, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr) || written == 0;
      for (DWORD size = 2048; full && size > 0; size /= 2)  // the last partial page too
        WriteFile(h, chunk.data(), size, &written, nullptr);
      CloseHandle(h);
      if (full) return;
    }
  }
  void FreeDisk() { RemoveTree(root_ + "\\filler"), CreateDirectoryA((root_ + "\\filler").c_str(), nullptr); }

  void AppendToDescription(int row, const std::string& text) {
    ClickCell(row, DESC_COL);
    app().Press("End");
    app().Type(text);
    app().Press("Down");
  }
  std::string StoredDescription(int record) {
    const Bytes file = Read(Account());
    return RecordsOf(file).size() > static_cast<std::size_t>(record) ? RecordsOf(file)[record].description
                                                                     : "<none>";
  }

  std::string root_;
};

TEST_F(FullDisk, ASaveToAFullDiskLosesNothingAndExitAsksBeforeLosingAChange) {
  const Bytes account = AccountBytes(Rows(40));
  const Bytes info = InfoBytes({"First Bank"});
  ASSERT_TRUE(e2e::WriteFileBytes(Account(), account));
  ASSERT_TRUE(e2e::WriteFileBytes(Info(), info));
  OpenExisting();

  FillDisk();
  AppendToDescription(0, "X");
  EXPECT_TRUE(AnswerBox(SAVE_TITLE, SAVE_TEXT));
  EXPECT_EQ(Read(Account()), account);
  EXPECT_EQ(Read(Info()), info);
  EXPECT_EQ(Text(0, DESC_COL), "Row 22X");  // the register keeps it (rows 22 to 39 on the screen)

  FreeDisk();
  AppendToDescription(1, "Y");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(StoredDescription(22), "Row 22X");
  EXPECT_EQ(StoredDescription(23), "Row 23Y");
  EXPECT_EQ(Read(Info()), info);

  // Full again: a change that cannot be saved is not thrown away by Exit without asking.
  FillDisk();
  AppendToDescription(2, "Z");
  EXPECT_TRUE(AnswerBox(SAVE_TITLE, SAVE_TEXT));
  PostMessageA(app().Main().handle(), WM_COMMAND, CMD_EXIT, 0);
  Window saveAgain = app().WaitForMessageBox();
  if (saveAgain && saveAgain.Title() == SAVE_TITLE) app().Answer(saveAgain, IDOK);  // the retry at Exit
  EXPECT_TRUE(AnswerBox(EXIT_TITLE, EXIT_TEXT, IDNO));
  EXPECT_TRUE(app().IsRunning());
  EXPECT_EQ(Text(2, DESC_COL), "Row 24Z");
  FreeDisk();
  EXPECT_EQ(app().Close(), 0u);
  EXPECT_EQ(StoredDescription(24), "Row 24Z");
  EXPECT_EQ(Read(Info()), info);
}

TEST_F(FullDisk, TheOptionsWrittenAtExitOnAFullDiskKeepTheirOldContent) {
  ASSERT_TRUE(e2e::WriteFileBytes(Account(), AccountBytes(Rows(3))));
  OpenExisting();
  ASSERT_EQ(app().Close(), 0u);
  const Bytes options = Read(Options());
  ASSERT_EQ(options.size(), 813u);

  OpenExisting();
  app().Command(CMD_DATE_DDMMYY);  // the options at exit would differ
  FillDisk();
  std::vector<SeenBox> boxes;
  EXPECT_TRUE(LeaveProgram(app(), &boxes));
  for (const SeenBox& box : boxes)  // the options' own write error is the only message allowed
    EXPECT_TRUE(box.title == "Error: DATAFILEOUTPUT::Write") << box.title << ": " << box.text;
  EXPECT_EQ(Read(Options()), options);
  FreeDisk();
}

// On a disk with room for one copy of the account and two pages, the backup would take the room the
// save needs: the save goes through without it and the user is told; once there is room the next
// save takes the backup.
TEST_F(FullDisk, ABackupThatWouldTakeTheSavesRoomIsPutOffAndTheSaveGoesThrough) {
  const Bytes account = AccountBytes(Rows(2000));  // 256,128 bytes
  ASSERT_TRUE(e2e::WriteFileBytes(Account(), account));
  ASSERT_TRUE(e2e::WriteFileBytes(Info(), InfoBytes({"First Bank"})));
  OpenExisting();
  const std::string reserve = root_ + "\\filler\\reserve";
  ASSERT_TRUE(e2e::WriteFileBytes(reserve, Bytes(account.size() + 2 * 4096, 'r')));
  FillDisk();
  ASSERT_TRUE(DeleteFileA(reserve.c_str()));

  const std::string first = Text(0, DESC_COL);
  AppendToDescription(0, "X");
  const std::string backups = root_ + "\\Documents\\QuenmarkGames\\Tarvellan\\Backups";
  EXPECT_TRUE(
      AnswerBox("Backup", "Tarvellan could not make a backup copy of this account in " + backups + "."));
  const Bytes saved = Read(Account());
  ASSERT_EQ(RecordsOf(saved).size(), 2000u);
  EXPECT_EQ(StoredDescription(1982), first + "X");
  EXPECT_TRUE(FolderEntries(backups).empty()) << Joined(FolderEntries(backups));

  FreeDisk();
  AppendToDescription(1, "Y");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(StoredDescription(1983), "Row 1983Y");
  const std::vector<std::string> made = FolderEntries(backups);
  const auto copy = std::find_if(made.begin(), made.end(),
                                 [](const std::string& name) { return name.rfind("CHECK1 ", 0) == 0; });
  ASSERT_NE(copy, made.end()) << Joined(made);
  EXPECT_EQ(Read(backups + "\\" + *copy), saved);  // the file as the first save left it
  EXPECT_EQ(app().Close(), 0u);
}

}  // namespace
}  // namespace proofs
