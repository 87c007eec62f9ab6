// The release's installer as a Windows user meets it, run silently (/S) in the test's own Wine
// prefix: the files it installs (the same bytes as the release folder), the sample account put
// into the account folder when none is there, the Start-menu shortcut, the Add/Remove Programs
// entry, the installed program starting, the uninstaller removing all of it but the account
// files, and a reinstall that clears the start-up password and keeps the other settings; on
// 64-bit Windows, the folder and registry view a 32-bit program gets there.
// tests/release/release_check.sh runs these with TARVELLAN_SETUP (the setup program) and
// TARVELLAN_STAGE (the release folder it was made from): the InstallerOn64BitWindows tests in a
// 64-bit prefix, the others in a 32-bit one.
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/OptionsCore.h"
#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"
#include "base/BoundedText.h"
#include "framework/DialogIds.h"

namespace {

using namespace e2e;

constexpr char UNINSTALL_KEY[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvellan";
// Where a 64-bit Windows keeps the 32-bit view of that key, as its 64-bit programs see it.
constexpr char UNINSTALL_KEY_OF_32_BIT_VIEW[] =
    "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvellan";
constexpr DWORD SETUP_WAIT_MS = 30000;

std::string Environment(const char* name) {
  char value[MAX_PATH * 2] = "";
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? ToDosPath(value) : std::string();
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  return SUCCEEDED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, path)) ? path : "";
}

// Runs a command line and waits for it; the exit code, or -1 when it could not start or hung.
long RunAndWait(const std::string& commandLine) {
  std::string line = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return -1;
  CloseHandle(info.hThread);
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(info.hProcess, SETUP_WAIT_MS) == WAIT_OBJECT_0)
    GetExitCodeProcess(info.hProcess, &code);
  else TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hProcess);
  return static_cast<long>(code);
}

// A value of the uninstall entry, read as a 32-bit program's registry view has it.
std::string UninstallValue(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, UNINSTALL_KEY, 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
    return "(no entry)";
  char value[1024] = "";
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  std::string text = "(no value)";
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS)
    text = type == REG_DWORD ? std::to_string(*reinterpret_cast<DWORD*>(value))
                             : std::string(value, strnlen(value, size));
  RegCloseKey(key);
  return text;
}

// Whether HKLM holds the key in the registry view given (KEY_WOW64_32KEY or KEY_WOW64_64KEY).
bool MachineKeyExists(const char* path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool UninstallEntryExists() { return MachineKeyExists(UNINSTALL_KEY, KEY_WOW64_32KEY); }

// The program a shortcut starts, "" when it cannot be read.
std::string ShortcutTarget(const std::string& lnk) {
  std::string target;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return target;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t wide[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, lnk.c_str(), -1, wide, MAX_PATH);
    char path[MAX_PATH] = "";
    if (SUCCEEDED(file->Load(wide, STGM_READ)) && SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0)))
      target = path;
    file->Release();
  }
  link->Release();
  return target;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// An options file as the program writes it, with a start-up password and a date format of 2.
Bytes OptionsWithPassword(const char* password) {
  OptionsRecord record;
  SetDefaultOptions(record);
  record.dateFormat = 2;
  record.windowWidth = 900;
  CopyText(record.password, password);
  ScramblePassword(record);
  ScrambleRecentPath(record);
  Bytes bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

class Installer : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    CoInitialize(nullptr);
    setup_ = Environment("TARVELLAN_SETUP");
    stage_ = Environment("TARVELLAN_STAGE");
    ASSERT_FALSE(setup_.empty()) << "TARVELLAN_SETUP names no setup program";
    ASSERT_FALSE(stage_.empty()) << "TARVELLAN_STAGE names no release folder";
    folder_ = SpecialFolder(CSIDL_PROGRAM_FILES) + "\\Tarvellan";
    shortcut_ = SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\Tarvellan.lnk";
  }
  void TearDown() override {
    if (FileExists(folder_ + "\\Uninstall.exe")) Uninstall();
    CoUninitialize();
    AppTest::TearDown();
  }

  void Install() { ASSERT_EQ(RunAndWait("\"" + setup_ + "\" /S"), 0) << setup_; }

  // The uninstaller hands its work to a copy of itself in the temporary folder and ends at once:
  // it is done when the folder has gone.
  void Uninstall() {
    ASSERT_EQ(RunAndWait(UninstallValue("QuietUninstallString")), 0);
    DWORD waited = 0;
    while (GetFileAttributesA(folder_.c_str()) != INVALID_FILE_ATTRIBUTES && waited < SETUP_WAIT_MS) {
      Sleep(100);
      waited += 100;
    }
    EXPECT_EQ(GetFileAttributesA(folder_.c_str()), INVALID_FILE_ATTRIBUTES) << folder_ << " is still there";
  }

  std::string Exe() const { return folder_ + "\\Tarvellan.exe"; }

  // Presses Create New Account in the start-up dialog of the installed program; returns the
  // title and prompt of the dialog that then asks something.
  std::string WhatCreateNewAsks() {
    App& app = LaunchAnother(LaunchOptions{Exe(), "", {}});
    if (!app.Main()) return "(no main window)";
    Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
    if (!startup) return "(no start-up dialog)";
    startup.Child(STARTUP_CREATE_NEW).Press();
    Window asked;
    app.WaitUntil([&] { return bool(asked = app.FindDialog([&](const Window& d) { return d != startup; })); },
                  "a dialog after Create New Account");
    const std::string what = asked.Title() + ": " + asked.Child(IDC_LABEL_0).Text();
    app.Kill();
    return what;
  }

  std::string setup_, stage_, folder_, shortcut_;
};

TEST_F(Installer, InstallsTheReleaseAndUninstallsAllButTheAccounts) {
  const Bytes account = fixture::AccountFileBytes(find_test::AccountHeader("Household"),
                                                  {fixture::Row("1/2/09", "101", "groceries", 25, 0)});
  ASSERT_TRUE(profile().Write(profile().AccountFile(), account));
  Install();

  // The files: the release folder's, byte for byte, and the uninstaller.
  for (const char* sub : {"", "\\help"}) {
    std::vector<std::string> expected = FilesIn(stage_ + sub);
    ASSERT_FALSE(expected.empty()) << stage_ + sub;
    if (*sub == '\0') expected.push_back("Uninstall.exe");
    std::vector<std::string> installed = FilesIn(folder_ + sub);
    std::sort(expected.begin(), expected.end());
    std::sort(installed.begin(), installed.end());
    EXPECT_EQ(installed, expected) << folder_ + sub;
    for (const std::string& name : FilesIn(stage_ + sub))
      EXPECT_EQ(ReadFileBytes(folder_ + sub + "\\" + name), ReadFileBytes(stage_ + sub + "\\" + name))
          << name;
  }
  EXPECT_TRUE(FileExists(folder_ + "\\help\\check.htm"));

  EXPECT_EQ(ShortcutTarget(shortcut_), Exe());

  EXPECT_EQ(UninstallValue("DisplayName"), "Tarvellan");
  EXPECT_EQ(UninstallValue("DisplayVersion"), "4.09");
  EXPECT_EQ(UninstallValue("Publisher"), "Quenmark Games");
  EXPECT_EQ(UninstallValue("InstallLocation"), folder_);
  EXPECT_EQ(UninstallValue("DisplayIcon"), Exe() + ",0");
  EXPECT_EQ(UninstallValue("UninstallString"), "\"" + folder_ + "\\Uninstall.exe\"");
  EXPECT_EQ(UninstallValue("QuietUninstallString"), "\"" + folder_ + "\\Uninstall.exe\" /S");

  // The installed program opens the account the user had.
  {
    App& app = Launch(LaunchOptions{Exe(), "", {}});
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    ASSERT_TRUE(startup);
    startup.Child(STARTUP_OPEN_EXISTING).Press();
    Window chooser = app.WaitForDialog("Open Existing Account");
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(app.Answer(chooser, IDOK));
    EXPECT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Household]"));
    EXPECT_EQ(app.Main().Child(FieldIdOf(0, CELL_DESCRIPTION)).Text(), "groceries");
    EXPECT_EQ(app.Close(), 0u);
  }
  const std::optional<Bytes> accountAfterRun = profile().Read(profile().AccountFile());
  ASSERT_TRUE(accountAfterRun);
  const std::optional<Bytes> options = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(options);

  Uninstall();
  EXPECT_FALSE(FileExists(shortcut_));
  EXPECT_FALSE(UninstallEntryExists());
  EXPECT_EQ(profile().Read(profile().AccountFile()), accountAfterRun);
  EXPECT_EQ(profile().Read(profile().OptionsFile()), options);
}

TEST_F(Installer, PutsTheSampleAccountIntoTheAccountFolderOnlyWhenNoneIsThere) {
  const std::optional<Bytes> shipped = ReadFileBytes(stage_ + "\\SAMPLE.TVL");
  ASSERT_TRUE(shipped) << "the release folder has no SAMPLE.TVL";
  const std::string sample = profile().AccountFile("SAMPLE.TVL");
  ASSERT_FALSE(profile().Exists(sample));
  Install();
  EXPECT_EQ(profile().Read(sample), shipped);

  // The user's own sample (here renamed) stays through a reinstall and the uninstall.
  Bytes changed = *shipped;
  ASSERT_GT(changed.size(), offsetof(ACCOUNTDATA, accountName));
  changed[offsetof(ACCOUNTDATA, accountName)] = 'X';
  ASSERT_TRUE(profile().Write(sample, changed));
  Install();
  EXPECT_EQ(profile().Read(sample), changed);
  Uninstall();
  EXPECT_EQ(profile().Read(sample), changed);
}

TEST_F(Installer, AReinstallClearsTheStartupPasswordAndKeepsTheOtherSettings) {
  Install();
  const Bytes withPassword = OptionsWithPassword("secret");
  ASSERT_TRUE(profile().Write(profile().OptionsFile(), withPassword));
  ASSERT_EQ(WhatCreateNewAsks(), "Password: Enter Password:")
      << "the password of the options file is not asked for";

  Install();
  const std::optional<Bytes> reset = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(reset);
  ASSERT_EQ(reset->size(), OPTIONS_RECORD_SIZE);
  EXPECT_TRUE(std::equal(withPassword.begin(), withPassword.begin() + offsetof(OptionsRecord, password),
                         reset->begin()))
      << "a setting before the password field changed";
  OptionsRecord record;
  std::memcpy(&record, reset->data(), sizeof record);
  UnscramblePassword(record);
  EXPECT_EQ(std::string(record.password, PASSWORD_FIELD_SIZE), std::string(PASSWORD_FIELD_SIZE, '\0'));

  EXPECT_EQ(WhatCreateNewAsks(), "Create New Account: Checking Account Name:");
}

// A file that is no options file of this version is not written into: the program replaces it
// with the defaults (no password) itself.
TEST_F(Installer, AReinstallLeavesAForeignOptionsFileAsItIs) {
  for (Bytes foreign : {Bytes(812, 0x41), OptionsWithPassword("secret")}) {
    if (foreign.size() == OPTIONS_RECORD_SIZE) foreign[0] = 0xFE;  // another version
    ASSERT_TRUE(profile().Write(profile().OptionsFile(), foreign));
    Install();
    EXPECT_EQ(profile().Read(profile().OptionsFile()), foreign) << foreign.size() << " bytes";
  }
}

// A 64-bit prefix, as on every current Windows: the 32-bit setup installs into "Program Files
// (x86)", registers its uninstall entry in the registry's 32-bit view only, and what it installed
// runs.
using InstallerOn64BitWindows = Installer;

TEST_F(InstallerOn64BitWindows, InstallsIntoTheX86FolderAndThe32BitRegistryViewAndRuns) {
  BOOL wow64 = FALSE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow64) && wow64)
      << "the test runs as a 32-bit program of a 32-bit Windows: the prefix is not 64-bit";
  const std::string x86Folder = "C:\\Program Files (x86)\\Tarvellan";
  Install();

  EXPECT_TRUE(FileExists(x86Folder + "\\Tarvellan.exe"));
  EXPECT_TRUE(FileExists(x86Folder + "\\help\\check.htm"));
  EXPECT_FALSE(FileExists("C:\\Program Files\\Tarvellan"));
  EXPECT_TRUE(MachineKeyExists(UNINSTALL_KEY_OF_32_BIT_VIEW, KEY_WOW64_64KEY));
  EXPECT_FALSE(MachineKeyExists(UNINSTALL_KEY, KEY_WOW64_64KEY)) << "an entry in the 64-bit view";
  EXPECT_EQ(UninstallValue("InstallLocation"), x86Folder);
  EXPECT_EQ(UninstallValue("QuietUninstallString"), "\"" + x86Folder + "\\Uninstall.exe\" /S");
  EXPECT_EQ(ShortcutTarget(shortcut_), x86Folder + "\\Tarvellan.exe");

  {
    App& app = Launch(LaunchOptions{x86Folder + "\\Tarvellan.exe", "", {}});
    Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
    ASSERT_TRUE(startup);
    startup.Child(STARTUP_QUIT).Press();
    EXPECT_EQ(app.WaitForExit(), 0u);
  }

  Uninstall();
  EXPECT_FALSE(FileExists(x86Folder));
  EXPECT_FALSE(MachineKeyExists(UNINSTALL_KEY_OF_32_BIT_VIEW, KEY_WOW64_64KEY));
  EXPECT_FALSE(FileExists(shortcut_));
}

}  // namespace
