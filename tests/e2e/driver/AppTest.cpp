// The GoogleTest fixture for tests through the real program, and where that program is: a fresh
// profile per test, every started process ended at the test's end, a screenshot when it failed.
#include <windows.h>

#include "e2e/driver/Driver.h"
#include "e2e/driver/DriverInternal.h"

namespace e2e {

std::string ToDosPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  // Wine's own conversion knows every drive mapping; Z: for the Unix root is the fallback.
  using ToDos = WCHAR*(CDECL*)(const char*);
  // Only Wine's kernel32 exports this function. Elsewhere the pointer is null and the replacement
  // below is used.
  auto toDos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  if (WCHAR* wide = toDos ? toDos(path.c_str()) : nullptr) {
    char narrow[MAX_PATH * 4] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
    // The returned string was allocated on the process heap for the caller, who has to free it.
    HeapFree(GetProcessHeap(), 0, wide);
    return narrow;
  }
  // For example, "/home/t/a.exe" becomes "Z:\home\t\a.exe".
  std::string dos = "Z:" + path;
  for (char& c : dos)
    if (c == '/') c = '\\';
  return dos;
}

std::string TarvellanExe() {
  char value[MAX_PATH * 4] = "";
  DWORD length = GetEnvironmentVariableA("TARVELLAN_EXE", value, sizeof value);
  // The length is 0 when the variable is unset or empty, and the size needed when the buffer is
  // too small. In both cases the bare name is used.
  if (length == 0 || length >= sizeof value) return "Tarvellan.exe";
  return ToDosPath(value);
}

namespace {

std::string DriverFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string exe = path;
  return exe.substr(0, exe.find_last_of('\\') + 1);
}

}  // namespace

// Returns a PATH entry for LaunchOptions::environment. The profile's bin folder comes first, so
// its calc.exe is found before one in a later PATH folder.
std::string CalculatorOnPath(const Profile& profile) {
  std::string folder = profile.Root() + "\\bin";
  CreateDirectoryA(folder.c_str(), nullptr);
  if (!CopyFileA((DriverFolder() + "fake_tarvellan.exe").c_str(), (folder + "\\calc.exe").c_str(), FALSE)) {
    ADD_FAILURE() << "cannot put the stand-in calculator into " << folder << " (error " << GetLastError()
                  << ")";
    return "";
  }
  // An environment variable holds at most 32,767 characters, plus the closing NUL.
  char path[32768] = "";
  GetEnvironmentVariableA("PATH", path, sizeof path);
  return "PATH=" + folder + ";" + path;
}

Window FindCalculator() { return Window(FindWindowA(CALCULATOR_CLASS, nullptr)); }

void AppTest::SetUp() { profile_ = std::make_unique<Profile>(); }

void AppTest::TearDown() {
  // The picture has to be taken before the programs are ended, while their windows are still on
  // the screen.
  if (HasFailure()) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
      if (c == '/' || c == '\\') c = '_';
    CreateDirectoryA("e2e-failures", nullptr);
    std::string shot = "e2e-failures\\" + name + ".bmp";
    if (SaveScreenshot(shot)) std::printf("screenshot of the failure: %s\n", shot.c_str());
  }
  std::vector<DWORD> running;
  for (const auto& app : apps_)
    if (app->IsRunning()) running.push_back(app->ProcessId());
  // All running copies end in one pass over a single snapshot. The profile goes last, when no
  // program should still have its files open.
  KillTree(running);
  apps_.clear();
  profile_.reset();
}

App& AppTest::app() {
  if (apps_.empty()) {
    ADD_FAILURE() << "app(): no program was launched";
    // The caller must get a valid reference, so an App that was never started stands in. Its
    // waiting calls then report that.
    apps_.push_back(std::make_unique<App>());
  }
  return *apps_.front();
}

App& AppTest::LaunchAnother(const LaunchOptions& options) {
  // Each App is held by pointer, so references returned earlier stay valid when the vector grows.
  apps_.push_back(std::make_unique<App>());
  App& started = *apps_.back();
  started.Start(options);
  return started;
}

App& AppTest::Launch(const LaunchOptions& options) {
  EXPECT_TRUE(profile_->IsReady()) << "the test's profile could not be made";
  App& started = LaunchAnother(options);
  // Start has already reported a failed start; waiting for a main window would only add a second
  // failure.
  if (started.IsStarted()) started.Main();
  return started;
}

}  // namespace e2e
