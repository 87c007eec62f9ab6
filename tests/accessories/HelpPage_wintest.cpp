// Which page the Help command opens: the shipped help\check.htm beside the program when it is a
// file there, the page on the maker's web site otherwise.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "accessories/HelpPage.h"
#include "resources/MakerSettings.h"
#include "data/FileTestSupport.h"

namespace {

class HelpPageTest : public filetest::FileTest {
 protected:
  std::string Chosen(const std::string& programPath) {
    HelpPageText page = "";
    ChooseHelpPage(programPath.c_str(), page);
    return page;
  }
};

TEST_F(HelpPageTest, ThePageBesideTheProgramWhenItIsThereElseTheWebPage) {
  const std::string program = PathOf("Tarvellan.exe");
  const std::string local = PathOf("help\\check.htm");
  EXPECT_EQ(Chosen(program), HELP_PAGE_ADDRESS) << "no help folder";

  ASSERT_TRUE(CreateDirectoryA(PathOf("help").c_str(), nullptr));
  EXPECT_EQ(Chosen(program), HELP_PAGE_ADDRESS) << "an empty help folder";
  ASSERT_TRUE(CreateDirectoryA(local.c_str(), nullptr));
  EXPECT_EQ(Chosen(program), HELP_PAGE_ADDRESS) << "a folder named check.htm";
  ASSERT_TRUE(RemoveDirectoryA(local.c_str()));

  filetest::WriteAll(local, {'<', 'p', '>'});
  EXPECT_EQ(Chosen(program), local);
  EXPECT_EQ(Chosen("Tarvellan.exe"), HELP_PAGE_ADDRESS) << "a path without a folder";
}

// A program path that fits the buffer while the page's path beside it would not is never cut
// into a path that might exist: the web page is opened. So is a program path beyond the buffer.
TEST_F(HelpPageTest, APathTooLongForTheBufferGivesTheWebPage) {
  const std::size_t folderLength = PATH_BUFFER_SIZE - 1 - std::strlen("Tarvellan.exe");
  const std::string longFolder = folder + std::string(folderLength - folder.size() - 1, 'x') + "\\";
  ASSERT_EQ(longFolder.size(), folderLength);
  EXPECT_EQ(Chosen(longFolder + "Tarvellan.exe"), HELP_PAGE_ADDRESS);
  EXPECT_EQ(Chosen(std::string(2 * PATH_BUFFER_SIZE, 'y')), HELP_PAGE_ADDRESS);
}

}  // namespace
