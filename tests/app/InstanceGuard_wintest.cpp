// The single-instance rule inside one process: a second guard on the same name is refused and
// brings the window in the shared cell back (restored, enabled, in front).
#include "app/InstanceGuard.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BoundedText.h"

namespace {

// A mutex name of this test run alone, so no other program or test shares it.
std::string UniquePrefix(const char* test) {
  // The test's word keeps the names apart within a run and the process id keeps runs apart:
  // "restore" in process 4242 gives "InstanceGuardTest-restore-4242".
  char prefix[96];
  FormatText(prefix, "InstanceGuardTest-%s-%lu", test, GetCurrentProcessId());
  return prefix;
}

class InstanceGuardTest : public ::testing::Test {
 protected:
  // The shared cell outlives each test, so it is emptied before the window goes; otherwise a later
  // guard could find a dead handle in it.
  void TearDown() override {
    SharedMainWindow = nullptr;
    if (window_ != nullptr) DestroyWindow(window_);
  }
  HWND MakeWindow() {
    window_ = CreateWindowExA(0, "STATIC", "first copy", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    return window_;
  }
  HWND window_ = nullptr;
};

TEST_F(InstanceGuardTest, TheMutexNameIsTheClassAndTheGuidIn47Characters) {
  const std::string name = std::string("CheckClass") + INSTANCE_GUID;
  // "CheckClass" gives 10 characters; the other 37 are a hyphen, 32 hex digits and 4 more hyphens.
  ASSERT_EQ(name.size(), 47u);
  EXPECT_EQ(name[10], '-');
  const int groups[] = {8, 4, 4, 4, 12};
  std::size_t at = 11;
  for (int length : groups) {
    for (int i = 0; i < length; ++i, ++at) {
      const char c = name[at];
      EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << "at " << at;
    }
    // The groups end at 19, 24, 29, 34 and 47. The last end is the size of the name, so no hyphen
    // is looked for there.
    if (at < name.size()) { EXPECT_EQ(name[at++], '-'); }
  }
}

TEST_F(InstanceGuardTest, ASecondCopyRestoresEnablesAndActivatesTheFirstWindow) {
  const std::string prefix = UniquePrefix("restore");
  InstanceGuard first;
  ASSERT_TRUE(first.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
  ASSERT_NE(first.handle(), nullptr);

  HWND window = MakeWindow();
  // Minimised and disabled first, so the checks below cannot pass on the state the window started
  // in.
  ShowWindow(window, SW_MINIMIZE);
  EnableWindow(window, FALSE);
  SharedMainWindow = window;

  InstanceGuard second;
  EXPECT_FALSE(second.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
  EXPECT_FALSE(IsIconic(window));
  EXPECT_TRUE(IsWindowEnabled(window));
  EXPECT_EQ(GetForegroundWindow(), window);
}

TEST_F(InstanceGuardTest, ASecondCopyBeforeTheFirstHasAWindowJustEnds) {
  const std::string prefix = UniquePrefix("nowindow");
  InstanceGuard first;
  ASSERT_TRUE(first.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
  // With the cell empty the refusal has to come from the name alone, while the first guard is
  // still alive.
  SharedMainWindow = nullptr;
  InstanceGuard second;
  EXPECT_FALSE(second.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
}

TEST_F(InstanceGuardTest, TheNameIsFreeAgainWhenTheFirstGuardIsGone) {
  const std::string prefix = UniquePrefix("again");
  {
    // The inner block ends this guard's life before the later one asks for the same name.
    InstanceGuard first;
    ASSERT_TRUE(first.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
  }
  InstanceGuard later;
  EXPECT_TRUE(later.IsFirstInstance(prefix.c_str(), INSTANCE_GUID));
}

}  // namespace
