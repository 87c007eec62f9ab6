// The "Incorrect Date Format" box: its owner, title, icon and text, seen through the seam.
#include "values/DateError.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/UserSeam.h"

namespace {

// Holds the last box asked for and how many were asked for. The texts are copied into strings, so
// they can be compared after the caller's buffers are gone.
struct ShownBox {
  int calls = 0;
  HWND owner = nullptr;
  std::string text;
  std::string title;
  UINT flags = 0;
};
ShownBox g_Shown;

int RecordBox(HWND owner, const char* text, const char* title, UINT flags) {
  ++g_Shown.calls;
  g_Shown.owner = owner;
  g_Shown.text = text;
  g_Shown.title = title;
  g_Shown.flags = flags;
  return IDOK;
}

}  // namespace

TEST(ShowDateError, ShowsTheVariantsTextWithTheInformationIcon) {
  // A fresh record brings the count back to zero, so calls == 1 means exactly one box from this
  // call.
  g_Shown = ShownBox();
  g_MessageBoxSeam = RecordBox;
  // A made-up handle is enough, because RecordBox only stores it and no window call receives it.
  const HWND owner = reinterpret_cast<HWND>(0x1234);
  ShowDateError(owner, DATE_ERROR_STATEMENT);
  ResetMessageBoxSeam();

  DateErrorText expected;
  // The expected text comes from the same builder, so this checks that the chosen variant reaches
  // the box, not its wording.
  BuildDateErrorText(DATE_ERROR_STATEMENT, expected);
  EXPECT_EQ(g_Shown.calls, 1);
  EXPECT_EQ(g_Shown.owner, owner);
  EXPECT_EQ(g_Shown.title, "Incorrect Date Format");
  EXPECT_EQ(g_Shown.text, expected);
  EXPECT_EQ(g_Shown.flags & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(g_Shown.flags & MB_TYPEMASK, static_cast<UINT>(MB_OK));
}
