// The About command through the real window: the box with the program's icon, name, version,
// the maker's lines and link, the link opened by the shell on a click, and OK closing it.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "accessories/MakerSettings.h"
#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"

namespace {

using namespace e2e;

constexpr int CMD_ABOUT = 1000;
constexpr char HTTP_COMMAND_KEY[] = "Software\\Classes\\http\\shell\\open\\command";

// While it lives, the shell opens http addresses by writing them into a file instead of starting
// a browser; the earlier handler comes back when it goes.
class RecordingHttpHandler {
 public:
  explicit RecordingHttpHandler(const std::string& file) {
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, HTTP_COMMAND_KEY, 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    char old[1024] = "";
    DWORD size = sizeof old - 1;
    hadOld_ = RegQueryValueExA(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old),
                               &size) == ERROR_SUCCESS;
    if (hadOld_) old_.assign(old, strnlen(old, size));
    Set("C:\\windows\\system32\\cmd.exe /c echo %1> \"" + file + "\"");
  }
  ~RecordingHttpHandler() {
    if (key_ == nullptr) return;
    if (hadOld_) Set(old_);
    else RegDeleteValueA(key_, nullptr);
    RegCloseKey(key_);
  }
  RecordingHttpHandler(const RecordingHttpHandler&) = delete;
  RecordingHttpHandler& operator=(const RecordingHttpHandler&) = delete;

  bool IsSet() const { return key_ != nullptr; }

 private:
  void Set(const std::string& command) {
    RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
  }

  HKEY key_ = nullptr;
  bool hadOld_ = false;
  std::string old_;
};

// The first line of a text file, "" while there is none.
std::string FirstLine(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFileBytes(path);
  if (!bytes) return std::string();
  std::string text(bytes->begin(), bytes->end());
  return text.substr(0, text.find_first_of("\r\n"));
}

class AboutBoxUiTest : public find_test::AccountAppTest {};

TEST_F(AboutBoxUiTest, TheBoxShowsItsTextsAndItsLinkOpensTheMakersAddress) {
  App& app = OpenAccount({{"", "20090102", "", "groceries", 25, 0}});
  app.Command(CMD_ABOUT);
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
  Window link = about.Child(2220);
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
  EXPECT_EQ("groceries", Cell(app, 0, find_test::DESCRIPTION).Text());
}

}  // namespace
