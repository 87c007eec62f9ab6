// The commands that hand the user to another program: Help opens the maker's help page with the
// shell, F2 starts "calc" and says so when it cannot.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/MakerSettings.h"
#include "accessories/ShellOpen.h"
#include "resources/resource.h"
#include "ui/framework/UserSeam.h"
#include "ui/register/MenuCommands.h"

namespace {

// The lists stand in for the outside world: the fixture points the shell, process and message box
// seams at recorders, a test calls RunCommand, and the recorders note what the command asked for.
// No browser, program or box opens, so the tests compare the lists alone.
std::vector<std::string> g_Opened;
std::vector<std::string> g_Started;
std::vector<std::string> g_Boxes;
// What RecordStart answers. SetUp leaves it alone, so a test that starts a program sets it first.
bool g_StartSucceeds = false;

void RecordOpen(HWND, const char* address) { g_Opened.push_back(address); }
bool RecordStart(const char* commandLine) {
  g_Started.push_back(commandLine);
  return g_StartSucceeds;
}
// Folds title, text and icon into one string, so one comparison checks all three. IDOK answers as
// if the user had closed the box.
int RecordBox(HWND, const char* text, const char* title, UINT flags) {
  g_Boxes.push_back(std::string(title) + ": " + text + ((flags & MB_ICONINFORMATION) ? " (i)" : ""));
  return IDOK;
}

class EditingMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Opened.clear();
    g_Started.clear();
    g_Boxes.clear();
    g_ShellOpenSeam = RecordOpen;
    g_ProcessStartSeam = RecordStart;
    g_MessageBoxSeam = RecordBox;
  }
  void TearDown() override {
    // The seams are globals that outlive the fixture; left in place, the recorders would also
    // catch calls from later tests.
    ResetShellOpenSeam();
    ResetProcessStartSeam();
    ResetMessageBoxSeam();
  }
};

TEST_F(EditingMenu, HelpOpensTheHelpPageOfTheMakersSite) {
  EXPECT_TRUE(RunCommand(CMD_HELP));
  EXPECT_EQ(g_Opened, std::vector<std::string>{std::string(MAKER_WEB_HOST) + "/help/check.htm"});
  EXPECT_TRUE(g_Boxes.empty());
}

TEST_F(EditingMenu, TheCalculatorIsStartedByNameAndAFailureIsTold) {
  g_StartSucceeds = true;
  EXPECT_TRUE(RunCommand(CMD_CALCULATOR));
  EXPECT_EQ(g_Started, std::vector<std::string>{"calc"});
  EXPECT_TRUE(g_Boxes.empty());

  g_StartSucceeds = false;
  // Still true: the result says the command was handled, while the failed start shows only in the
  // box.
  EXPECT_TRUE(RunCommand(CMD_CALCULATOR));
  EXPECT_EQ(g_Boxes, std::vector<std::string>{"Error: Unable to load calc.exe. (i)"});
}

}  // namespace
