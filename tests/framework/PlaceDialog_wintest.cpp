// Placing a dialog: centred over the main window's current corner with the main window's kept
// size, moved by the vertical offset, and its controls given the chosen font of MainFontSet.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DialogRunner.h"
#include "framework/FrameworkTestSupport.h"

namespace {

using framework_test::ScopedMainWindow;

// Returning TRUE for WM_INITDIALOG lets the system give the first control the focus. FALSE for the
// rest leaves those messages to the default dialog handling, so the positions and fonts seen in
// the tests are not the work of this procedure.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

RECT RectOf(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// The controls that keep a font: the white rectangle that ends every table draws no text and
// ignores WM_SETFONT.
std::vector<HWND> TextControlsOf(HWND dialog) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(c) != IDC_WHITE_RECT) children.push_back(c);
  }
  return children;
}

// WM_GETFONT answers with the handle set by WM_SETFONT, or null for the system font, so the tests
// compare handles and not font properties.
HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)); }

TEST(PlaceDialog, CentresOnTheMainWindowsCornerWithItsKeptSizeAndTheOffset) {
  // The window is 800 by 600 here while the kept size below is 700 by 500. Centring by the wrong
  // one of the two would be 50 pixels off in each direction.
  ScopedMainWindow main(RECT{100, 80, 900, 680});
  g_MainWindowRect = RECT{0, 0, 700, 500};  // the kept size, not the window's present one
  HWND dialog = CreateModelessDialog(main.get(), DLG_PASSWORD, QuietDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  const RECT before = RectOf(dialog);
  const int w = before.right - before.left, h = before.bottom - before.top;
  // The same dialog is placed three times. An offset added to the dialog's present position
  // instead of the centred one would show in the second or third pass.
  for (int offset : {0, 25, -40}) {
    SCOPED_TRACE(offset);
    PlaceDialog(dialog, DLG_PASSWORD, 0, offset);
    const RECT placed = RectOf(dialog);
    EXPECT_EQ(placed.left, 100 + (700 - w) / 2);
    EXPECT_EQ(placed.top, 80 + (500 - h) / 2 + offset);
    EXPECT_EQ(placed.right - placed.left, w);
    EXPECT_EQ(placed.bottom - placed.top, h);
  }
  DestroyWindow(dialog);
}

TEST(PlaceDialog, ADialogTallerThanTheMainWindowRisesAboveItsTop) {
  ScopedMainWindow main(RECT{100, 300, 900, 500});  // 200 pixels high
  HWND dialog = CreateModelessDialog(main.get(), DLG_ACCOUNT_INFO, QuietDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  const RECT before = RectOf(dialog);
  const int h = before.bottom - before.top;
  // The negative half difference is the point of this test: a height of 300 would give 300 + (200
  // - 300) / 2 = 250, above the window's top at 300.
  ASSERT_GT(h, 200);
  PlaceDialog(dialog, DLG_ACCOUNT_INFO, 0, 0);
  const RECT placed = RectOf(dialog);
  EXPECT_LT(placed.top, 300);
  EXPECT_EQ(placed.top, 300 + (200 - h) / 2);
  DestroyWindow(dialog);
}

TEST(PlaceDialog, EveryControlGetsTheFontOfTheChoice) {
  struct Case {
    int choice;
    int slot;
  };
  // Choices 0 and 2 have slots of their own; 1 and the out-of-range values 5 and -1 share slot 5.
  const Case cases[] = {{0, 2}, {2, 4}, {1, 5}, {5, 5}, {-1, 5}};
  ScopedMainWindow main;
  for (const Case& c : cases) {
    SCOPED_TRACE("choice " + std::to_string(c.choice));
    // A new dialog for each case keeps the fonts of the previous choice from satisfying the check.
    HWND dialog = CreateModelessDialog(main.get(), DLG_CHANGE_PASSWORD, QuietDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    PlaceDialog(dialog, DLG_CHANGE_PASSWORD, c.choice, 0);
    const std::vector<HWND> children = TextControlsOf(dialog);
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(children.size(), 6u);
    for (HWND child : children) EXPECT_EQ(FontOf(child), MainFontSet[c.slot]) << GetDlgCtrlID(child);
    DestroyWindow(dialog);
  }
}

TEST(PlaceDialog, WithoutADialogNumberItOnlyMovesTheDialog) {
  ScopedMainWindow main(RECT{50, 40, 850, 640});
  HWND dialog = CreateModelessDialog(main.get(), DLG_PASSWORD, QuietDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  for (HWND child : TextControlsOf(dialog)) {
    // Slot 0 belongs to none of the choices tested above, so a font set by PlaceDialog would be
    // noticed.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(MainFontSet[0]), FALSE);
  }
  // The dialog is resized away from its template, so the present size must be used: left is 50 +
  // 300 = 350 and top is 40 + 250 = 290.
  MoveWindow(dialog, 0, 0, 200, 100, FALSE);
  PlaceDialog(dialog, -1, 0, 0);
  const RECT placed = RectOf(dialog);
  EXPECT_EQ(placed.left, 50 + (800 - 200) / 2);
  EXPECT_EQ(placed.top, 40 + (600 - 100) / 2);
  for (HWND child : TextControlsOf(dialog)) EXPECT_EQ(FontOf(child), MainFontSet[0]);
  DestroyWindow(dialog);
}

}  // namespace
