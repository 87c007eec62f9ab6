// The commands that hand the user to another program: Help opens the help page with the shell,
// F2 starts "calc" and says so when it cannot.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/ShellOpen.h"
#include "resources/resource.h"
#include "framework/UserSeam.h"
#include "accessories/Calculator.h"
#include "app/MenuCommands.h"

namespace {

std::vector<std::string> g_Opened;
std::vector<std::string> g_Started;
std::vector<std::string> g_Boxes;
bool g_StartSucceeds = false;

void RecordOpen(HWND, const char* address) { g_Opened.push_back(address); }
bool RecordStart(const char* commandLine) {
  g_Started.push_back(commandLine);
  return g_StartSucceeds;
}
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
    ResetShellOpenSeam();
    ResetProcessStartSeam();
    ResetMessageBoxSeam();
  }
};

// The build puts the help page beside its programs, as the release does beside Tarvellan.exe.
TEST_F(EditingMenu, HelpOpensThePageBesideTheProgram) {
  char program[MAX_PATH] = "";
  ASSERT_NE(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
  std::string page = program;
  page = page.substr(0, page.rfind('\\') + 1) + "help\\check.htm";
  ASSERT_NE(GetFileAttributesA(page.c_str()), INVALID_FILE_ATTRIBUTES) << page;
  EXPECT_TRUE(RunCommand(CMD_HELP));
  EXPECT_EQ(g_Opened, std::vector<std::string>{page});
  EXPECT_TRUE(g_Boxes.empty());
}

TEST_F(EditingMenu, TheCalculatorIsStartedByNameAndAFailureIsTold) {
  g_StartSucceeds = true;
  EXPECT_TRUE(RunCommand(CMD_CALCULATOR));
  EXPECT_EQ(g_Started, std::vector<std::string>{"calc"});
  EXPECT_TRUE(g_Boxes.empty());

  g_StartSucceeds = false;
  EXPECT_TRUE(RunCommand(CMD_CALCULATOR));
  EXPECT_EQ(g_Boxes, std::vector<std::string>{"Error: Unable to load calc.exe. (i)"});
}

}  // namespace
