// The HotLinkText control in a real window: what it paints, what a click opens, its link and
// font messages.
#include "accessories/HotLinkText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/ShellOpen.h"
#include "framework/DialogIds.h"

namespace {

// Drives the link control as a real child window and checks its pixels, its messages and its
// class. The fixture creates a new parent and link for each test, and the shell-open seam records
// owner and address instead of opening anything. Links and clicks are sent, not posted, so results
// can be checked right after the call. The font is created but not given to the control, which
// lets a test see it before any WM_SETFONT.
std::vector<std::string> g_Opened;
HWND g_OpenedOwner = nullptr;

void RecordShellOpen(HWND owner, const char* address) {
  g_OpenedOwner = owner;
  g_Opened.push_back(address);
}

class HotLinkTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterHotLinkClass(instance, "HAND", 0);
    g_Opened.clear();
    g_ShellOpenSeam = RecordShellOpen;
    parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 60, nullptr, nullptr,
                             instance, nullptr);
    ASSERT_NE(nullptr, parent);
    link = CreateWindowExA(0, HOTLINK_CLASS_NAME, "Show me", WS_CHILD | WS_VISIBLE, 0, 0, 380, 30, parent,
                           reinterpret_cast<HMENU>(IDC_HOTLINK), instance, nullptr);
    ASSERT_NE(nullptr, link);
    font = CreateFontA(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  }
  // Destroying the parent destroys the link too, and that happens before the font the link may be
  // using is deleted.
  void TearDown() override {
    if (parent != nullptr) DestroyWindow(parent);
    if (font != nullptr) DeleteObject(font);
    ResetShellOpenSeam();
  }

  // The address travels as a pointer in wParam and is passed on unchanged, null included.
  void SetLink(const char* address) {
    SendMessageA(link, HOTLINK_SET_LINK, reinterpret_cast<WPARAM>(address), 0);
  }

  HWND parent = nullptr;
  HWND link = nullptr;
  HFONT font = nullptr;
};

// Width of a text drawn underlined in font, as the control draws it.
int UnderlinedWidth(HFONT font, const char* text) {
  // Underlining is a property of the font, so a copy with the same face, size and weight is made
  // with it switched on.
  LOGFONTA logFont{};
  GetObjectA(font, sizeof(logFont), &logFont);
  logFont.lfUnderline = TRUE;
  HFONT underlined = CreateFontIndirectA(&logFont);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, underlined);
  SIZE size{};
  GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
  // A font must not be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(underlined);
  return size.cx;
}

TEST_F(HotLinkTextTest, PaintsItsWindowTextInBlueNotItsLink) {
  SetLink("http://www.some-much-longer-address.example/path");
  SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Makes the pending paint happen now, so that the pixels read below are already drawn.
  UpdateWindow(link);

  HDC dc = GetDC(link);
  int rightmostBlue = -1;
  int blueBelowText = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 380; ++x) {
      // The match is exact: glyph edges blended with the background do not count, but a solid
      // underline does, and it marks the right end of the text.
      if (GetPixel(dc, x, y) != RGB(0, 0, 255)) continue;
      if (x > rightmostBlue) rightmostBlue = x;
      // One line of the 13-pixel font ends above row 20; a second line would put blue at or below
      // it.
      if (y >= 20) ++blueBelowText;
    }
  }
  const COLORREF background = GetPixel(dc, 1, 1);
  ReleaseDC(link, dc);

  const int textWidth = UnderlinedWidth(font, "Show me");
  ASSERT_GT(rightmostBlue, 0) << "no blue text painted";
  // Columns count from 0, so a text 50 pixels wide ends at column 49; two pixels either way are
  // accepted.
  EXPECT_NEAR(textWidth - 1, rightmostBlue, 2);  // the underline runs the text's whole width
  // Had the link been painted instead of the window text, blue would reach beyond this prefix of
  // it.
  EXPECT_LT(rightmostBlue, UnderlinedWidth(font, "http://www.some-much"));
  EXPECT_EQ(0, blueBelowText);  // one line at the top of the control
  EXPECT_EQ(RGB(255, 255, 255), background);  // an opaque white text cell
}

TEST_F(HotLinkTextTest, ButtonDownOpensTheLatestLinkWithTheControlAsOwner) {
  SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  EXPECT_TRUE(g_Opened.empty());  // no link yet: clicks are ignored

  SetLink("http://first.example");
  std::string second = "http://second.example";
  SetLink(second.c_str());
  second.assign("overwritten");  // the control keeps its own copy
  SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  ASSERT_EQ(1u, g_Opened.size());
  EXPECT_EQ("http://second.example", g_Opened[0]);
  EXPECT_EQ(link, g_OpenedOwner);
  EXPECT_EQ(nullptr, GetCapture());  // the click takes no capture and no focus
  EXPECT_NE(link, GetFocus());
}

TEST_F(HotLinkTextTest, SetFontRedrawsOnlyWhenAsked) {
  EXPECT_EQ(0, SendMessageA(link, WM_GETFONT, 0, 0));
  // Uses up the paint left over from creation; otherwise the check after the FALSE message would
  // find that old update region.
  UpdateWindow(link);

  SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(link, WM_GETFONT, 0, 0));
  EXPECT_FALSE(GetUpdateRect(link, nullptr, FALSE));

  SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_TRUE(GetUpdateRect(link, nullptr, FALSE));
}

TEST_F(HotLinkTextTest, TheClassPaintsOnWhiteOverTheMenuColourBrush) {
  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), HOTLINK_CLASS_NAME, &info));
  EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), info.style);
  EXPECT_EQ(4, info.cbWndExtra);
  EXPECT_EQ(0, info.cbClsExtra);
  // A class brush can be a system colour index plus one in place of a real brush handle.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)), info.hbrBackground);
}

}  // namespace
