// One started copy of the program: starting it, finding its main window and dialogs, waiting with
// deadlines, letting it settle, reading its menu, and ending it.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <map>

#include "e2e/driver/Driver.h"
#include "e2e/driver/DriverInternal.h"
#include "e2e/driver/ProbeLink.h"

namespace e2e {

namespace {

constexpr char MAIN_CLASS[] = "CheckClass";
// The system's own class for dialogs. Message boxes have it too, so IsMessageBox needs a further
// test.
constexpr char DIALOG_CLASS[] = "#32770";
bool g_warm = false;  // a main window has been seen: the Wine server and desktop are up

// Handed to CollectTopLevel through its LPARAM. It can live on the caller's stack because
// EnumWindows returns only after the last callback.
struct TopLevelSearch {
  DWORD processId;
  bool visibleOnly;
  std::vector<Window>* found;
};

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<TopLevelSearch*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->processId && (!search->visibleOnly || IsWindowVisible(hwnd)))
    search->found->push_back(Window(hwnd));
  return TRUE;
}

// The environment block of the driver with the given NAME=VALUE entries put in.
std::string EnvironmentWith(const std::vector<std::string>& entries) {
  // The map keeps the block sorted by name and holds one entry per name whatever its case: a given
  // "PATH=..." replaces an inherited "Path=...", because the given entries are added last.
  std::map<std::string, std::string> byName;  // upper-cased name -> NAME=VALUE
  auto add = [&byName](const std::string& entry) {
    // The search starts at 1 because Windows keeps entries such as "=C:=C:\work", whose name
    // itself begins with an equals sign.
    std::string name = entry.substr(0, entry.find('=', 1));
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    byName[name] = entry;
  };
  if (char* block = GetEnvironmentStringsA()) {
    for (const char* p = block; *p; p += strlen(p) + 1) add(p);
    FreeEnvironmentStringsA(block);
  }
  for (const std::string& entry : entries) add(entry);
  std::string result;
  for (const auto& [name, entry] : byName) result += entry + '\0';
  // Each entry ends with its own NUL, and one more NUL ends the whole block.
  return result + '\0';
}

bool IsMessageBox(const Window& w) { return bool(w.Child(MESSAGE_BOX_TEXT_ID)); }

}  // namespace

std::vector<Window> TopLevelWindowsOf(DWORD processId, bool visibleOnly) {
  std::vector<Window> found;
  TopLevelSearch search{processId, visibleOnly, &found};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return found;
}

// Does nothing when no probe link exists for the window's thread, as is the case until Main has
// found the main window and set one up.
void SettleOwnerOf(const Window& window) {
  if (ProbeLink* probe = ProbeLink::ForThread(window.ThreadId()))
    if (!probe->Settle(WAIT_MS)) ADD_FAILURE() << "the program did not take in a button press";
}

// The condition is tested before the deadline, so it runs at least once even with a timeout of 0.
// After the process has ended it is tested once more, as it may have come true just before the
// end. The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
// 32 ms. A null process leaves only the deadline.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs, HANDLE process) {
  DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return done();
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(10);
  }
}

// Ends the given processes and their descendants, which are collected from one snapshot before
// anything is terminated. With 10 given, 20 started by 10 and 30 by 20, the list grows to 10, 20,
// 30 and is ended from the back, children before parents.
void KillTree(const std::vector<DWORD>& processIds) {
  std::vector<DWORD> tree = processIds;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot != INVALID_HANDLE_VALUE) {
    std::vector<PROCESSENTRY32> all;
    PROCESSENTRY32 entry{};
    // Process32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
      all.push_back(entry);
    CloseHandle(snapshot);
    // Indexed because push_back may move the vector's storage. The search for an id already listed
    // keeps duplicates out and makes the loop end even if parent ids form a circle.
    for (size_t i = 0; i < tree.size(); ++i)  // grows while descendants are found
      for (const PROCESSENTRY32& p : all)
        if (p.th32ParentProcessID == tree[i] &&
            std::find(tree.begin(), tree.end(), p.th32ProcessID) == tree.end())
          tree.push_back(p.th32ProcessID);
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    // The driver must not end itself, should its own id get into the list.
    if (*it == GetCurrentProcessId()) continue;
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, *it);
    if (!process) continue;
    TerminateProcess(process, 1);
    // TerminateProcess only starts the ending, so the wait lets callers rely on the process being
    // gone, within five seconds.
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}

App::App() = default;

App::~App() {
  // The link was given the process handle, so it goes first, while that handle is still open and
  // the program may still be running.
  probe_.reset();
  if (!process_) return;
  if (IsRunning()) Kill();
  CloseHandle(process_);
}

bool App::Start(const LaunchOptions& options) {
  if (process_) {
    ADD_FAILURE() << "App::Start: this App was started already";
    return false;
  }
  std::string exe = options.exe.empty() ? TarvellanExe() : ToDosPath(options.exe);
  // The quotes keep a path with spaces together as the first argument.
  std::string commandLine = "\"" + exe + "\"";
  if (!options.arguments.empty()) commandLine += " " + options.arguments;
  std::string environment = EnvironmentWith(options.environment);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // With no entries given, the null block lets the program inherit the driver's environment as it
  // is.
  if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                      options.environment.empty() ? nullptr : &environment[0], nullptr, &startup, &info)) {
    ADD_FAILURE() << "cannot start " << exe << " (error " << GetLastError() << ")";
    return false;
  }
  // The thread handle is not needed. The process handle is kept until the destructor: it gives the
  // exit code after the end and keeps the system from reusing the process id.
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  return true;
}

bool App::IsRunning() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

// Looks once and reports nothing, so it can be used inside polled conditions. Hidden windows are
// included; Main is the one that waits for visibility.
Window App::FindMain() const {
  if (main_.Exists()) return main_;
  for (const Window& w : TopLevelWindowsOf(processId_, false))
    if (w.ClassName() == MAIN_CLASS) return w;
  return Window();
}

Window App::Main(DWORD timeoutMs) {
  if (main_.Exists()) return main_;
  // Only the default timeout is stretched for the first start; a caller's other value stands.
  if (!g_warm && timeoutMs == WAIT_MS) timeoutMs = COLD_START_WAIT_MS;
  Window found;
  if (WaitUntil([&] { return bool(found = FindMain()) && found.IsVisible(); },
                "the main window (class CheckClass)", timeoutMs)) {
    // Stored before Probe is called, since Probe gets the window through FindMain. If the wait
    // fails, main_ stays as it was and the failure is already reported.
    main_ = found;
    g_warm = true;
    Probe();  // from now on every action, a button's Press too, waits until it was taken in
  }
  return main_;
}

std::vector<Window> App::TopLevelWindows() const { return TopLevelWindowsOf(processId_, true); }

// Searches visible windows only, so a dialog that was created but not yet shown is not found.
Window App::FindDialog(const std::function<bool(const Window&)>& match) const {
  for (const Window& w : TopLevelWindows())
    if (w.ClassName() == DIALOG_CLASS && match(w)) return w;
  return Window();
}

Window App::FindMessageBox() const { return FindDialog(IsMessageBox); }

Window App::WaitForDialog(const std::string& title, DWORD timeoutMs) {
  Window found;
  WaitUntil([&] { return bool(found = FindDialog([&](const Window& w) { return w.Title() == title; })); },
            "a dialog titled \"" + title + "\"", timeoutMs);
  return found;
}

Window App::WaitForDialogWithControl(int controlId, DWORD timeoutMs) {
  Window found;
  WaitUntil(
      [&] { return bool(found = FindDialog([&](const Window& w) { return bool(w.Child(controlId)); })); },
      "a dialog with a control " + std::to_string(controlId), timeoutMs);
  return found;
}

Window App::WaitForMessageBox(DWORD timeoutMs) {
  Window found;
  WaitUntil([&] { return bool(found = FindMessageBox()); }, "a message box", timeoutMs);
  return found;
}

// Being hidden is enough to count as gone.
bool App::WaitUntilGone(const Window& window, DWORD timeoutMs) {
  return WaitUntil([&] { return !window.IsVisible(); }, "\"" + window.Title() + "\" to close", timeoutMs);
}

// Returns true once the box is out of sight, which does not mean that the program has finished
// acting on the answer. Callers wait separately for that result.
bool App::Answer(const Window& box, int buttonId, DWORD timeoutMs) {
  Window button = box.Child(buttonId);
  if (!button) {
    ADD_FAILURE() << "\"" << box.Title() << "\" has no button " << buttonId << "\n"
                  << DescribeWindows(processId_);
    return false;
  }
  button.Press();
  return WaitUntilGone(box, timeoutMs);
}

Window App::Focus() const {
  Window main = FindMain();
  // GetFocus sees only the calling thread's windows, so the program's thread is asked by id. The
  // call fails unless cbSize is set. With no main window the result is an empty Window, without a
  // failure.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!main || !GetGUIThreadInfo(main.ThreadId(), &info)) return Window();
  return Window(info.hwndFocus);
}

int App::FocusId() const { return Focus().Id(); }

Window App::Active() const {
  Window main = FindMain();
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!main || !GetGUIThreadInfo(main.ThreadId(), &info)) return Window();
  return Window(info.hwndActive);
}

// The link is made on first use and then kept, even when it did not become ready. Its error is
// therefore reported once, and later calls just return null.
ProbeLink* App::Probe() {
  if (!probe_) {
    Window main = FindMain();
    if (!main) return nullptr;
    probe_ = std::make_unique<ProbeLink>(process_, processId_, main);
    if (!probe_->ready()) ADD_FAILURE() << probe_->error();
  }
  return probe_->ready() ? probe_.get() : nullptr;
}

bool App::Settle() {
  ProbeLink* probe = Probe();
  if (!probe) return false;
  if (probe->Settle(WAIT_MS)) return true;
  // A program that ended while settling gives false without a failure, because an action may be
  // meant to end it.
  if (IsRunning())
    ADD_FAILURE() << "the program did not take in its messages within " << WAIT_MS << " ms\n"
                  << DescribeWindows(processId_);
  return false;
}

bool App::PaintNow(bool all) {
  ProbeLink* probe = Probe();
  if (probe && probe->Paint(all, WAIT_MS)) return true;
  if (IsRunning()) ADD_FAILURE() << "the program did not paint within " << WAIT_MS << " ms";
  return false;
}

Window App::ScrollBar() {
  for (const Window& child : Main().Children())
    if (child.ClassName() == "ScrollBar") return child;
  return Window();
}

void App::Scroll(int code, int position) {
  Window bar = ScrollBar();
  if (!bar) {
    ADD_FAILURE() << "Scroll: the main window has no scroll bar\n" << DescribeWindows(processId_);
    return;
  }
  // The low word carries the scroll code and the high word the position, so only 16 bits of the
  // position get through. The bar's handle in lParam marks the message as coming from a control,
  // not from the window's own scroll bar.
  PostMessageA(Main().handle(), WM_VSCROLL, MAKEWPARAM(code, position),
               reinterpret_cast<LPARAM>(bar.handle()));
  Settle();
}

void App::Command(int commandId) {
  // Posted, not sent: a command that opens a modal dialog would hold SendMessage until the dialog
  // closed. The zero high word and lParam give it the form of a menu choice.
  PostMessageA(Main().handle(), WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
  Settle();
}

int App::MenuState(int commandId) {
  ProbeLink* probe = Probe();
  int state = probe ? probe->MenuState(commandId, WAIT_MS) : -2;
  // Here -2 stands for no answer or no link, while -1 from the probe is passed on as a normal
  // result.
  if (state == -2) {
    ADD_FAILURE() << "MenuState: the program did not answer";
    return -1;
  }
  return state;
}

std::optional<DWORD> App::ExitCode() const {
  DWORD code = 0;
  // The running check comes first because GetExitCodeProcess also succeeds for a live process,
  // giving STILL_ACTIVE (259).
  if (!process_ || IsRunning() || !GetExitCodeProcess(process_, &code)) return std::nullopt;
  return code;
}

std::optional<DWORD> App::WaitForExit(DWORD timeoutMs) {
  if (!process_) {
    ADD_FAILURE() << "WaitForExit: the program was never started";
    return std::nullopt;
  }
  if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the program did not end within " << timeoutMs << " ms\n" << DescribeWindows(processId_);
    return std::nullopt;
  }
  return ExitCode();
}

std::optional<DWORD> App::Close(DWORD timeoutMs) {
  Window main = FindMain();
  if (!main) {
    ADD_FAILURE() << "Close: the program has no main window";
    return std::nullopt;
  }
  // Posted, so a question the program asks on closing cannot block the driver. It shows up as a
  // timeout instead, with the open windows described.
  PostMessageA(main.handle(), WM_CLOSE, 0, 0);
  std::optional<DWORD> code = WaitForExit(timeoutMs);
  if (!code) Kill();  // the failure is reported; the next test must not meet this copy
  return code;
}

void App::Kill() {
  // The handle stays open, so ExitCode still works afterwards and gives the 1 passed to
  // TerminateProcess.
  if (process_) KillTree({processId_});
}

bool App::WaitUntil(const std::function<bool()>& done, const std::string& what, DWORD timeoutMs) {
  if (!process_) {
    ADD_FAILURE() << "waiting for " << what << ": the program was never started";
    return false;
  }
  if (PollUntil(done, timeoutMs, process_)) return true;
  // Tells a program that ended early from one that is merely slow, as only the second still has
  // windows to describe.
  std::optional<DWORD> code = ExitCode();
  if (code) ADD_FAILURE() << "waiting for " << what << ": the program ended with exit code " << *code;
  else
    ADD_FAILURE() << "timed out after " << timeoutMs << " ms waiting for " << what << "\n"
                  << DescribeWindows(processId_);
  return false;
}

bool App::WaitForText(const Window& window, const std::string& expected, DWORD timeoutMs) {
  // Uses PollUntil directly, so that its own failure message can show the text found instead.
  if (PollUntil([&] { return window.Text() == expected; }, timeoutMs, process_)) return true;
  ADD_FAILURE() << "waiting for the text \"" << expected << "\" in control " << window.Id()
                << ", which shows \"" << window.Text() << "\"\n"
                << DescribeWindows(processId_);
  return false;
}

}  // namespace e2e
