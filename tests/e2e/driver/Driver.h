// Drives the real Tarvellan.exe as a user would, from another process under Wine: starts it in a
// private profile, waits for its windows, reads them, types, clicks and answers its dialogs.
//
// A test in tests/**/*_uitest.cpp:
//
//   #include "e2e/driver/Driver.h"
//   using namespace e2e;
//
//   TEST_F(AppTest, MostRecentlyUsedWithoutAccountsExplainsWhy) {
//     App& app = Launch();                                   // fresh profile, main window up
//     Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_RECENT);
//     ASSERT_TRUE(startup);
//     startup.Child(STARTUP_OPEN_RECENT).Press();            // BM_CLICK; returns once taken in
//     Window box = app.FindMessageBox();                     // so the box is already there
//     ASSERT_TRUE(box);
//     EXPECT_EQ(box.Title(), "Most Recently Used Account");
//     EXPECT_EQ(box.MessageText(), "You need to create an account to open.");
//     ASSERT_TRUE(app.Answer(box, IDOK));                    // press OK, wait until it is gone
//     ASSERT_TRUE(app.WaitForDialogWithControl(STARTUP_OPEN_RECENT));
//     app.Press("Alt+Q");                                    // keys go to the focused control
//     EXPECT_EQ(app.WaitForExit(), 0u);
//     EXPECT_TRUE(profile().Exists(profile().OptionsFile()));
//   }
//
// Rules of the road:
// - Every action (Press, Type, Click, Wheel, Scroll, Command, Window::Press) returns once the
//   program has taken it in: what it changed synchronously can be read at once, and a modal box it
//   opened is there. What comes later (a close the program posts itself) is waited for with
//   WaitFor... . The driver knows by a probe it hooks into the program (tests/e2e/probe), which
//   answers markers sent after each action and reads the menu, which Wine lets no other process.
// - WaitFor... helpers poll in 10 ms steps up to a deadline and, when it passes, report a test
//   failure that lists the program's windows (DescribeWindows); Find... helpers look once and
//   report nothing, for checking that something is not there.
// - AppTest gives each test its own empty documents and application-data folders and kills every
//   process the test started (and their children, a calculator for instance) when it ends. A
//   failed test leaves a screenshot in e2e-failures\ of the working folder (build/win32 in ctest).
// - TARVELLAN_E2E_KEEP=1 keeps the profiles' folders (in Wine's temporary folder) for a look.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DialogIds.h"

namespace e2e {

using Bytes = std::vector<std::uint8_t>;
class ProbeLink;

// How long a wait lasts before it fails. The first wait for a main window after the Wine server
// started cold gets longer: the first program of a fresh prefix also starts Wine's desktop.
constexpr DWORD WAIT_MS = 10000;
constexpr DWORD COLD_START_WAIT_MS = 30000;

// Buttons of the start-up dialog and the Account dialog (control id = the dialog's result).
constexpr int STARTUP_CREATE_NEW = IDC_STARTUP_CREATE;
constexpr int STARTUP_OPEN_EXISTING = IDC_STARTUP_OPEN;
constexpr int STARTUP_OPEN_RECENT = IDC_STARTUP_RECENT;
constexpr int STARTUP_QUIT = IDCANCEL;  // "&Quit"
constexpr int MESSAGE_BOX_TEXT_ID = 0xFFFF;

// A window of the program under test, seen from outside: every call works across processes.
class Window {
 public:
  Window() = default;
  explicit Window(HWND hwnd) : hwnd_(hwnd) {}

  HWND handle() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }
  bool operator==(const Window& other) const { return hwnd_ == other.hwnd_; }
  bool operator!=(const Window& other) const { return hwnd_ != other.hwnd_; }

  bool Exists() const;  // the handle still names a window
  bool IsVisible() const;
  bool IsEnabled() const;
  std::string Text() const;  // WM_GETTEXT; "" when the window is gone or hung
  std::string Title() const { return Text(); }
  std::string ClassName() const;
  int Id() const;  // control id (GetDlgCtrlID)
  LONG Style() const;
  DWORD ProcessId() const;
  DWORD ThreadId() const;

  Window Child(int id) const;  // direct child with that control id
  std::vector<Window> Children() const;  // direct children, in Z order (creation order)
  Window Owner() const;
  RECT ScreenRect() const;  // GetWindowRect
  RECT ClientRect() const;  // GetClientRect: left and top are 0
  RECT RectInParent() const;  // position within the parent's client area
  POINT ScreenCenter() const;

  // Dialogs and message boxes.
  std::string MessageText() const { return Child(MESSAGE_BOX_TEXT_ID).Text(); }
  std::vector<Window> Buttons() const;  // push buttons, in tab order
  std::vector<std::string> StaticTexts() const;  // texts of the static controls, in order

  // Controls.
  std::vector<std::string> ListItems() const;  // a list box's items
  int ListSelection() const;  // LB_GETCURSEL, -1 when none
  bool IsChecked() const;  // BM_GETCHECK of a check box or radio button
  std::pair<int, int> Selection() const;  // an edit control's selection (EM_GETSEL)
  // Presses a button by BM_CLICK (the way a click on it ends); returns once the program has
  // taken the press in.
  void Press() const;

 private:
  HWND hwnd_ = nullptr;
};

// Describes every top-level window of a process with its children (class, id, text, state):
// the driver adds it to failure messages; tests may print it while they are being written.
std::string DescribeWindows(DWORD processId);

// Files as bytes.
std::optional<Bytes> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const Bytes& bytes);  // creates missing folders
bool FileExists(const std::string& path);
Bytes BytesOf(const std::string& text);

// A user profile of the test's own: fresh documents and application-data folders, which the
// shell's special folders point at (HKCU ... Explorer\User Shell Folders, Personal and AppData,
// read by the shell at every lookup) until the profile is destroyed and the old values return.
class Profile {
 public:
  Profile();
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  bool IsReady() const { return ready_; }
  const std::string& Documents() const { return documents_; }  // no trailing backslash
  const std::string& AppData() const { return appData_; }
  std::string DataFolder() const;  // Documents\QuenmarkGames\Tarvellan
  std::string SettingsFolder() const;  // AppData\QuenmarkGames\Tarvellan
  std::string AccountFile(const std::string& name = "CHECK1.TVL") const;  // in DataFolder()
  std::string OptionsFile() const;  // SettingsFolder()\Options.dta

  const std::string& Root() const { return root_; }  // holds Documents and AppData

  std::optional<Bytes> Read(const std::string& path) const { return ReadFileBytes(path); }
  bool Write(const std::string& path, const Bytes& bytes) const { return WriteFileBytes(path, bytes); }
  bool Exists(const std::string& path) const { return FileExists(path); }

 private:
  struct SavedValue;
  bool ready_ = false;
  std::string root_, documents_, appData_;
  std::vector<SavedValue> saved_;
};

struct LaunchOptions {
  std::string exe;  // empty: TARVELLAN_EXE
  std::string arguments;  // appended to the command line
  std::vector<std::string> environment;  // NAME=VALUE entries added to (or replacing) the driver's
};

// Wine has no calculator. This puts a stand-in "calc.exe" (the driver's own stand-in program,
// which then shows a window of the class CALCULATOR_CLASS titled "Calculator") into a folder of
// the profile and returns the PATH entry for LaunchOptions::environment that makes the program's
// Calculator command find it; "" (and a failure) when it cannot.
constexpr char CALCULATOR_CLASS[] = "E2ECalculator";
std::string CalculatorOnPath(const Profile& profile);
Window FindCalculator();  // the stand-in calculator's window, when one runs

// One started process of the program. Owns its process handle; ends it when destroyed.
class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  bool Start(const LaunchOptions& options = {});  // reports a failure when it cannot start
  bool IsStarted() const { return process_ != nullptr; }
  bool IsRunning() const;
  DWORD ProcessId() const { return processId_; }

  // The main window (top-level, class "CheckClass", of this process); waits for it.
  Window Main(DWORD timeoutMs = WAIT_MS);
  Window FindMain() const;
  std::vector<Window> TopLevelWindows() const;  // visible ones, front to back

  // Dialogs (class #32770 of this process, visible). A message box is a dialog whose text
  // control has the id 0xFFFF; every other dialog is matched by its title or one of its controls.
  Window FindDialog(const std::function<bool(const Window&)>& match) const;
  Window FindMessageBox() const;
  Window WaitForDialog(const std::string& title, DWORD timeoutMs = WAIT_MS);
  Window WaitForDialogWithControl(int controlId, DWORD timeoutMs = WAIT_MS);
  Window WaitForMessageBox(DWORD timeoutMs = WAIT_MS);
  bool WaitUntilGone(const Window& window, DWORD timeoutMs = WAIT_MS);
  // Presses the button of a dialog or message box and waits until the box has gone.
  bool Answer(const Window& box, int buttonId, DWORD timeoutMs = WAIT_MS);

  // Keyboard focus and the active window of the program's thread (GetGUIThreadInfo).
  Window Focus() const;
  int FocusId() const;  // control id of the focused window, 0 when none
  Window Active() const;

  // Keys go to the program's focused control, from its foreground window. Press takes names
  // joined by "+" for a chord and separated by spaces for a sequence: "Ctrl+F", "Alt+D",
  // "Shift+Tab", "Tab Tab Enter", "F2", "PageDown", "Esc", "A". Type sends each character as
  // the key that makes it (with Shift where needed), or as a Unicode packet when no key does.
  void Press(const std::string& keys);
  void Type(const std::string& text);

  // The mouse: a real click (move, button down, button up) at a point of a window's client area,
  // its centre by default; the wheel over a window, in notches (positive: away from the user),
  // which Wine delivers to the window under the pointer, not to the focus.
  void Click(const Window& window);
  void Click(const Window& window, int clientX, int clientY);
  void DoubleClick(const Window& window);
  // A drag with the left button from one point of a window's client area to another.
  void Drag(const Window& window, POINT from, POINT to);
  void Wheel(const Window& over, int notches);

  // The register's scroll bar: WM_VSCROLL to the main window with the scroll bar's handle.
  Window ScrollBar();
  void Scroll(int code, int position = 0);
  // A command as a menu item or accelerator sends it.
  void Command(int commandId);
  // The main window's menu item state (MF_CHECKED, MF_GRAYED...), or -1 when there is none.
  int MenuState(int commandId);
  bool MenuChecked(int commandId) {
    int s = MenuState(commandId);
    return s != -1 && (s & MF_CHECKED);
  }

  // Waits until the program has dispatched every message posted to it so far (or has entered a
  // modal loop while dispatching one). The driver's own actions settle by themselves.
  bool Settle();
  // For benchmarks: how long the last Press, Type, Click, Drag or Wheel took from sending its
  // input until the program had taken it all in, in milliseconds.
  double LastInputMs() const { return lastInputMs_; }
  // Has the program paint, then and there, what it has left to paint in its main window and the
  // children (everything, when all) and in its other windows on show (a dialog); returns once
  // the painting is done.
  bool PaintNow(bool all = false);

  // Ending: Close posts WM_CLOSE to the main window and waits for the exit; WaitForExit returns
  // the exit code, or nothing (and a failure) when the deadline passed; Kill ends it at once,
  // together with the processes it started.
  std::optional<DWORD> Close(DWORD timeoutMs = WAIT_MS);
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = WAIT_MS);
  std::optional<DWORD> ExitCode() const;  // once it has ended
  void Kill();

  // Polls done() every 10 ms until it holds or the deadline passes, which fails the test with
  // what, and the program's windows, in the message. Stops early when the program has ended.
  bool WaitUntil(const std::function<bool()>& done, const std::string& what, DWORD timeoutMs = WAIT_MS);
  // Waits until the window's text is the expected one.
  bool WaitForText(const Window& window, const std::string& expected, DWORD timeoutMs = WAIT_MS);

 private:
  bool BringToFront();
  void SendInputs(std::vector<INPUT>& inputs);
  ProbeLink* Probe();

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  Window main_;
  std::unique_ptr<ProbeLink> probe_;
  double lastInputMs_ = 0;
};

// The path of Tarvellan.exe for CreateProcess (TARVELLAN_EXE, a Unix path turned into a DOS one).
std::string TarvellanExe();
// A Unix or DOS path as a DOS path for Wine (Z: maps the Unix root).
std::string ToDosPath(const std::string& path);
// Writes the whole screen as a 24-bit BMP (tests call it to see what went wrong).
bool SaveScreenshot(const std::string& path);

// The fixture: a fresh profile per test; every program started through it is ended at the test's
// end (and a screenshot of a failed test is written under e2e-failures\ of the working folder).
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program and waits for its main window (a failure when none comes).
  App& Launch(const LaunchOptions& options = {});
  // Starts another copy without waiting for any window (the single-instance rule's tests).
  App& LaunchAnother(const LaunchOptions& options = {});
  App& app();  // the first program started (one never started when there is none)
  Profile& profile() { return *profile_; }

 private:
  std::unique_ptr<Profile> profile_;
  std::vector<std::unique_ptr<App>> apps_;
};

}  // namespace e2e
