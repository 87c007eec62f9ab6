// Window objects attached by subclassing: which handler sees which message with which arguments,
// what reaches the window's own procedure, and how the maps and procedures are put back.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FrameworkTestSupport.h"
#include "framework/InstanceSubclasser.h"
#include "framework/WindowBaseClass.h"

namespace {

// DefWindowProcA would answer WM_NOTIFY with 0, so this value in a test proves that the result
// came from Remember.
constexpr LRESULT NOTIFY_RESULT = 0x5A5A;

// What the windows' own procedures received.
struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  const char* procedure;
};
// Global because a window procedure has no access to the fixture. SetUp empties it, and tests that
// loop over cases empty it again for each case.
std::vector<Received> g_received;

// At WM_DESTROY: the procedure in place and what the maps held, as the window's procedure saw it.
struct AtDestroy {
  // The defaults are the opposite of what the destroy test expects, so a WM_DESTROY that never
  // reaches the window's procedure makes that test fail.
  LONG_PTR procedure = 0;
  bool objectRegistered = true;
  bool procedureSaved = true;
};
AtDestroy g_atDestroy;

// Both window procedures end here and differ only in the name they pass. Just the messages the
// tests send are recorded, because creating and destroying a window sends many others that would
// upset the counts.
LRESULT Remember(const char* name, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER || message == WM_NOTIFY || message == WM_CHAR || message == WM_KEYDOWN ||
      message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_APP) {
    g_received.push_back(Received{window, message, wParam, lParam, name});
  }
  // This state has to be read while the message is handled: once DestroyWindow has returned, the
  // handle is dead and its procedure can no longer be queried.
  if (message == WM_DESTROY) {
    g_atDestroy.procedure = GetWindowLongPtrA(window, GWLP_WNDPROC);
    g_atDestroy.objectRegistered = g_Subclasser.Lookup(window) != nullptr;
    g_atDestroy.procedureSaved = g_Subclasser.SavedProcedure(window) != nullptr;
  }
  if (message == WM_NOTIFY) return NOTIFY_RESULT;
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK FirstProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Remember("first", w, m, wp, lp); }
LRESULT CALLBACK SecondProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Remember("second", w, m, wp, lp); }

// Registering a class name a second time in the process fails and the first registration stays,
// which is why the result is not checked. A class name must therefore always come with the same
// procedure. The window has no WS_VISIBLE and is not shown.
HWND MakeWindow(const char* className, WNDPROC proc) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = className;
  RegisterClassA(&wc);
  return CreateWindowExA(0, className, "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, wc.hInstance,
                         nullptr);
}

// Records the handlers it is given and can change the codes it passes on.
class RecordingWindow : public WindowBaseClass {
 public:
  std::vector<std::string> calls;
  // Starting at -1 keeps an OnLButtonDown that was not called apart from the valid kinds 0
  // (single) and 1 (double).
  int fDoubleClick = -1, x = 0, y = 0;
  UINT keyFlags = 0;
  // A negative value passes the code on as it came; 0 to 255 replaces it. The overrides of OnChar
  // and OnKeyDown both read it.
  int replacementCode = -1;

  void OnDestroy() override { calls.push_back("OnDestroy"); }
  void OnTimer(UINT) override { calls.push_back("OnTimer"); }
  void OnLButtonDown(int dbl, int px, int py, UINT flags) override {
    fDoubleClick = dbl, x = px, y = py, keyFlags = flags;
  }
  // The returned code, not the one received, is what the previous procedure is expected to get as
  // wParam.
  unsigned char OnChar(unsigned char code, LPARAM) override {
    return replacementCode < 0 ? code : static_cast<unsigned char>(replacementCode);
  }
  unsigned char OnKeyDown(unsigned char code, LPARAM) override {
    return replacementCode < 0 ? code : static_cast<unsigned char>(replacementCode);
  }
};

class Subclassing : public ::testing::Test {
 protected:
  void SetUp() override {
    g_received.clear();
    g_atDestroy = AtDestroy();
    window = MakeWindow("FrameworkFirst", FirstProc);
    // A fatal failure here skips the test body but TearDown still runs, where IsWindow is false
    // for a null handle.
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // The window may be gone already: some tests destroy it themselves, and a WindowBaseClass
    // attached to it inside the test body is destructed before TearDown and takes its live window
    // along.
    if (IsWindow(window)) DestroyWindow(window);
  }
  std::vector<Received> ReceivedOf(UINT message) const {
    std::vector<Received> out;
    for (const Received& r : g_received)
      if (r.message == message) out.push_back(r);
    return out;
  }
  HWND window = nullptr;
};

TEST_F(Subclassing, NotifyReachesThePreviousProcedureOnceWithItsResult) {
  WindowBaseClass object;  // the base OnNotify passes the message on
  object.Attach(window);
  // By the rules of WM_NOTIFY the control's identifier stands both in the header and in wParam,
  // hence 77 twice.
  NMHDR header = {window, 77, 0};
  EXPECT_EQ(SendMessageA(window, WM_NOTIFY, 77, reinterpret_cast<LPARAM>(&header)), NOTIFY_RESULT);
  const auto notifies = ReceivedOf(WM_NOTIFY);
  // The result alone would not reveal a second delivery; the count does.
  ASSERT_EQ(notifies.size(), 1u);
  EXPECT_EQ(notifies[0].wParam, 77u);
  EXPECT_EQ(notifies[0].lParam, reinterpret_cast<LPARAM>(&header));
}

// Codes above 0x7F are the ones at risk. Held in a signed char, 0xE9 would be negative and arrive
// widened with its upper bits set instead of as 0xE9. A replacement of 0xFC checks the same for
// the code a handler returns, and lParam must come through unchanged.
TEST_F(Subclassing, CharAndKeyCodesReachThePreviousProcedureAsUnsignedBytes) {
  struct Case {
    UINT message;
    WPARAM sent;
    int replacement;
    WPARAM arrives;
  };
  const Case cases[] = {
      {WM_CHAR, 'a', -1, 'a'},    {WM_CHAR, 0xE9, -1, 0xE9},      {WM_CHAR, 0xFF, -1, 0xFF},
      {WM_CHAR, 'a', 0xFC, 0xFC}, {WM_KEYDOWN, VK_F5, -1, VK_F5}, {WM_KEYDOWN, VK_F5, 0xA0, 0xA0},
  };
  RecordingWindow object;
  object.Attach(window);
  for (const Case& c : cases) {
    SCOPED_TRACE("sent " + std::to_string(c.sent) + " replacement " + std::to_string(c.replacement));
    g_received.clear();
    object.replacementCode = c.replacement;
    SendMessageA(window, c.message, c.sent, 0x001E0001);
    const auto seen = ReceivedOf(c.message);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, c.arrives);
    EXPECT_EQ(seen[0].lParam, 0x001E0001);
  }
}

// The coordinates are packed as two 16-bit halves of lParam. For -5 and -300 these are 0xFFFB and
// 0xFED4, which read without their sign would give 65531 and 65236. The previous procedure must
// still receive the packed value untouched, although the override in RecordingWindow passes
// nothing on itself.
TEST_F(Subclassing, LeftButtonMessagesGiveTheClickKindAndSignedCoordinates) {
  struct Case {
    UINT message;
    short x, y;
    WPARAM keys;
    int fDoubleClick;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, 10, 20, MK_LBUTTON, 0},
      {WM_LBUTTONDBLCLK, 10, 20, MK_LBUTTON | MK_SHIFT, 1},
      {WM_LBUTTONDOWN, -5, -300, MK_LBUTTON, 0},  // a captured mouse left of and above the window
  };
  RecordingWindow object;
  object.Attach(window);
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
    g_received.clear();
    const LPARAM point = MAKELPARAM(c.x, c.y);
    SendMessageA(window, c.message, c.keys, point);
    EXPECT_EQ(object.fDoubleClick, c.fDoubleClick);
    EXPECT_EQ(object.x, c.x);
    EXPECT_EQ(object.y, c.y);
    EXPECT_EQ(object.keyFlags, c.keys);
    const auto seen = ReceivedOf(c.message);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].lParam, point);
  }
}

TEST_F(Subclassing, TimerIsPassedOnWithoutOnTimer) {
  RecordingWindow object;
  object.Attach(window);
  SendMessageA(window, WM_TIMER, 5, 0);
  // The override of OnTimer would have left its name in calls, so an empty list shows that the
  // handler was bypassed, and the count below that the message still went on.
  EXPECT_TRUE(object.calls.empty());
  EXPECT_EQ(ReceivedOf(WM_TIMER).size(), 1u);
}

TEST_F(Subclassing, DestroyingTheWindowPutsItsProcedureBackBeforeItSeesWmDestroy) {
  auto object = std::make_unique<RecordingWindow>();
  object->Attach(window);
  ASSERT_EQ(WindowBaseClass::FromHandle(window), object.get());
  // Without a saved procedure to begin with, the checks after DestroyWindow that it is gone would
  // prove nothing.
  ASSERT_EQ(g_Subclasser.SavedProcedure(window), FirstProc);

  DestroyWindow(window);
  // These three values were taken inside WM_DESTROY, so they show that the unhooking was complete
  // before the window's own procedure ran, not merely by the time DestroyWindow returned.
  EXPECT_EQ(g_atDestroy.procedure, reinterpret_cast<LONG_PTR>(FirstProc));
  EXPECT_FALSE(g_atDestroy.objectRegistered);
  EXPECT_FALSE(g_atDestroy.procedureSaved);
  EXPECT_EQ(object->calls, std::vector<std::string>{"OnDestroy"});
  EXPECT_EQ(WindowBaseClass::FromHandle(window), nullptr);
  EXPECT_EQ(g_Subclasser.SavedProcedure(window), nullptr);

  // Destroying the released object later leaves every other window alone, even one that might
  // have been given the dead window's handle.
  HWND other = MakeWindow("FrameworkSecond", SecondProc);
  WindowBaseClass bystander;
  bystander.Attach(other);
  // The object's window is dead, so its destructor must have no handle left to act on. If it kept
  // the old one, it could destroy or unregister whichever window had received that handle since.
  object.reset();
  EXPECT_TRUE(IsWindow(other));
  EXPECT_EQ(WindowBaseClass::FromHandle(other), &bystander);
  DestroyWindow(other);
}

// Here the order is reversed: the object goes first while its window lives. Leaving the window
// alive would leave it with a procedure whose object no longer exists.
TEST_F(Subclassing, DestroyingTheObjectDestroysItsLiveWindowAndEmptiesTheMaps) {
  auto object = std::make_unique<RecordingWindow>();
  object->Attach(window);
  object.reset();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(g_Subclasser.Lookup(window), nullptr);
  EXPECT_EQ(g_Subclasser.SavedProcedure(window), nullptr);
}

// The fixture's window exists but was never attached, so there is no procedure to call. The
// message is dropped, not handed to FirstProc, and the log line carries the handle as a decimal
// number.
TEST_F(Subclassing, CallOldProcForAnUnknownWindowLogsOnceAndReturnsZero) {
  framework_test::ScopedLogCapture log;
  EXPECT_EQ(g_Subclasser.CallOldProc(window, WM_APP, 1, 2), 0);
  EXPECT_TRUE(g_received.empty());
  const std::string expected = "InstanceSubclasser::CallOldProc: No m_wndProcSaved hWnd " +
                               std::to_string(reinterpret_cast<INT_PTR>(window));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{expected});
}

TEST_F(Subclassing, AttachIgnoresADeadHandleAndFromHandleKnowsOnlyAttachedWindows) {
  EXPECT_EQ(WindowBaseClass::FromHandle(window), nullptr);
  HWND dead = MakeWindow("FrameworkSecond", SecondProc);
  DestroyWindow(dead);
  WindowBaseClass object;
  object.Attach(dead);
  // Neither call may change the object: a null handle() afterwards means that its destructor has
  // no window to destroy.
  object.Attach(nullptr);
  EXPECT_EQ(object.handle(), nullptr);
  EXPECT_EQ(WindowBaseClass::FromHandle(dead), nullptr);
  EXPECT_EQ(g_Subclasser.SavedProcedure(dead), nullptr);
}

TEST_F(Subclassing, TwoWindowsKeepTheirOwnPreviousProcedures) {
  HWND other = MakeWindow("FrameworkSecond", SecondProc);
  WindowBaseClass first, second;
  first.Attach(window);
  second.Attach(other);
  EXPECT_EQ(g_Subclasser.SavedProcedure(window), FirstProc);
  EXPECT_EQ(g_Subclasser.SavedProcedure(other), SecondProc);
  SendMessageA(window, WM_APP, 1, 0);
  SendMessageA(other, WM_APP, 2, 0);
  ASSERT_EQ(g_received.size(), 2u);
  EXPECT_EQ(g_received[0].window, window);
  // The name tells which procedure ran. A single saved procedure shared by both windows would
  // deliver both messages under one name.
  EXPECT_STREQ(g_received[0].procedure, "first");
  EXPECT_EQ(g_received[1].window, other);
  EXPECT_STREQ(g_received[1].procedure, "second");
  DestroyWindow(other);
}

// Two things are kept apart: the object registered for the window is replaced by the newer one,
// while the saved procedure stays the one from before the first Attach. The message at the end
// must reach FirstProc exactly once.
TEST_F(Subclassing, ASecondAttachToASubclassedWindowKeepsTheFirstSavedProcedure) {
  // Saving SubclassProc as its own predecessor would recurse without end.
  WindowBaseClass first, second;
  first.Attach(window);
  second.Attach(window);
  EXPECT_EQ(g_Subclasser.SavedProcedure(window), FirstProc);
  EXPECT_EQ(WindowBaseClass::FromHandle(window), &second);
  SendMessageA(window, WM_APP, 0, 0);
  EXPECT_EQ(ReceivedOf(WM_APP).size(), 1u);
}

}  // namespace
