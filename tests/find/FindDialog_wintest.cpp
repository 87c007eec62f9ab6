// The modeless Find dialog over a stand-in main window: its controls when it opens, the Find
// Next button's enabling and default-button swap, what Find Next sends, and closing.
#include "find/FindDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "find/FindDialogState.h"
#include "register/GridFindTarget.h"
#include "framework/DialogIds.h"
#include "framework/FrameworkTestSupport.h"

namespace {

// What the owner saw of the find message, read from the engine while the message was handled.
struct SeenFind {
  // The defaults are values that no handled find leaves behind: a count of 0, and -1 for both
  // options, so an option that was never read can't pass for one that was read as off (0).
  int count = 0;
  std::string text;
  int matchCase = -1;
  int wholeWord = -1;
};
// Global because a window procedure has no access to the fixture. SetUp resets it, so each test
// counts from 0.
SeenFind g_Seen;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FindEngine& engine = TheFindEngine();
  // A nonzero result means this was the find message and the engine now holds the dialog's input,
  // so the engine may be read only after this call. Other messages go on to DefWindowProcA.
  if (TakeDialogInput(message, engine) != 0) {
    ++g_Seen.count;
    g_Seen.text = engine.GetSearchText();
    g_Seen.matchCase = engine.matchCase();
    g_Seen.wholeWord = engine.wholeWord();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class FindDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FindTestOwner";
    // The class is never unregistered. In later tests of the same process this call fails, and the
    // window is created from the first registration.
    RegisterClassA(&windowClass);
    owner = CreateWindowExA(0, "FindTestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, owner);
    g_Seen = SeenFind();
    // These values outlive a dialog and fill the next one, so without the reset a text kept by one
    // test would show up in another.
    SetDialogText("");
    dialogWholeWord = 0;
    dialogMatchCase = 0;
  }
  void TearDown() override {
    // Also runs after tests that have already closed the dialog, where it does nothing.
    CloseFindDialog();
    DestroyWindow(owner);
  }

  HWND Item(int id) const { return GetDlgItem(FindDialogWindow, id); }
  // Asks for the default button in two ways, by DM_GETDEFID and by the button styles, and records
  // a failure if they disagree. With Cancel as default, IDOK is plain and IDCANCEL is not, so both
  // style flags are false and agree with the id.
  bool FindNextIsDefault() const {
    const LRESULT defId = SendMessageA(FindDialogWindow, DM_GETDEFID, 0, 0);
    const bool styleSaysSo = (GetWindowLongA(Item(IDOK), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    const bool cancelPlain = (GetWindowLongA(Item(IDCANCEL), GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON;
    EXPECT_EQ(styleSaysSo, cancelPlain) << "exactly one button looks like the default";
    EXPECT_EQ(styleSaysSo, LOWORD(defId) == IDOK);
    return LOWORD(defId) == IDOK;
  }
  // The cast keeps a char above 127 from being sign-extended into wParam.
  void Type(char c) { SendMessageA(Item(IDC_FIND_TEXT), WM_CHAR, static_cast<unsigned char>(c), 1); }

  framework_test::ScopedMainWindow mainWindow;
  HWND owner = nullptr;
};

TEST_F(FindDialogTest, OpensEmptyWithCancelAsDefaultAndTypingEnablesFindNext) {
  ShowFindDialog(owner);
  ASSERT_NE(nullptr, FindDialogWindow);
  char title[32] = "";
  GetWindowTextA(FindDialogWindow, title, sizeof(title));
  EXPECT_STREQ("Find", title);
  EXPECT_EQ(owner, GetWindow(FindDialogWindow, GW_OWNER));
  EXPECT_EQ(Item(IDC_FIND_TEXT), GetFocus());
  EXPECT_FALSE(IsWindowEnabled(Item(IDOK)));
  EXPECT_FALSE(FindNextIsDefault());

  Type('r');
  EXPECT_TRUE(IsWindowEnabled(Item(IDOK)));
  EXPECT_TRUE(FindNextIsDefault());
  Type('e');
  EXPECT_TRUE(FindNextIsDefault());

  Type('\b');
  Type('\b');
  EXPECT_FALSE(IsWindowEnabled(Item(IDOK)));
  EXPECT_FALSE(FindNextIsDefault());
}

TEST_F(FindDialogTest, ShowsTheLastTextAndOptionsAgain) {
  SetDialogText("rent");
  dialogWholeWord = 1;
  ShowFindDialog(owner);
  ASSERT_NE(nullptr, FindDialogWindow);
  char text[32] = "";
  GetDlgItemTextA(FindDialogWindow, IDC_FIND_TEXT, text, sizeof(text));
  EXPECT_STREQ("rent", text);
  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(FindDialogWindow, IDC_FIND_WHOLE_WORD));
  EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(FindDialogWindow, IDC_FIND_MATCH_CASE));
  EXPECT_TRUE(IsWindowEnabled(Item(IDOK)));
  EXPECT_TRUE(FindNextIsDefault());
  // Compares font handles, so a different font object of the same look would fail.
  EXPECT_EQ(MainFontSet[4], reinterpret_cast<HFONT>(SendMessageA(Item(IDC_FIND_TEXT), WM_GETFONT, 0, 0)));
}

TEST_F(FindDialogTest, FindNextHandsTheControlsToTheEngineThroughTheOwner) {
  ShowFindDialog(owner);
  ASSERT_NE(nullptr, FindDialogWindow);
  ASSERT_NE(0u, FindMessage);
  SetDlgItemTextA(FindDialogWindow, IDC_FIND_TEXT, "Pay");
  CheckDlgButton(FindDialogWindow, IDC_FIND_MATCH_CASE, BST_CHECKED);
  // No message loop runs here, so the count below reaches 1 only if the dialog sends its message
  // to the owner; a posted one would still be waiting.
  SendMessageA(Item(IDOK), BM_CLICK, 0, 0);

  EXPECT_EQ(1, g_Seen.count);
  EXPECT_EQ("Pay", g_Seen.text);
  EXPECT_EQ(1, g_Seen.matchCase);
  EXPECT_EQ(0, g_Seen.wholeWord);
  EXPECT_EQ("Pay", dialogText);  // kept for the next opening
  EXPECT_NE(nullptr, FindDialogWindow);
}

// Enter as the message loop hands it to the dialog.
void PressEnter(HWND control) {
  // IsDialogMessageA turns Enter into a press of the dialog's default button, so the result
  // depends on which button is the default at that moment.
  MSG message{control, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  IsDialogMessageA(FindDialogWindow, &message);
}

TEST_F(FindDialogTest, EnterFindsWithTextAndCancelsWithout) {
  SetDialogText("rent");
  ShowFindDialog(owner);
  ASSERT_NE(nullptr, FindDialogWindow);
  PressEnter(Item(IDC_FIND_TEXT));
  EXPECT_EQ(1, g_Seen.count);
  EXPECT_EQ("rent", g_Seen.text);

  // Emptying the text has to make Cancel the default again: the second Enter then closes the
  // dialog and the count stays at 1.
  SetDlgItemTextA(FindDialogWindow, IDC_FIND_TEXT, "");
  PressEnter(Item(IDC_FIND_TEXT));
  EXPECT_EQ(1, g_Seen.count);
  EXPECT_EQ(nullptr, FindDialogWindow);
}

TEST_F(FindDialogTest, OpeningAgainLeavesExactlyOneAndCancelClosesIt) {
  ShowFindDialog(owner);
  HWND first = FindDialogWindow;
  ShowFindDialog(owner);
  EXPECT_FALSE(IsWindow(first));
  ASSERT_TRUE(IsWindow(FindDialogWindow));
  int dialogs = 0;
  // "#32770" is the system's window class for dialogs. Each call resumes after the previous hit,
  // so the loop ends once no further "Find" dialog exists.
  for (HWND w = FindWindowExA(nullptr, nullptr, "#32770", "Find"); w != nullptr;
       w = FindWindowExA(nullptr, w, "#32770", "Find")) {
    ++dialogs;
  }
  EXPECT_EQ(1, dialogs);

  HWND second = FindDialogWindow;
  SendMessageA(Item(IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_EQ(nullptr, FindDialogWindow);
  EXPECT_FALSE(IsWindow(second));
  CloseFindDialog();  // closing a closed dialog does nothing
}

TEST_F(FindDialogTest, DestroyedWithItsOwnerTheDialogIsNoLongerTakenForOpen) {
  ShowFindDialog(owner);
  HWND dialog = FindDialogWindow;
  ASSERT_NE(nullptr, dialog);
  DestroyWindow(owner);  // an owned window goes with its owner
  // Keeps TearDown from passing the handle of a destroyed window to DestroyWindow.
  owner = nullptr;
  EXPECT_FALSE(IsWindow(dialog));
  // Nothing called CloseFindDialog, so the handle must have been cleared by the destruction
  // itself.
  EXPECT_EQ(nullptr, FindDialogWindow);
}

TEST_F(FindDialogTest, OnlyTheRegisteredMessageIsTheFindMessage) {
  const UINT saved = FindMessage;
  FindMessage = 0;  // before the first Find: not even message 0 starts a search
  EXPECT_EQ(0, TakeDialogInput(0, TheFindEngine()));
  FindMessage = saved;
  ShowFindDialog(owner);
  // Registering the same string again returns the same number, which makes this comparison
  // possible.
  EXPECT_EQ(RegisterWindowMessageA("finddlg_Find"), FindMessage);
  EXPECT_EQ(0, TakeDialogInput(0, TheFindEngine()));
  EXPECT_EQ(0, TakeDialogInput(WM_USER + 1, TheFindEngine()));
  EXPECT_EQ(1, TakeDialogInput(FindMessage, TheFindEngine()));
}

}  // namespace
