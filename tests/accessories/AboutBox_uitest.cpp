// The About command through the real window: the box with the program's icon, name, version,
// the maker's lines and link, the link opened by the shell on a click, and OK closing it.
#include <gtest/gtest.h>

#include <string>

#include "resources/MakerSettings.h"
#include "e2e/driver/Driver.h"
#include "accessories/ShellHandlers.h"
#include "find/UiAccount.h"
#include "resources/resource.h"
#include "framework/DialogIds.h"

namespace {

using namespace e2e;
using shell_test::FirstLine;
using shell_test::RecordingHttpHandler;

class AboutBoxUiTest : public find_test::AccountAppTest {};

TEST_F(AboutBoxUiTest, TheBoxShowsItsTextsAndItsLinkOpensTheMakersAddress) {
  App& app = OpenAccount({fixture::Row("1/2/09", "", "groceries", 25, 0)});
  app.Command(CMD_ABOUT);
  Window about = app.WaitForDialog("About");
  ASSERT_TRUE(about);
  DWORD_PTR icon = 0;
  SendMessageTimeoutA(about.Child(IDC_ABOUT_ICON).handle(), STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
  EXPECT_NE(0u, icon);  // the program's CheckIcon
  EXPECT_EQ("TARVELLAN", about.Child(IDC_ABOUT_NAME).Text());
  EXPECT_EQ("Version 4.09", about.Child(IDC_ABOUT_VERSION).Text());
  EXPECT_EQ(MAKER_LINE_1, about.Child(IDC_MAKER_LINE_1).Text());
  EXPECT_EQ(MAKER_LINE_2, about.Child(IDC_MAKER_LINE_2).Text());
  EXPECT_EQ(MAKER_LINE_3, about.Child(IDC_MAKER_LINE_3).Text());
  Window link = about.Child(IDC_HOTLINK);
  EXPECT_EQ("HotLinkText", link.ClassName());
  EXPECT_EQ(MAKER_WEB_ADDRESS, link.Text());
  EXPECT_TRUE(link.IsVisible());

  const std::string opened = profile().Documents() + "\\opened.txt";
  RecordingHttpHandler handler(opened);
  ASSERT_TRUE(handler.IsSet());
  app.Click(link);
  EXPECT_TRUE(app.WaitUntil([&] { return !FirstLine(opened).empty(); }, "the link opened"));
  EXPECT_EQ(MAKER_WEB_ADDRESS, FirstLine(opened));
  EXPECT_TRUE(about.Exists());  // the box stays open

  app.Press("Enter");
  EXPECT_TRUE(app.WaitUntilGone(about));
  EXPECT_EQ("groceries", Cell(app, 0, CELL_DESCRIPTION).Text());
}

}  // namespace
