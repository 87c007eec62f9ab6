// F1 through the real window: the program opens the help page installed beside it with the shell,
// and the page on the maker's web site when there is none beside it; the build puts the page
// beside the program it builds (tests/scripts/scripts_check.sh runs that case on the program as
// scripts/run.sh builds it).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/MakerSettings.h"
#include "accessories/ShellHandlers.h"
#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"

namespace {

using namespace e2e;

class HelpPageUiTest : public find_test::AccountAppTest {
 protected:
  // A copy of the program in a folder of its own, as an installation has it.
  std::string InstallCopy() {
    const std::string folder = profile().Root() + "\\Program";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\Tarvellan.exe";
    EXPECT_TRUE(CopyFileA(TarvellanExe().c_str(), exe.c_str(), FALSE)) << exe;
    return exe;
  }

  // Starts exe with the account open and presses F1; returns what the shell was handed.
  std::string PressF1(const std::string& exe) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(),
                                fixture::AccountFileBytes(find_test::AccountHeader("Household"), {})));
    App& app = Launch(LaunchOptions{exe, "", {}});
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    if (!startup) return "";
    startup.Child(STARTUP_OPEN_EXISTING).Press();
    ChooseAccount(app, "Tarvellan - [Household]");
    const std::string opened = profile().Documents() + "\\opened.txt";
    shell_test::RecordingHttpHandler http(opened);
    shell_test::RecordingHtmHandler htm(opened);
    EXPECT_TRUE(http.IsSet() && htm.IsSet());
    app.Press("F1");
    app.WaitUntil([&] { return !shell_test::FirstLine(opened).empty(); }, "the help page opened");
    EXPECT_FALSE(app.FindMessageBox());
    EXPECT_EQ(app.Close(), 0u);
    return shell_test::FirstLine(opened);
  }
};

TEST_F(HelpPageUiTest, F1OpensThePageBesideTheProgram) {
  const std::string exe = InstallCopy();
  const std::string page = exe.substr(0, exe.rfind('\\')) + "\\help\\check.htm";
  CreateDirectoryA((exe.substr(0, exe.rfind('\\')) + "\\help").c_str(), nullptr);
  ASSERT_TRUE(WriteFileBytes(page, BytesOf("<!DOCTYPE html><title>Help</title>")));
  EXPECT_EQ(PressF1(exe), page);
}

TEST_F(HelpPageUiTest, F1OpensTheHelpPageBuiltBesideTheProgram) {
  char exe[MAX_PATH] = "";
  const DWORD length = GetFullPathNameA(TarvellanExe().c_str(), sizeof exe, exe, nullptr);
  ASSERT_TRUE(length > 0 && length < sizeof exe) << TarvellanExe();
  const std::string path = exe;
  const std::string page = path.substr(0, path.find_last_of("\\/")) + "\\help\\check.htm";
  EXPECT_TRUE(FileExists(page)) << "the build left no help page beside " << path;
  EXPECT_EQ(PressF1(path), page);
}

TEST_F(HelpPageUiTest, F1OpensTheWebPageWhenNoneIsBesideTheProgram) {
  EXPECT_EQ(PressF1(InstallCopy()), HELP_PAGE_ADDRESS);
}

}  // namespace
