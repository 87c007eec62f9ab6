// The driver's own tests, against a small stand-in program (tests/e2e/fake) that has Tarvellan's
// window class, menu, accelerators and kinds of dialogs: each driver call must see and do what a
// user would, or these fail before any test of the real program is misled.
#include <windows.h>

#include "e2e/driver/Driver.h"
#include "e2e/fake/FakeIds.h"
#include "resources/resource.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"

namespace e2e {
namespace {

std::string FakeExe() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string exe = path;
  return exe.substr(0, exe.find_last_of('\\') + 1) + "fake_tarvellan.exe";
}

class DriverTest : public AppTest {
 protected:
  // Naming the exe keeps TARVELLAN_EXE out of these tests.
  App& LaunchFake(const std::string& arguments = "") { return Launch({FakeExe(), arguments, {}}); }
  // Starts the stand-in and takes its start-up dialog's "Create New Account".
  App& LaunchWithAccount() {
    // A start-up dialog that never comes has already been reported by the wait, so the press is
    // just skipped. Waiting for the title makes sure the account is there before a test goes on.
    App& app = LaunchFake();
    Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
    if (startup) startup.Child(STARTUP_CREATE_NEW).Press();
    app.WaitForText(app.Main(), "Tarvellan - [Fake]");
    return app;
  }
  // Reads the status line once, without waiting. That is enough after a driver action, which
  // returns only when the program has taken it in.
  std::string Status(App& app) { return app.Main().Child(FAKE_STATUS_ID).Text(); }
};

std::vector<std::string> TextsOf(const std::vector<Window>& windows) {
  std::vector<std::string> texts;
  for (const Window& w : windows) texts.push_back(w.Text());
  return texts;
}

TEST_F(DriverTest, StartupDialogMessageBoxTitleAndFiles) {
  App& app = LaunchFake();
  Window main = app.Main();
  ASSERT_TRUE(main);
  EXPECT_EQ(main.ClassName(), "CheckClass");
  EXPECT_EQ(main.Title(), "Tarvellan");

  Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
  ASSERT_TRUE(startup);
  EXPECT_EQ(startup.Title(), "");
  EXPECT_EQ(TextsOf(startup.Buttons()),
            (std::vector<std::string>{"Create &New Account", "&Open Existing Account",
                                      "Open Most &Recently Used Account", "&Quit"}));
  // The start-up dialog is a dialog too, but it must not be taken for a message box, which is
  // known by its text control's id.
  EXPECT_FALSE(app.FindMessageBox());

  startup.Child(STARTUP_OPEN_RECENT).Press();
  Window box = app.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box.Title(), "Most Recently Used Account");
  EXPECT_EQ(box.MessageText(), "You need to create an account to open.");
  EXPECT_EQ(TextsOf(box.Buttons()), std::vector<std::string>{"OK"});
  ASSERT_TRUE(app.Answer(box, IDOK));

  startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
  ASSERT_TRUE(startup);
  startup.Child(STARTUP_CREATE_NEW).Press();
  EXPECT_TRUE(app.WaitForText(main, "Tarvellan - [Fake]"));
  // The length 7 is given because the text holds a zero byte, at which a plain C string would end
  // after FAKE. The options file is absent here and is expected only after the close below.
  EXPECT_EQ(profile().Read(profile().AccountFile()), BytesOf(std::string("FAKE\0\x01\xFF", 7)));
  EXPECT_FALSE(profile().Exists(profile().OptionsFile()));

  EXPECT_EQ(app.Close(), 0u);
  EXPECT_EQ(profile().Read(profile().OptionsFile()), BytesOf("options"));
}

TEST_F(DriverTest, ListDialogItemsSelectionAndStaticTexts) {
  App& app = LaunchFake();
  Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(startup);
  startup.Child(STARTUP_OPEN_EXISTING).Press();
  Window list = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListItems(),
            (std::vector<std::string>{"Household", "Sample Account"}));
  // List positions count from 0, so 1 is "Sample Account".
  EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListSelection(), 1);
  EXPECT_EQ(list.StaticTexts(), std::vector<std::string>{"Account:"});
  EXPECT_EQ(list.Owner(), app.Main());
  ASSERT_TRUE(app.Answer(list, IDCANCEL));
  // The status shows the dialog's result: IDCANCEL is 2. The start-up dialog then has to come
  // back.
  EXPECT_TRUE(app.WaitForText(app.Main().Child(FAKE_STATUS_ID), "list 2"));
  EXPECT_TRUE(app.WaitForDialogWithControl(STARTUP_CREATE_NEW));
}

TEST_F(DriverTest, TypedTextAndKeysReachTheFocusedField) {
  App& app = LaunchWithAccount();
  ASSERT_TRUE(app.WaitUntil([&] { return app.FocusId() == FIRST_FIELD_ID + 1; }, "focus on 1131"));

  app.Type("12/15/09 Caf\xE9 & Co.");
  EXPECT_EQ(app.Focus().Text(), "12/15/09 Caf\xE9 & Co.");
  // The text has 19 characters. Left moves the caret from 19 to 18, and Shift+Home selects from
  // there to the start, so the last character stays outside the selection.
  app.Press("Left Shift+Home");
  EXPECT_EQ(app.Focus().Selection(), std::make_pair(0, 18));
  app.Press("Shift+Tab");
  EXPECT_EQ(app.FocusId(), FIRST_FIELD_ID);
  app.Press("Tab Tab Tab");
  EXPECT_EQ(app.FocusId(), FIRST_FIELD_ID + 3);
  app.Press("Backspace");  // an empty field stays empty
  app.Type("ab");
  // Left puts the caret between a and b, Backspace removes the a, and Home with Delete removes the
  // b. Each key has to arrive, in order, for the field to end empty.
  app.Press("Left Backspace Home Delete");
  EXPECT_EQ(app.Focus().Text(), "");
}

TEST_F(DriverTest, AcceleratorKeysSendTheirCommands) {
  App& app = LaunchWithAccount();
  struct Case {
    const char* keys;
    int command;
  };
  const Case cases[] = {
      {"F1", CMD_HELP},           {"F2", CMD_CALCULATOR},
      {"Alt+D", CMD_INSERT_DATE}, {"Alt+Shift+D", CMD_INSERT_DATE},
      {"Ctrl+F", CMD_FIND},       {"Ctrl+Shift+F", CMD_FIND},
  };
  for (const Case& c : cases) {
    // Neighbouring cases share a command, so without the reset a key that did nothing would pass
    // on the text left by the case before.
    app.Command(0);  // resets the status line
    app.Press(c.keys);
    EXPECT_EQ(Status(app), "command " + std::to_string(c.command)) << c.keys;
  }
}

TEST_F(DriverTest, MenuChecksCommandsAndTheAltKeyPath) {
  App& app = LaunchWithAccount();
  EXPECT_TRUE(app.MenuChecked(CMD_VIEW_CURRENT));
  EXPECT_FALSE(app.MenuChecked(CMD_VIEW_ALL));
  // No menu item has this id. The result -1 has all bits set, so it must be told apart from a
  // state before testing for MF_CHECKED.
  EXPECT_EQ(app.MenuState(4242), -1);

  app.Command(CMD_VIEW_ALL);
  EXPECT_TRUE(app.MenuChecked(CMD_VIEW_ALL));
  EXPECT_FALSE(app.MenuChecked(CMD_VIEW_CURRENT));

  app.Press("Alt+V C");  // the View menu, then "&Current", as a user opens it
  EXPECT_TRUE(app.WaitForText(app.Main().Child(FAKE_STATUS_ID), "command 1012"));
  EXPECT_TRUE(app.MenuChecked(CMD_VIEW_CURRENT));

  app.Command(CMD_DELETE_TRANSACTION);
  Window box = app.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box.MessageText(), "Are you sure?");
  EXPECT_EQ(TextsOf(box.Buttons()), (std::vector<std::string>{"&Yes", "&No"}));
  ASSERT_TRUE(app.Answer(box, IDNO));
  // IDNO is 7, the button the box was answered with.
  EXPECT_TRUE(app.WaitForText(app.Main().Child(FAKE_STATUS_ID), "answer 7"));
}

TEST_F(DriverTest, MouseClickWheelAndScrollBar) {
  App& app = LaunchWithAccount();
  Window field = app.Main().Child(FIRST_FIELD_ID + 10);
  app.Click(field);
  EXPECT_EQ(app.FocusId(), FIRST_FIELD_ID + 10);
  Window corner = app.Main().Child(FIRST_FIELD_ID + 12);
  app.Click(corner, 1, 2);  // a point near the corner: the position must be exact
  EXPECT_EQ(app.FocusId(), FIRST_FIELD_ID + 12);
  // Turns the client point into screen coordinates and compares it with the real cursor, so an
  // error of a single pixel fails the test even when the click still hits the field.
  POINT expected{1, 2}, cursor{};
  ClientToScreen(corner.handle(), &expected);
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, expected.x);
  EXPECT_EQ(cursor.y, expected.y);

  // The focus is on field 1142 from the last click while the wheel is turned over 1140, so the id
  // in the status tells which window got the message. One notch is 120, negative towards the user.
  app.Wheel(field, -1);
  EXPECT_EQ(Status(app), "wheel 1140 -120");  // to the field under the pointer, not the focus
  // Two notches are expected to leave 120 in the status, not 240: the last message seen carries a
  // single notch.
  app.Wheel(field, 2);
  EXPECT_EQ(Status(app), "wheel 1140 120");

  Window bar = app.ScrollBar();
  ASSERT_TRUE(bar);
  // The status shows the scroll code and position: SB_LINEDOWN is 1 and SB_THUMBPOSITION is 4. The
  // bar's own position is checked as well, since the program has to move it.
  app.Scroll(SB_LINEDOWN);
  EXPECT_EQ(Status(app), "vscroll 1 0");
  EXPECT_EQ(GetScrollPos(bar.handle(), SB_CTL), 1);
  app.Scroll(SB_THUMBPOSITION, 7);
  EXPECT_EQ(Status(app), "vscroll 4 7");
  EXPECT_EQ(GetScrollPos(bar.handle(), SB_CTL), 7);
}

TEST_F(DriverTest, WindowGeometry) {
  App& app = LaunchWithAccount();
  RECT outer = app.Main().ScreenRect();
  EXPECT_EQ(outer.right - outer.left, 800);
  EXPECT_EQ(outer.bottom - outer.top, 600);
  RECT cell = app.Main().Child(FieldIdOf(1, CELL_DATE)).RectInParent();
  EXPECT_EQ(cell.left, 24);
  EXPECT_EQ(cell.top, 51);
  EXPECT_EQ(cell.right - cell.left, 67);
  // Only a lower bound, because the caption, menu and borders take their share of the 600 pixels.
  RECT client = app.Main().ClientRect();
  EXPECT_EQ(client.left, 0);
  EXPECT_GT(client.bottom, 500);
}

TEST_F(DriverTest, ExitCodesOfQuitAndOfASecondCopy) {
  App& first = LaunchFake("--exit-code=5");
  // The first copy must be fully up before the second starts, or the second might not find it
  // running.
  ASSERT_TRUE(first.WaitForDialogWithControl(STARTUP_QUIT));
  // LaunchAnother waits for no window, which suits a copy that exits by itself. Only the first
  // copy was given exit code 5, so 17 and 5 cannot be confused.
  App& second = LaunchAnother({FakeExe(), "", {}});
  EXPECT_EQ(second.WaitForExit(), 17u);
  EXPECT_TRUE(first.IsRunning());

  first.Press("Esc");  // the start-up dialog's Quit
  EXPECT_EQ(first.WaitForExit(), 5u);
}

// Looks up to 500 times with 10 ms between, about five seconds, then once more for the result. It
// records no failure itself; the caller asserts on it.
bool PollUntilCalculator() {
  for (int i = 0; i < 500 && !FindCalculator(); ++i) Sleep(10);
  return bool(FindCalculator());
}

// A process that can no longer be opened counts as ended. Otherwise the zero timeout asks without
// waiting, since a process handle is signalled once its process has ended.
bool HasEnded(DWORD pid) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  bool ended = process == nullptr || WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  if (process) CloseHandle(process);
  return ended;
}

TEST_F(DriverTest, EndedAppsAndProfilesLeaveNothingBehind) {
  DWORD pid = 0, child = 0;
  {
    // Declared in its own block rather than started through Launch, so its destructor runs in the
    // middle of the test and the results can be checked afterwards.
    App app;
    ASSERT_TRUE(app.Start({FakeExe(), "", {CalculatorOnPath(profile())}}));
    ASSERT_TRUE(app.Main());
    pid = app.ProcessId();
    app.Command(CMD_PRINT);  // the stand-in starts "calc", found on the PATH given to it
    std::string status = app.Main().Child(FAKE_STATUS_ID).Text();
    // rfind from position 0 tests for the prefix only. The prefix "child " is six characters long,
    // so substr(6) leaves the process id.
    ASSERT_EQ(status.rfind("child ", 0), 0u) << status;
    child = static_cast<DWORD>(std::stoul(status.substr(6)));
    // The calculator's window must have been seen once, or finding none after the block would
    // prove nothing.
    ASSERT_TRUE(PollUntilCalculator());
  }
  EXPECT_TRUE(HasEnded(pid));
  EXPECT_TRUE(HasEnded(child)) << "the program's child process outlived it";
  EXPECT_FALSE(FindCalculator());

  // Reads the raw registry value: RRF_NOEXPAND leaves names such as %USERPROFILE% as they are
  // stored. A failed read gives an empty string.
  auto personal = [] {
    char value[MAX_PATH] = "";
    DWORD size = sizeof value;
    RegGetValueA(HKEY_CURRENT_USER,
                 "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Personal",
                 RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value, &size);
    return std::string(value);
  };
  std::string outer = personal();  // this test's own profile
  std::string folder;
  {
    // A second profile inside the fixture's own: it must take over the Personal value while it
    // lives and give back the outer profile's value, not the user's original one.
    Profile inner;
    ASSERT_TRUE(inner.IsReady());
    EXPECT_EQ(personal(), inner.Documents());
    // Puts a file in the data folder, so that removing the profile has to clear a folder with
    // content.
    ASSERT_TRUE(inner.Write(inner.AccountFile(), BytesOf("x")));
    folder = inner.DataFolder();
  }
  EXPECT_EQ(personal(), outer);
  EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DriverTest, ScreenshotIsABitmapOfTheScreen) {
  LaunchFake();
  std::string path = profile().Documents() + "\\shot.bmp";
  ASSERT_TRUE(SaveScreenshot(path));
  std::optional<Bytes> bytes = profile().Read(path);
  ASSERT_TRUE(bytes);
  // A BMP starts with a 14-byte file header and a 40-byte info header, 54 bytes together, so a
  // larger file also holds pixels. The width is the second field of the info header, at 14 + 4 =
  // 18.
  ASSERT_GT(bytes->size(), 54u);
  EXPECT_EQ((*bytes)[0], 'B');
  EXPECT_EQ(*reinterpret_cast<const LONG*>(bytes->data() + 18), GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
}  // namespace e2e
