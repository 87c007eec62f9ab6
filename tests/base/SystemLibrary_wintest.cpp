// SystemLibrary: a function of a library in the system folder, found when first asked for; a
// library or function that is not there gives null, and a library of the same name beside the
// program is never the one loaded.
#include "base/SystemLibrary.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using ProbeHookFunction = LRESULT(CALLBACK*)(int, WPARAM, LPARAM);

std::string BesideThisProgram(const char* fileName) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + fileName;
}

TEST(SystemLibrary, FindsTheSystemFunctionAndNullForWhatIsMissing) {
  SystemLibrary multimedia("winmm.dll");
  const auto tick = multimedia.Find<decltype(&timeGetTime)>("timeGetTime");
  ASSERT_NE(tick, nullptr);
  const LONG apart = static_cast<LONG>(tick() - GetTickCount());
  EXPECT_LT(apart < 0 ? -apart : apart, 1000);  // the same millisecond clock
  EXPECT_EQ(multimedia.Find<FARPROC>("NoSuchFunction"), nullptr);

  SystemLibrary missing("no-such-library.dll");
  EXPECT_EQ(missing.Find<FARPROC>("timeGetTime"), nullptr);
  EXPECT_EQ(missing.Find<FARPROC>("timeGetTime"), nullptr);  // asked again: still nothing
}

// The driver's probe library lies beside the test programs and is found there by a plain load;
// asked for by the same name, SystemLibrary looks in the system folder only.
TEST(SystemLibrary, NeverLoadsALibraryBesideTheProgram) {
  const std::string beside = BesideThisProgram("e2e_probe.dll");
  ASSERT_NE(GetFileAttributesA(beside.c_str()), INVALID_FILE_ATTRIBUTES) << beside;
  HMODULE plain = LoadLibraryA("e2e_probe.dll");
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(GetProcAddress(plain, "ProbeHook"), nullptr);
  FreeLibrary(plain);

  SystemLibrary probe("e2e_probe.dll");
  EXPECT_EQ(probe.Find<ProbeHookFunction>("ProbeHook"), nullptr);
}

}  // namespace
