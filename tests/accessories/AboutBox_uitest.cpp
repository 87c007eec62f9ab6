// The About command through the real window: the box with the program's icon, name, version,
// the maker's lines and link, and OK closing it.
#include <gtest/gtest.h>

#include "accessories/MakerSettings.h"
#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"

namespace {

using namespace e2e;

class AboutBoxUiTest : public find_test::AccountAppTest {};

TEST_F(AboutBoxUiTest, TheAboutCommandShowsTheBoxUntilOk) {
  App& app = OpenAccount({{"", 2, "groceries", 0}});
  app.Command(1000);
  Window about = app.WaitForDialog("About");
  ASSERT_TRUE(about);
  DWORD_PTR icon = 0;
  SendMessageTimeoutA(about.Child(2500).handle(), STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
  EXPECT_NE(0u, icon);  // the program's CheckIcon
  EXPECT_EQ("TARVELLAN", about.Child(2501).Text());
  EXPECT_EQ("Version 4.09", about.Child(2502).Text());
  EXPECT_EQ(MAKER_LINE_1, about.Child(2505).Text());
  EXPECT_EQ(MAKER_LINE_2, about.Child(2506).Text());
  EXPECT_EQ(MAKER_LINE_3, about.Child(2507).Text());
  EXPECT_EQ("HotLinkText", about.Child(2220).ClassName());
  EXPECT_EQ(MAKER_WEB_ADDRESS, about.Child(2220).Text());
  EXPECT_TRUE(about.Child(2220).IsVisible());

  app.Press("Enter");
  EXPECT_TRUE(app.WaitUntilGone(about));
  EXPECT_EQ("groceries", app.Main().Child(1130 + 3).Text());
}

}  // namespace
