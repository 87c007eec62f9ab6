// The main window through the real program: its title and controls at their cells, the fixed
// size, the recorded position, the centred layout when maximised, the options kept from one run
// to the next, and a second copy that brings the first back and ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "register/RegisterLayout.h"

using namespace e2e;

namespace {

// Cells of row 0's seven columns, the two boxes and the scroll bar: x, y, width, height.
struct Cell {
  int x, y, width, height;
};
constexpr Cell COLUMN_CELLS[7] = {{3, 27, 22, 22},   {24, 27, 67, 22},  {90, 27, 39, 22}, {128, 27, 385, 22},
                                  {512, 27, 81, 22}, {592, 27, 81, 22}, {672, 27, 91, 22}};
constexpr Cell OPENING_BOX = {125, 507, 92, 20};
constexpr Cell ENDING_BOX = {550, 507, 92, 20};
constexpr Cell SCROLL_BAR = {764, 27, 23, 457};

Cell CellOf(int id) {
  if (id == OPENING_BALANCE_BOX_ID) return OPENING_BOX;
  if (id == ENDING_BALANCE_BOX_ID) return ENDING_BOX;
  Cell cell = COLUMN_CELLS[(id - FIRST_FIELD_ID) % 7];
  cell.y += 24 * ((id - FIRST_FIELD_ID) / 7);
  return cell;
}

::testing::AssertionResult IsAt(const Window& control, Cell cell, int xOffset) {
  const RECT r = control.RectInParent();
  if (r.left == cell.x + xOffset && r.top == cell.y && r.right - r.left == cell.width &&
      r.bottom - r.top == cell.height) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "control " << control.Id() << " at " << r.left << "," << r.top << " " << r.right - r.left << "x"
         << r.bottom - r.top << ", expected " << cell.x + xOffset << "," << cell.y << " " << cell.width << "x"
         << cell.height;
}

int ContentWidth() { return 800 - 2 * GetSystemMetrics(SM_CXFRAME); }
int CentringOffset() { return (GetSystemMetrics(SM_CXSCREEN) - ContentWidth()) / 2; }

int32_t Int32At(const Bytes& bytes, std::size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Every folder and file under folder, each file with its size and last write time, one a line.
std::string FilesUnder(const std::string& folder) {
  std::string listing;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return listing;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      listing += path + "\\\n" + FilesUnder(path);
      continue;
    }
    const ULARGE_INTEGER written = {
        {found.ftLastWriteTime.dwLowDateTime, found.ftLastWriteTime.dwHighDateTime}};
    listing +=
        path + " " + std::to_string(found.nFileSizeLow) + " " + std::to_string(written.QuadPart) + "\n";
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return listing;
}

// Ends the program as a user would: Quit in the start-up dialog when it is showing, else the
// close box.
std::optional<DWORD> Quit(App& app) {
  Window startup =
      app.FindDialog([](const Window& dialog) { return bool(dialog.Child(STARTUP_OPEN_RECENT)); });
  if (!startup) return app.Close();
  startup.Child(STARTUP_QUIT).Press();
  return app.WaitForExit();
}

// The register's controls are made behind the start-up dialog once it has painted, all in one
// go: once the scroll bar, made last, is there, the next message the program takes in comes
// after the whole register.
bool WaitForRegisterControls(App& app) {
  return app.WaitUntil([&] { return bool(app.ScrollBar()); }, "the register's scroll bar") && app.Settle();
}

// The start-up dialog keeps the main window disabled, which ignores system commands: the test
// maximises and restores it as the taskbar would.
bool WaitForZoomed(App& app, const Window& main, bool zoomed) {
  return app.WaitUntil([&] { return (IsZoomed(main.handle()) != FALSE) == zoomed; },
                       zoomed ? "the window maximised" : "the window restored");
}

// A picture of part of the screen or of a drawing, as 32-bit pixels, top row first; the same
// conversion for both, so a screen of fewer colours compares alike.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    screen_ = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen_);
    bitmap_ = CreateCompatibleBitmap(screen_, width, height);
    previous_ = SelectObject(dc_, bitmap_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    ReleaseDC(nullptr, screen_);
  }
  HDC dc() const { return dc_; }
  void CopyScreen(POINT from) { BitBlt(dc_, 0, 0, width_, height_, screen_, from.x, from.y, SRCCOPY); }

  std::vector<uint32_t> Pixels() {
    SelectObject(dc_, previous_);  // a bitmap is read while no device context holds it
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = -height_;
    info.biPlanes = 1;
    info.biBitCount = 32;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    GetDIBits(dc_, bitmap_, 0, height_, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    SelectObject(dc_, bitmap_);
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }

 private:
  int width_, height_;
  HDC screen_, dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

// The column headings and the two balance labels: text, area (client pixels) and alignment.
struct Heading {
  const char* text;
  RECT area;
  UINT align;
};
constexpr Heading HEADINGS[] = {
    {" R", {0, 3, 21, 27}, DT_CENTER},
    {"Date", {21, 3, 87, 27}, DT_CENTER},
    {"Num", {87, 3, 125, 27}, DT_CENTER},
    {"Transaction Description", {125, 3, 509, 27}, DT_CENTER},
    {"Payment", {509, 3, 589, 27}, DT_CENTER},
    {"Deposit", {589, 3, 669, 27}, DT_CENTER},
    {"Balance", {669, 3, 759, 27}, DT_CENTER},
    {"Opening Balance ", {17, 505, 122, 529}, DT_RIGHT},
    {"Ending Balance  ", {400, 505, 547, 529}, DT_RIGHT},
};

using MainWindowTest = AppTest;

// The headings drawn here as the window should show them: Arial of 13 pixels on the window's
// light gray, in a picture of the client area's size.
void DrawHeadings(Picture& picture, const RECT& client) {
  HBRUSH gray = CreateSolidBrush(RGB(192, 192, 192));
  FillRect(picture.dc(), &client, gray);
  DeleteObject(gray);
  HFONT arial = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ previousFont = SelectObject(picture.dc(), arial);
  SetBkColor(picture.dc(), RGB(192, 192, 192));
  for (const Heading& heading : HEADINGS) {
    RECT area = heading.area;
    DrawTextA(picture.dc(), heading.text, -1, &area, DT_SINGLELINE | DT_VCENTER | heading.align);
  }
  SelectObject(picture.dc(), previousFont);
  DeleteObject(arial);
}

// How the pixels inside one heading's area differ; the frame's lines on its edges (x 0 to 2,
// y 26) are left out.
struct HeadingDifference {
  int ink = 0;  // pixels of the expected text
  int differences = 0;
  POINT first = {-1, -1};
};

HeadingDifference Compare(const Heading& heading, const std::vector<uint32_t>& seen,
                          const std::vector<uint32_t>& expected, int width) {
  HeadingDifference result;
  const uint32_t background = expected[0];
  for (int y = heading.area.top; y < heading.area.bottom - 1; ++y) {
    for (int x = heading.area.left < 3 ? 3 : heading.area.left; x < heading.area.right; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (expected[at] != background) ++result.ink;
      if (seen[at] == expected[at]) continue;
      if (result.differences++ == 0) result.first = {x, y};
    }
  }
  return result;
}

// The headings are compared pixel for pixel with the same texts drawn here: a lost space, another
// font or a shifted area shows. The screen shows a window's drawing a moment after it was made,
// so the comparison is repeated until it holds or the deadline passes.
TEST_F(MainWindowTest, DrawsTheColumnHeadingsAndBalanceLabelsInArial) {
  App& app = Launch();
  Window main = app.Main();
  ASSERT_TRUE(app.WaitForDialogWithControl(STARTUP_OPEN_RECENT));  // the first paint is done
  const RECT client = main.ClientRect();
  POINT origin = {0, 0};
  ClientToScreen(main.handle(), &origin);
  Picture drawn(client.right, client.bottom);
  DrawHeadings(drawn, client);
  const std::vector<uint32_t> expected = drawn.Pixels();

  Picture shown(client.right, client.bottom);
  std::vector<uint32_t> seen;
  auto allMatch = [&] {
    shown.CopyScreen(origin);
    seen = shown.Pixels();
    for (const Heading& heading : HEADINGS) {
      if (Compare(heading, seen, expected, client.right).differences != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(app.WaitUntil(allMatch, "the headings on the screen"));
  for (const Heading& heading : HEADINGS) {
    const HeadingDifference result = Compare(heading, seen, expected, client.right);
    EXPECT_GT(result.ink, 0) << heading.text;
    EXPECT_EQ(result.differences, 0) << "\"" << heading.text << "\" first differs at " << result.first.x
                                     << "," << result.first.y;
  }
  EXPECT_EQ(Quit(app), 0u);
}

TEST_F(MainWindowTest, StartsTitledWithEveryControlAtItsCell) {
  App& app = Launch();
  Window main = app.Main();
  ASSERT_TRUE(main);
  EXPECT_EQ(main.Title(), "Tarvellan");
  ASSERT_TRUE(WaitForRegisterControls(app));

  // In Z order, which is the Tab order too: the edit controls by id, then the scroll bar.
  int edits = 0;
  int scrollBars = 0;
  for (const Window& child : main.Children()) {
    if (child.ClassName() == "Edit") {
      const int id = child.Id();
      EXPECT_EQ(id, FIRST_FIELD_ID + edits);
      EXPECT_EQ(scrollBars, 0) << "edit control " << id << " after the scroll bar";
      ++edits;
      EXPECT_TRUE(IsAt(child, CellOf(id), 0));
    } else if (child.ClassName() == "ScrollBar") {
      ++scrollBars;
      EXPECT_TRUE(child.Style() & SBS_VERT);
      EXPECT_TRUE(IsAt(child, SCROLL_BAR, 0));
    }
  }
  EXPECT_EQ(edits, 135);
  EXPECT_EQ(scrollBars, 1);
  // The R fields take one upper-case character; the balance column and boxes keep no selection.
  EXPECT_TRUE(main.Child(FIRST_FIELD_ID).Style() & ES_UPPERCASE);
  EXPECT_EQ(SendMessageA(main.Child(FIRST_FIELD_ID).handle(), EM_GETLIMITTEXT, 0, 0), 1);
  EXPECT_TRUE(main.Child(FIRST_FIELD_ID + 3).Style() & ES_NOHIDESEL);
  EXPECT_FALSE(main.Child(FIRST_FIELD_ID + 6).Style() & ES_NOHIDESEL);
  EXPECT_EQ(Quit(app), 0u);
}

TEST_F(MainWindowTest, ADraggedBorderGivesBackTheSameSize) {
  App& app = Launch();
  Window main = app.Main();
  const RECT before = main.ScreenRect();
  RECT proposed = before;
  proposed.right += 120;
  proposed.bottom += 80;
  SendMessageA(main.handle(), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_TRUE(EqualRect(&proposed, &before))
      << proposed.right - proposed.left << "x" << proposed.bottom - proposed.top;

  MINMAXINFO limits = {};
  SendMessageA(main.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 790 + 2 * GetSystemMetrics(SM_CYFRAME));
  EXPECT_EQ(limits.ptMinTrackSize.y, GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                                         2 * GetSystemMetrics(SM_CYFRAME) + 546);
  const RECT after = main.ScreenRect();
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_EQ(Quit(app), 0u);
}

TEST_F(MainWindowTest, AMovedWindowIsRecordedAndTheNextStartKeepsItsSize) {
  App& app = Launch();
  Window main = app.Main();
  RECT moved = {30, 40, 30 + 820, 40 + 610};
  SendMessageA(main.handle(), WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&moved));
  ASSERT_EQ(Quit(app), 0u);

  const std::optional<Bytes> options = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(options);
  ASSERT_EQ(options->size(), 813u);
  EXPECT_EQ(Int32At(*options, 16), 30);  // windowLeft
  EXPECT_EQ(Int32At(*options, 20), 40);  // windowTop
  EXPECT_EQ(Int32At(*options, 24), 820);  // windowWidth
  EXPECT_EQ(Int32At(*options, 28), 610);  // windowHeight

  App& again = Launch();
  const RECT rect = again.Main().ScreenRect();
  EXPECT_EQ(rect.right - rect.left, 820);
  EXPECT_EQ(rect.bottom - rect.top, 610);
  EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 610) / 2);  // centred, not where it was
  EXPECT_EQ(Quit(again), 0u);
}

TEST_F(MainWindowTest, AStoredHeightTallerThanTheScreenKeepsTheCaptionOnTheScreen) {
  ASSERT_EQ(Quit(Launch()), 0u);
  std::optional<Bytes> options = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(options);
  ASSERT_EQ(options->size(), 813u);
  const int32_t tall = GetSystemMetrics(SM_CYSCREEN) + 400;
  std::memcpy(options->data() + 28, &tall, sizeof tall);  // windowHeight
  ASSERT_TRUE(profile().Write(profile().OptionsFile(), *options));

  App& app = Launch();
  EXPECT_EQ(app.Main().ScreenRect().top, 0);
  EXPECT_EQ(Quit(app), 0u);
}

// Stored sizes that would hide the program: below the minimum either way (a negative height puts
// the window below the screen, or the start-up dialog under the screen's bottom edge), and sizes
// far beyond the screen. The start-up dialog comes up on the screen every time; an unusable size
// gives way to the default, centred, and is what the next start finds; the other options stay.
struct StoredSize {
  const char* what;
  int32_t width, height;
  bool replaced;
};
constexpr StoredSize STORED_SIZES[] = {
    {"height -2000", 800, -2000, true}, {"height -600", 800, -600, true}, {"width 400", 400, 600, true},
    {"height 300", 800, 300, true},     {"huge", 100000, 100000, false},
};

TEST_F(MainWindowTest, AStoredSizeNeverHidesTheWindowOrTheStartupDialog) {
  ASSERT_EQ(Quit(Launch()), 0u);
  const std::optional<Bytes> first = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 813u);
  const int32_t dayFirst = 1;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (const StoredSize& size : STORED_SIZES) {
    SCOPED_TRACE(size.what);
    Bytes options = *first;
    std::memcpy(options.data() + 4, &dayFirst, sizeof dayFirst);  // dateFormat DD/MM/YY
    std::memcpy(options.data() + 24, &size.width, sizeof size.width);  // windowWidth
    std::memcpy(options.data() + 28, &size.height, sizeof size.height);  // windowHeight
    ASSERT_TRUE(profile().Write(profile().OptionsFile(), options));

    App& app = Launch();
    const RECT main = app.Main().ScreenRect();
    EXPECT_TRUE(main.left < screenWidth && main.top < screenHeight && main.right > 0 && main.bottom > 0);
    if (size.replaced) {
      EXPECT_EQ(main.right - main.left, 800);
      EXPECT_EQ(main.bottom - main.top, 600);
      EXPECT_EQ(main.top, (screenHeight - 600) / 2);
    }
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_RECENT);
    ASSERT_TRUE(startup);
    const RECT dialog = startup.ScreenRect();
    EXPECT_TRUE(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= screenWidth &&
                dialog.bottom <= screenHeight)
        << "start-up dialog at " << dialog.left << "," << dialog.top << " to " << dialog.right << ","
        << dialog.bottom;
    ASSERT_EQ(Quit(app), 0u);

    const std::optional<Bytes> stored = profile().Read(profile().OptionsFile());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 813u);
    EXPECT_EQ(Int32At(*stored, 4), dayFirst);
    if (size.replaced) {
      EXPECT_EQ(Int32At(*stored, 24), 800);
      EXPECT_EQ(Int32At(*stored, 28), 600);
    }
  }
}

TEST_F(MainWindowTest, MaximisingCentresTheLayoutAndTheNextStartIsMaximised) {
  App& app = Launch();
  Window main = app.Main();
  ASSERT_TRUE(WaitForRegisterControls(app));
  Window firstR = main.Child(FIRST_FIELD_ID);
  Window lastBox = main.Child(ENDING_BALANCE_BOX_ID);

  ShowWindow(main.handle(), SW_MAXIMIZE);
  ASSERT_TRUE(WaitForZoomed(app, main, true));
  app.Settle();
  EXPECT_TRUE(IsAt(firstR, CellOf(FIRST_FIELD_ID), CentringOffset()));
  EXPECT_TRUE(IsAt(lastBox, ENDING_BOX, CentringOffset()));
  EXPECT_TRUE(IsAt(app.ScrollBar(), SCROLL_BAR, CentringOffset()));

  ShowWindow(main.handle(), SW_RESTORE);
  ASSERT_TRUE(WaitForZoomed(app, main, false));
  app.Settle();
  EXPECT_TRUE(IsAt(firstR, CellOf(FIRST_FIELD_ID), 0));

  ShowWindow(main.handle(), SW_MAXIMIZE);
  ASSERT_TRUE(WaitForZoomed(app, main, true));
  ASSERT_EQ(Quit(app), 0u);
  const std::optional<Bytes> options = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(options);
  EXPECT_EQ(Int32At(*options, 12), 3);  // startShowState: maximised

  App& again = Launch();
  Window next = again.Main();
  EXPECT_TRUE(WaitForZoomed(again, next, true));
  ASSERT_TRUE(WaitForRegisterControls(again));
  EXPECT_TRUE(IsAt(next.Child(FIRST_FIELD_ID), CellOf(FIRST_FIELD_ID), CentringOffset()));
  EXPECT_EQ(Quit(again), 0u);
}

// Every way out ends the program with 0 and saves the options on the way (the moved position
// reaches the file only then).
enum class WayOut { ExitCommand, CloseMessage, StartupQuit };

class Ending : public AppTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(Ending, EndsWithZeroAndSavesTheOptions) {
  App& app = Launch();
  Window main = app.Main();
  ASSERT_TRUE(app.WaitForDialogWithControl(STARTUP_OPEN_RECENT));
  RECT moved = {11, 22, 11 + 800, 22 + 600};
  SendMessageA(main.handle(), WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&moved));

  switch (GetParam()) {
    case WayOut::ExitCommand: app.Command(CMD_EXIT); break;
    case WayOut::CloseMessage: PostMessageA(main.handle(), WM_CLOSE, 0, 0); break;
    case WayOut::StartupQuit:
      app.FindDialog([](const Window& d) { return bool(d.Child(STARTUP_QUIT)); }).Child(STARTUP_QUIT).Press();
      break;
  }
  EXPECT_EQ(app.WaitForExit(), 0u);
  const std::optional<Bytes> options = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(options);
  ASSERT_EQ(options->size(), 813u);
  EXPECT_EQ(Int32At(*options, 16), 11);
  EXPECT_EQ(Int32At(*options, 20), 22);
}

std::string WayOutName(const ::testing::TestParamInfo<WayOut>& info) {
  switch (info.param) {
    case WayOut::ExitCommand: return "ExitCommand";
    case WayOut::CloseMessage: return "CloseMessage";
    case WayOut::StartupQuit: return "StartupQuit";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Ending,
                         ::testing::Values(WayOut::ExitCommand, WayOut::CloseMessage, WayOut::StartupQuit),
                         WayOutName);

// The second copy is refused by the mutex and ends at once with 0, having touched no file.
struct SecondCopyCase {
  const char* name;
  bool minimise;
  bool disable;  // what a modal dialog of the first copy does to its main window (the start-up
      // dialog is up in both cases)
};

class SecondCopy : public AppTest, public ::testing::WithParamInterface<SecondCopyCase> {};

TEST_P(SecondCopy, BringsTheFirstBackAndEndsWithoutWritingAFile) {
  App& first = Launch();
  Window main = first.Main();
  if (GetParam().minimise) {
    ShowWindow(main.handle(), SW_MINIMIZE);
    ASSERT_TRUE(first.WaitUntil([&] { return IsIconic(main.handle()) != FALSE; }, "the window minimised"));
  }
  if (GetParam().disable) EnableWindow(main.handle(), FALSE);
  const std::optional<Bytes> optionsBefore = profile().Read(profile().OptionsFile());
  ASSERT_TRUE(optionsBefore);
  const std::string filesBefore = FilesUnder(profile().Root());

  App& second = LaunchAnother();
  EXPECT_EQ(second.WaitForExit(), 0u);
  first.Settle();
  EXPECT_FALSE(IsIconic(main.handle()));
  HWND front = GetForegroundWindow();
  if (GetParam().disable) {
    // The start-up dialog is up: it comes to the front, and the window it disabled stays so.
    EXPECT_FALSE(main.IsEnabled());
    EXPECT_EQ(GetWindow(front, GW_OWNER), main.handle()) << front;
  } else {
    EXPECT_TRUE(main.IsEnabled());
    // In front: the main window, or the dialog it owns, which the system activates in its place.
    EXPECT_TRUE(front == main.handle() || GetWindow(front, GW_OWNER) == main.handle()) << front;
  }

  // Nothing in the profile was touched: no folder made, no file written or replaced.
  EXPECT_EQ(profile().Read(profile().OptionsFile()), optionsBefore);
  EXPECT_EQ(FilesUnder(profile().Root()), filesBefore);
  EXPECT_EQ(Quit(first), 0u);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, SecondCopy,
                         ::testing::Values(SecondCopyCase{"Minimised", true, false},
                                           SecondCopyCase{"BehindAModalDialog", false, true}),
                         [](const ::testing::TestParamInfo<SecondCopyCase>& info) {
                           return info.param.name;
                         });

}  // namespace
