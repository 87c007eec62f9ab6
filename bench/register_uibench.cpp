// The user-level benchmark: the real Tarvellan.exe under Wine, driven from outside as a user would
// drive it, over accounts of 1,000, 10,000 and 100,000 records. Each action is timed from the
// driver's side until the program has handled it (its input taken in, the next input fetched)
// and until it has also painted what the action changed; beside it stand the raw costs measured
// in the same run (the file read and save of the same bytes, a trivial program's start, a paint
// with nothing changed, and the floor: as many edit controls set and painted by a plain window).
// It prints figures only and is no test.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "BenchDates.h"
#include "RawSafeWrite.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"
#include "values/DateEntry.h"

using namespace e2e;
using raw_costs::RawSafeWriteInMs;

namespace {

constexpr int RUNS = 3;
constexpr int SIZES[] = {1000, 10000, 100000};
constexpr int FIRST_FIELD_ID = 1130;
constexpr int CONTROL_COUNT = 135;
constexpr int DESC_COL = 3;
constexpr int PAYMENT_COL = 4;
constexpr char ACCOUNT_NAME[] = "Bench";
constexpr char LAST_DESCRIPTION[] = "Final transfer";
constexpr double FRAME_MS = 1000.0 / 60;
constexpr char COMMIT_ACTION[] = "commit a typed payment with Down (saves)";
// Beside the commit, the raw safe write of the bytes it wrote, in one WriteFile and in WriteFiles
// of 64 KB, the block a save of the program writes; a single write of many megabytes takes from
// one to five times as long from one call to the next on this kind of machine.
constexpr char RAW_SAVE_ROW[] = "raw safe write of the same bytes beside the commit: one WriteFile";
constexpr char RAW_BLOCK_SAVE_ROW[] = "raw safe write of the same bytes beside the commit: 64 KB WriteFiles";
constexpr std::size_t RAW_BLOCK_BYTES = 65536;
constexpr int RAW_SAVES_BESIDE = 3;

// --- Timing ------------------------------------------------------------------------------------

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Polls every millisecond until done() holds; the time it took, or -1 after the deadline.
double TimeUntil(const std::function<bool()>& done, double startMs, DWORD timeoutMs = 30000) {
  for (;;) {
    if (done()) return NowMs() - startMs;
    if (NowMs() - startMs > timeoutMs) return -1;
    Sleep(1);
  }
}

// --- The accounts ------------------------------------------------------------------------------

// Record k of count: dates over thirty years from 1 January 1996, a check number on every third,
// payments and every fifth a deposit, the older half reconciled, the last one unique for Find.
TransactionRecord BenchRecord(int k, int count) {
  TransactionRecord record;
  std::memset(&record, 0, sizeof record);
  if (k < count / 2) record.mark[0] = 'R';
  StoreBenchDay(static_cast<int>(static_cast<long long>(k) * (30 * 365) / count), record);
  if (k % 3 == 1) {
    FormatText(record.numText, "%d", 1000 + k % 9000);
    record.numValue = static_cast<uint16_t>(1000 + k % 9000);
  }
  if (k == 0) {
    CopyText(record.description, "OPENING BALANCE");
    record.deposit = 1000;
  } else if (k == count - 1) {
    CopyText(record.description, LAST_DESCRIPTION);
    record.deposit = 10;
  } else if (k % 5 == 0) {
    FormatText(record.description, "Salary %d", k);
    record.deposit = 193.5;
  } else {
    FormatText(record.description, "Payee %d groceries and sundries", k);
    record.payment = (k % 97) + 0.25;
  }
  return record;
}

Bytes AccountBytes(int count) {
  ACCOUNTDATA header;
  std::memset(&header, 0, sizeof header);
  header.fileMark = ACCOUNT_FILE_MARK;
  CopyText(header.accountName, ACCOUNT_NAME);
  Bytes bytes(sizeof header + static_cast<size_t>(count) * sizeof(TransactionRecord));
  std::memcpy(bytes.data(), &header, sizeof header);
  for (int k = 0; k < count; ++k) {
    const TransactionRecord record = BenchRecord(k, count);
    std::memcpy(bytes.data() + sizeof header + static_cast<size_t>(k) * sizeof record, &record,
                sizeof record);
  }
  return bytes;
}

// --- Raw costs ---------------------------------------------------------------------------------

double ReadWholeFileMs(const std::string& path) {
  const double start = NowMs();
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  std::vector<char> buffer(GetFileSize(file, nullptr));
  DWORD read = 0;
  ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
  CloseHandle(file);
  return NowMs() - start;
}

std::string BesideDriver(const char* name) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}

// The trivial program's start until its window is shown.
double TrivialStartMs() {
  const std::string exe = BesideDriver("trivial_window.exe");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string commandLine = "\"" + exe + "\"";
  const double start = NowMs();
  if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info))
    return -1;
  HWND window = nullptr;
  const double spent = TimeUntil(
      [&] {
        window = FindWindowA("TarvellanBenchTrivial", nullptr);
        return window != nullptr && IsWindowVisible(window);
      },
      start);
  if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(info.hProcess, 5000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return spent;
}

// The floor: a plain window with the register's 135 edit controls in their cells and font; the
// time to give n of them a new text and paint them, for the counts in FLOOR_COUNTS.
constexpr int FLOOR_COUNTS[] = {0, 1, 2, 4, 8, 16, 32, 64, 100, 135};

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

std::map<int, double> MeasureFloor() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  windowClass.lpszClassName = "TarvellanBenchFloor";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "TarvellanBenchFloor", "Floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                820, 620, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HFONT font = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HWND controls[CONTROL_COUNT];
  for (int index = 0; index < CONTROL_COUNT; ++index) {
    const CellRect cell = ControlCell(index, 0);
    controls[index] =
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell.x, cell.y,
                        cell.width, cell.height, window, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(controls[index], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  std::map<int, double> floor;
  int round = 0;
  for (int count : FLOOR_COUNTS) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run, ++round) {
      char text[32];
      FormatText(text, round % 2 ? "Payee %d groceries" : "%d,234.50", round);
      const double start = NowMs();
      for (int index = 0; index < count; ++index) SetWindowTextA(controls[index], text);
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      times.push_back(NowMs() - start);
    }
    floor[count] = Median(times);
  }
  DestroyWindow(window);
  DeleteObject(font);
  return floor;
}

// Where the floor's time goes under Wine, for all 135 controls: each part alone, timed like the
// floor. Setting texts with the window's drawing off (WM_SETREDRAW) is the edit control's own
// work on a new text (storing it, measuring it, notifying the parent); painting what is already
// set is the repaint; static controls and ExtTextOut of the same texts show what a lighter
// control and GDI alone would cost; the system font against the register's shows the font's part.
struct FloorPart {
  const char* name;
  double ms;
};

std::vector<FloorPart> MeasureFloorParts() {
  HWND window = CreateWindowExA(0, "TarvellanBenchFloor", "Floor parts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                0, 820, 620, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HFONT font = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  auto makeControls = [&](const char* className, DWORD style, HFONT withFont, std::vector<HWND>& into) {
    into.clear();
    for (int index = 0; index < CONTROL_COUNT; ++index) {
      const CellRect cell = ControlCell(index, 0);
      HWND control =
          CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, cell.x, cell.y, cell.width,
                          cell.height, window, nullptr, GetModuleHandleA(nullptr), nullptr);
      if (withFont != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(withFont), FALSE);
      into.push_back(control);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  };
  auto destroy = [](std::vector<HWND>& controls) {
    for (HWND control : controls) DestroyWindow(control);
    controls.clear();
  };
  int round = 0;
  auto nextText = [&](char(&text)[32]) {
    ++round;
    FormatText(text, round % 2 ? "Payee %d groceries" : "%d,234.50", round);
  };
  // Five runs of one part, the median.
  auto timed = [&](const std::function<void()>& part) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
      const double start = NowMs();
      part();
      times.push_back(NowMs() - start);
    }
    return Median(times);
  };
  std::vector<FloorPart> parts;
  std::vector<HWND> controls;
  const DWORD editStyle = WS_BORDER | ES_AUTOHSCROLL;
  // A new text in every control, then the paint of all of them.
  auto setAndPaint = [&] {
    char text[32];
    nextText(text);
    for (HWND control : controls) SetWindowTextA(control, text);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  };

  makeControls("EDIT", editStyle, font, controls);
  parts.push_back({"set and paint (the floor)", timed(setAndPaint)});
  parts.push_back({"set only, each control's drawing off", timed([&] {
                     char text[32];
                     nextText(text);
                     for (HWND control : controls) {
                       SendMessageA(control, WM_SETREDRAW, FALSE, 0);
                       SetWindowTextA(control, text);
                       SendMessageA(control, WM_SETREDRAW, TRUE, 0);
                     }
                     ValidateRect(window, nullptr);
                     for (HWND control : controls) ValidateRect(control, nullptr);
                   })});
  parts.push_back({"set only, WM_SETTEXT with no repaint asked", timed([&] {
                     char text[32];
                     nextText(text);
                     for (HWND control : controls)
                       SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
                     for (HWND control : controls) ValidateRect(control, nullptr);
                   })});
  parts.push_back({"paint only, texts unchanged", timed([&] {
                     RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                   })});
  parts.push_back({"paint only, no erase of the background", timed([&] {
                     for (HWND control : controls) InvalidateRect(control, nullptr, FALSE);
                     RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                   })});
  destroy(controls);

  makeControls("EDIT", editStyle, nullptr, controls);
  parts.push_back({"set and paint, the system font", timed(setAndPaint)});
  destroy(controls);

  makeControls("STATIC", WS_BORDER | SS_LEFT | SS_NOPREFIX, font, controls);
  parts.push_back({"set and paint, static controls", timed(setAndPaint)});
  destroy(controls);

  parts.push_back({"GDI alone: 135 ExtTextOut of the texts", timed([&] {
                     char text[32];
                     nextText(text);
                     HDC dc = GetDC(window);
                     HGDIOBJ old = SelectObject(dc, font);
                     for (int index = 0; index < CONTROL_COUNT; ++index) {
                       const CellRect cell = ControlCell(index, 0);
                       RECT box = {cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
                       ExtTextOutA(dc, cell.x + 2, cell.y + 2, ETO_OPAQUE | ETO_CLIPPED, &box, text,
                                   static_cast<UINT>(std::strlen(text)), nullptr);
                     }
                     SelectObject(dc, old);
                     ReleaseDC(window, dc);
                     GdiFlush();
                   })});
  parts.push_back({"GDI alone: 135 GetTextExtentPoint32 of the texts", timed([&] {
                     char text[32];
                     nextText(text);
                     HDC dc = GetDC(window);
                     HGDIOBJ old = SelectObject(dc, font);
                     SIZE size;
                     for (int index = 0; index < CONTROL_COUNT; ++index)
                       GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
                     SelectObject(dc, old);
                     ReleaseDC(window, dc);
                   })});
  // A request to the Wine server and its answer: GetUpdateRect asks the server for the window's
  // update region every time. A set or a paint of a control costs a few of these.
  parts.push_back(
      {"one Wine server request (GetUpdateRect), per call", timed([&] {
                                                              RECT box;
                                                              for (int call = 0; call < 100; ++call)
                                                                GetUpdateRect(window, &box, FALSE);
                                                            }) / 100});
  DestroyWindow(window);
  DeleteObject(font);
  return parts;
}

// The floor for n controls, between the counts measured.
double FloorFor(const std::map<int, double>& floor, int n) {
  auto above = floor.lower_bound(n);
  if (above == floor.end()) return floor.rbegin()->second;
  if (above->first == n || above == floor.begin()) return above->second;
  auto below = std::prev(above);
  const double share = static_cast<double>(n - below->first) / (above->first - below->first);
  return below->second + share * (above->second - below->second);
}

// --- The program -------------------------------------------------------------------------------

struct Figure {
  std::vector<double> handled, painted;
  std::vector<int> changed;  // edit controls whose text the action changed
};

// One size's figures: by action, in the order first measured.
struct SizeFigures {
  std::vector<std::string> order;
  std::map<std::string, Figure> byAction;
  std::map<int, double> floor;
  std::vector<FloorPart> floorParts;
  double readMs = 0, saveMs = 0, trivialMs = 0, fileMb = 0;
  std::vector<double> paintAllMs;
  double peakPrivateMb = 0, barePrivateMb = 0;

  Figure& operator[](const std::string& action) {
    if (!byAction.count(action)) order.push_back(action);
    return byAction[action];
  }
};

std::vector<std::string> ControlTexts(App& app) {
  std::vector<std::string> texts;
  Window main = app.FindMain();
  for (int index = 0; index < CONTROL_COUNT; ++index)
    texts.push_back(main.Child(FIRST_FIELD_ID + index).Text());
  return texts;
}

int Changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  int changed = 0;
  for (size_t index = 0; index < before.size() && index < after.size(); ++index)
    changed += before[index] != after[index];
  return changed;
}

double PeakPrivateMb(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process == nullptr) return -1;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  const BOOL ok = GetProcessMemoryInfo(process, &counters, sizeof counters);
  CloseHandle(process);
  return ok ? static_cast<double>(counters.PeakPagefileUsage) / (1024 * 1024) : -1;
}

class Session {
 public:
  Session(App& app, SizeFigures& figures) : app_(app), figures_(figures) {}

  // Times an action that ends when the program has taken in its input (a key, a click, a drag)
  // or, for a command, its message; then the paint of what it changed.
  void Measure(const std::string& name, const std::function<void()>& act, bool byInput) {
    const std::vector<std::string> before = ControlTexts(app_);
    const double start = NowMs();
    act();
    const double handled = byInput ? app_.LastInputMs() : NowMs() - start;
    const double paintStart = NowMs();
    app_.PaintNow();
    const double painted = handled + (NowMs() - paintStart);
    Figure& figure = figures_[name];
    figure.handled.push_back(handled);
    figure.painted.push_back(painted);
    figure.changed.push_back(Changed(before, ControlTexts(app_)));
  }
  void Key(const std::string& name, const std::string& keys) {
    Measure(
        name, [&] { app_.Press(keys); }, true);
  }
  void Command(const std::string& name, int command) {
    Measure(
        name, [&] { app_.Command(command); }, false);
  }

  // The scroll bar's thumb, dragged from where it stands (position of maximum) to a share of the track.
  void Thumb(const std::string& name, int position, int maximum, double share) {
    Window bar = app_.ScrollBar();
    const RECT track = bar.ClientRect();
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int thumb = GetSystemMetrics(SM_CYVTHUMB);
    const int travel = track.bottom - 2 * arrow - thumb;
    const int from = arrow + thumb / 2 +
                     static_cast<int>(static_cast<long long>(travel) * position / std::max(maximum, 1));
    const int to = share <= 0   ? 1
                   : share >= 1 ? track.bottom - 1
                                : arrow + thumb / 2 + static_cast<int>(travel * share);
    const int x = track.right / 2;
    Measure(
        name,
        [&] {
          app_.Drag(bar, {x, from}, {x, to});
        },
        true);
  }

 private:
  App& app_;
  SizeFigures& figures_;
};

// Where the register stands: the view index of the record in row 0 and of the focus, from the
// records' descriptions (k - count / 2 in the Current view).
int ViewIndexOfRow0(App& app, int count, bool allView) {
  const std::string text = app.FindMain().Child(FIRST_FIELD_ID + DESC_COL).Text();
  int k = 0;
  if (text == "OPENING BALANCE") k = 0;
  else if (text == LAST_DESCRIPTION) k = count - 1;
  else if (std::sscanf(text.c_str(), "%*s %d", &k) != 1) return -1;
  return allView ? k : k - count / 2;
}

int FocusRow(App& app) {
  const int index = app.FocusId() - FIRST_FIELD_ID;
  return index >= 0 && index < 133 ? index / 7 : -1;
}

// The scroll position in the Current view: the focus record's index.
int Position(App& app, int count) { return ViewIndexOfRow0(app, count, false) + std::max(FocusRow(app), 0); }

void RunOnce(const Profile& profile, int count, SizeFigures& figures) {
  App app;
  // Start-up: to the start-up dialog, then "Open Most Recently Used" to the register shown.
  const double start = NowMs();
  if (!app.Start()) return;
  Window startup;
  const double toDialog = TimeUntil(
      [&] {
        startup = app.FindDialog([](const Window& w) { return bool(w.Child(STARTUP_OPEN_RECENT)); });
        return bool(startup) && startup.IsVisible();
      },
      start);
  figures["start-up to the start-up dialog"].handled.push_back(toDialog);
  figures["start-up to the start-up dialog"].painted.push_back(toDialog);
  if (!startup) return;
  app.Main();
  // The register's controls are made behind the dialog once it has painted; a user reads the
  // dialog before choosing, so the click comes when they are there.
  const double toControls =
      TimeUntil([&] { return bool(app.FindMain().Child(FIRST_FIELD_ID + CONTROL_COUNT - 1)); }, start);
  app.Settle();
  figures["start-up to the register made behind the dialog"].handled.push_back(toControls);
  figures["start-up to the register made behind the dialog"].painted.push_back(toControls);
  figures.barePrivateMb = std::max(figures.barePrivateMb, PeakPrivateMb(app.ProcessId()));
  const std::string title = std::string("Tarvellan - [") + ACCOUNT_NAME + "]";
  const double openStart = NowMs();
  PostMessageA(startup.Child(STARTUP_OPEN_RECENT).handle(), BM_CLICK, 0, 0);
  const double shown = TimeUntil([&] { return app.FindMain().Text() == title; }, openStart);
  app.Settle();
  const double settled = NowMs() - openStart;
  const double paintStart = NowMs();
  app.PaintNow();
  figures["the register shown (most recently used)"].handled.push_back(std::max(shown, settled));
  figures["the register shown (most recently used)"].painted.push_back(std::max(shown, settled) + NowMs() -
                                                                       paintStart);

  const double paintAllStart = NowMs();
  app.PaintNow(true);
  figures.paintAllMs.push_back(NowMs() - paintAllStart);

  // Each kind of action is done once before it is measured: a fresh process pays once for what
  // Wine sets up on first use (the keyboard, the scroll bar's tracking, the glyphs of the font).
  SizeFigures warmUp;
  Session warm(app, warmUp);
  Session measured(app, figures);
  const int maximumCurrent = count - count / 2 - 1;
  for (Session* pass : {&warm, &measured}) {
    Session& session = *pass;
    // At open: the last 18 records of the Current view, the focus in the date of row 17.
    session.Key("Tab (date to Num)", "Tab");
    session.Key("Up inside the page", "Up");
    session.Key("Down inside the page", "Down");
    session.Key("Page Up", "PageUp");
    session.Key("Page Down", "PageDown");
    Window cell = app.FindMain().Child(FIRST_FIELD_ID + 7 * 10 + DESC_COL);
    session.Measure(
        "wheel notch inside the page", [&] { app.Wheel(cell, 1); }, true);

    session.Thumb("thumb to the top", Position(app, count), maximumCurrent, 0);
    session.Thumb("thumb to the middle", Position(app, count), maximumCurrent, 0.5);
    session.Key("Up on row 0 (scrolls one)", "Up");
    for (int row = FocusRow(app); row >= 0 && row < 18; ++row) app.Press("Down");
    session.Key("Down on row 18 (scrolls one)", "Down");
    session.Thumb("thumb to the bottom", Position(app, count), maximumCurrent, 1);

    session.Command("view Current to All", CMD_VIEW_ALL);
    session.Command("view All to Current", CMD_VIEW_CURRENT);
    session.Command("date format switch", CMD_DATE_DDMMYY);
    app.Command(CMD_DATE_MMDDYY);
  }
  Session& session = measured;

  // A row in the middle of the page: a new empty row above it and that row deleted (both save).
  app.Press("PageUp");
  for (int row = FocusRow(app); row > 5; --row) app.Press("Up");
  session.Command("New Transaction", CMD_NEW_TRANSACTION);
  app.Command(CMD_DELETE_TRANSACTION);
  if (Window question = app.WaitForMessageBox()) {
    session.Measure(
        "Delete Transaction: Yes (saves)", [&] { question.Child(IDYES).Press(); }, false);
  }

  // A payment typed over the one shown, committed with Down, which saves.
  app.Press("Tab Tab Tab");
  session.Key("typing a character", "1");
  app.Type("2.75");
  session.Key(COMMIT_ACTION, "Down");
  // At the same moment and in the same folder, the bytes the commit wrote, written as a plain
  // Win32 program writes them safely.
  if (const std::optional<Bytes> saved = ReadFileBytes(profile.AccountFile())) {
    for (int k = 0; k < RAW_SAVES_BESIDE; ++k) {
      for (const auto& [row, block] : {std::make_pair(RAW_SAVE_ROW, std::size_t{0}),
                                       std::make_pair(RAW_BLOCK_SAVE_ROW, RAW_BLOCK_BYTES)}) {
        const double spent = RawSafeWriteInMs(profile.DataFolder(), *saved, block);
        figures[row].handled.push_back(spent);
        figures[row].painted.push_back(spent);
      }
    }
  }

  // Find from the top: the match is the last record, then a text that matches nothing.
  session.Thumb("thumb to the top (again)", Position(app, count), maximumCurrent, 0);
  app.Press("Ctrl+F");
  Window find = app.WaitForDialog("Find");
  if (find) {
    SetWindowTextA(find.Child(IDC_FIND_TEXT).handle(), "Final");
    app.Settle();
    session.Measure(
        "Find Next, the match at the far end", [&] { find.Child(IDOK).Press(); }, false);
    SetWindowTextA(find.Child(IDC_FIND_TEXT).handle(), "no such text");
    app.Settle();
    session.Measure(
        "Find Next, no match (to its message)", [&] { find.Child(IDOK).Press(); }, false);
    if (Window box = app.WaitForMessageBox()) app.Answer(box, IDOK);
    // Digits may occur in every date and amount, so every one of them is searched.
    SetWindowTextA(find.Child(IDC_FIND_TEXT).handle(), "7777.77");
    app.Settle();
    session.Measure(
        "Find Next, no match for an amount (to its message)", [&] { find.Child(IDOK).Press(); }, false);
    if (Window box = app.WaitForMessageBox()) app.Answer(box, IDOK);
    app.Answer(find, IDCANCEL);
  }

  session.Measure(
      "Balance to its dialog",
      [&] {
        PostMessageA(app.FindMain().handle(), WM_COMMAND, CMD_BALANCE, 0);
        app.WaitUntil([&] { return bool(app.FindDialog([](const Window& w) { return w.Title() != ""; })); },
                      "the Balance dialog");
        app.Settle();
      },
      false);
  if (Window balance = app.FindDialog([](const Window&) { return true; })) app.Answer(balance, IDNO);

  figures.peakPrivateMb = std::max(figures.peakPrivateMb, PeakPrivateMb(app.ProcessId()));
  const double exitStart = NowMs();
  PostMessageA(app.FindMain().handle(), WM_COMMAND, CMD_EXIT, 0);
  app.WaitForExit(30000);
  figures["Exit (saves)"].handled.push_back(NowMs() - exitStart);
  figures["Exit (saves)"].painted.push_back(NowMs() - exitStart);
}

// The first run opens the account through "Open Existing Account", so the options name it as
// the most recently used one.
void OpenOnceByList() {
  App app;
  if (!app.Start()) return;
  Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING, COLD_START_WAIT_MS);
  if (!startup) return;
  app.Main();
  startup.Child(STARTUP_OPEN_EXISTING).Press();
  Window list = app.WaitForDialog("Open Existing Account");
  if (!list) return;
  list.Child(IDOK).Press();
  app.WaitForText(app.Main(), std::string("Tarvellan - [") + ACCOUNT_NAME + "]", 60000);
  app.Command(CMD_EXIT);
  app.WaitForExit(60000);
}

// --- The table ---------------------------------------------------------------------------------

enum class Compare { Frame, Floor, Save, Start, Open, FindLimit, None };

Compare CompareOf(const std::string& action) {
  if (action == RAW_SAVE_ROW || action == RAW_BLOCK_SAVE_ROW) return Compare::None;
  if (action.find("saves") != std::string::npos) return Compare::Save;
  if (action.rfind("start-up to the register", 0) == 0) return Compare::None;
  if (action.rfind("start-up", 0) == 0) return Compare::Start;
  if (action.rfind("the register shown", 0) == 0) return Compare::Open;
  if (action.rfind("Find Next", 0) == 0) return Compare::FindLimit;
  if (action.rfind("Balance", 0) == 0 || action.rfind("New Transaction", 0) == 0) return Compare::None;
  if (action.find("Page") != std::string::npos || action.find("thumb") != std::string::npos ||
      action.find("view") != std::string::npos || action.find("date format") != std::string::npos ||
      action.find("scrolls") != std::string::npos)
    return Compare::Floor;
  return Compare::Frame;
}

// The raw safe write that a save is held to: the faster way of the two measured beside the
// commit, else the one measured before the runs.
double SaveMsOf(const SizeFigures& figures) {
  double fastest = 0;
  for (const char* row : {RAW_SAVE_ROW, RAW_BLOCK_SAVE_ROW}) {
    const auto beside = figures.byAction.find(row);
    if (beside == figures.byAction.end()) continue;
    const double ms = Median(beside->second.painted);
    if (fastest == 0 || ms < fastest) fastest = ms;
  }
  return fastest > 0 ? fastest : figures.saveMs;
}

void PrintTable(const std::map<int, SizeFigures>& all) {
  std::printf("\nRaw costs measured in the same run (medians):\n");
  std::printf("| | %s |\n|---|", "1,000 / 10,000 / 100,000 rows");
  std::printf("---|\n");
  auto row = [&](const char* name, const std::function<double(const SizeFigures&)>& get) {
    std::printf("| %s |", name);
    for (const auto& [size, figures] : all) std::printf(" %.2f", get(figures));
    std::printf(" |\n");
  };
  row("account file (MB)", [](const SizeFigures& f) { return f.fileMb; });
  row("one ReadFile of the file (ms)", [](const SizeFigures& f) { return f.readMs; });
  row("WriteFile + FlushFileBuffers + MoveFileEx of the same bytes (ms)",
      [](const SizeFigures& f) { return f.saveMs; });
  row("a trivial Win32 program's start to its window (ms)", [](const SizeFigures& f) { return f.trivialMs; });
  row("one paint of the main window, nothing changed (ms)",
      [](const SizeFigures& f) { return Median(f.paintAllMs); });
  row("floor: 7 edit controls set and painted (ms)",
      [](const SizeFigures& f) { return FloorFor(f.floor, 7); });
  row("floor: 135 edit controls set and painted (ms)",
      [](const SizeFigures& f) { return FloorFor(f.floor, 135); });
  row("peak private memory, bare start (MB)", [](const SizeFigures& f) { return f.barePrivateMb; });
  row("peak private memory with the account (MB)", [](const SizeFigures& f) { return f.peakPrivateMb; });

  std::printf(
      "\nWhere the floor goes: 135 controls in a plain window, each part alone (ms, medians of 5):\n");
  std::printf("| part | 1,000 / 10,000 / 100,000 rows' runs |\n|---|---|\n");
  const std::vector<FloorPart>& names = all.begin()->second.floorParts;
  for (std::size_t part = 0; part < names.size(); ++part) {
    std::printf("| %s |", names[part].name);
    for (const auto& [size, figures] : all)
      if (part < figures.floorParts.size()) std::printf(" %.2f", figures.floorParts[part].ms);
    std::printf(" |\n");
  }

  std::printf(
      "\nActions: handled / handled and painted, ms (medians of %d runs); against: the raw cost the\n"
      "target names (frame 16.7 ms; floor = as many edit controls set and painted by a plain window;\n"
      "save = write + flush + rename + a frame; start = the trivial program); with its repaint's floor:\n"
      "the same raw cost with the floor of the controls the action must repaint in place of the frame\n"
      "(for the register shown: two reads, a paint of the whole window and the floor for all 135;\n"
      "for Find: 20 ms and the floor of the rows a match shows, or the message box, taken as the\n"
      "same action at the smallest size);\n"
      "growth = painted at 100,000 / painted at 1,000.\n\n",
      RUNS);
  std::printf(
      "| action | 1,000 rows | 10,000 rows | 100,000 rows | changed controls | against (100,000) | ratio | "
      "with its repaint's floor: ratio | growth |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  const SizeFigures& first = all.begin()->second;
  const SizeFigures& last = all.rbegin()->second;
  for (const std::string& action : first.order) {
    std::printf("| %s |", action.c_str());
    for (const auto& [size, figures] : all) {
      auto found = figures.byAction.find(action);
      if (found == figures.byAction.end()) std::printf(" – |");
      else std::printf(" %.1f / %.1f |", Median(found->second.handled), Median(found->second.painted));
    }
    auto found = last.byAction.find(action);
    if (found == last.byAction.end()) {
      std::printf(" | | | | |\n");
      continue;
    }
    const Figure& figure = found->second;
    const int changed =
        figure.changed.empty()
            ? 0
            : static_cast<int>(Median(std::vector<double>(figure.changed.begin(), figure.changed.end())));
    double against = 0;
    std::string label;
    double repainted = 0;  // the same raw cost with the floor of what the action must repaint
    switch (CompareOf(action)) {
      case Compare::Frame:
        against = FRAME_MS;
        label = "frame";
        break;
      case Compare::Floor:
        // An action that changed no text (the views end on the same records) is held to a frame.
        against = changed > 0 ? FloorFor(last.floor, changed) : FRAME_MS;
        label = changed > 0 ? "floor" : "frame";
        break;
      case Compare::Save:
        against = SaveMsOf(last) + FRAME_MS;
        label = "save";
        if (changed > 0) repainted = SaveMsOf(last) + FloorFor(last.floor, changed);
        break;
      case Compare::Start:
        against = last.trivialMs;
        label = "start";
        break;
      case Compare::Open:
        against = FRAME_MS + 2 * last.readMs;
        label = "frame + 2 reads";
        // The dialog uncovers the whole window, whose every control then shows a new text.
        repainted = 2 * last.readMs + Median(last.paintAllMs) + FloorFor(last.floor, CONTROL_COUNT);
        break;
      case Compare::FindLimit: {
        against = 20;
        label = "20 ms";
        // What follows the search: the rows a match shows, or the message box, which the same
        // action at the smallest size (a search of a few rows) is nearly all of.
        const auto atFirst = first.byAction.find(action);
        if (changed > 0) repainted = 20 + FloorFor(last.floor, changed);
        else if (atFirst != first.byAction.end() && &first != &last)
          repainted = 20 + Median(atFirst->second.painted);
        break;
      }
      case Compare::None: break;
    }
    const double painted = Median(figure.painted);
    const auto firstFound = first.byAction.find(action);
    const double growth = firstFound != first.byAction.end() && Median(firstFound->second.painted) > 0
                              ? painted / Median(firstFound->second.painted)
                              : 0;
    std::printf(" %s | ", figure.changed.empty() ? "" : std::to_string(changed).c_str());
    if (against > 0) std::printf("%s %.1f | %.2f |", label.c_str(), against, painted / against);
    else std::printf(" | |");
    if (repainted > 0) std::printf(" %.1f: %.2f |", repainted, painted / repainted);
    else std::printf(" |");
    std::printf(" %.2f |\n", growth);
  }

  std::printf(
      "\nThe commit against the raw safe write beside it, the faster of its two ways (handled / painted,\n"
      "ms; target: painted <= 1.5 x raw + a frame):\n");
  for (const auto& [size, figures] : all) {
    const auto commit = figures.byAction.find(COMMIT_ACTION);
    if (commit == figures.byAction.end()) continue;
    const double raw = SaveMsOf(figures);
    const double painted = Median(commit->second.painted);
    const double limit = 1.5 * raw + FRAME_MS;
    std::printf(
        "%d rows: commit %.1f / %.1f, raw safe write %.1f: %.2f raw writes; 1.5 x raw + frame %.1f: "
        "ratio %.2f\n",
        size, Median(commit->second.handled), painted, raw, raw > 0 ? painted / raw : 0, limit,
        painted / limit);
  }
}

}  // namespace

// TARVELLAN_UIBENCH_SIZES="1000 10000" measures only those sizes.
std::vector<int> Sizes() {
  std::vector<int> sizes(std::begin(SIZES), std::end(SIZES));
  char text[128] = "";
  if (GetEnvironmentVariableA("TARVELLAN_UIBENCH_SIZES", text, sizeof text) == 0) return sizes;
  sizes.clear();
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    const long size = std::strtol(at, &end, 10);
    if (end == at) break;
    if (size > 0) sizes.push_back(static_cast<int>(size));
    at = end;
  }
  return sizes;
}

TEST(RegisterUserBenchmark, EveryActionAtThreeSizes) {
  std::map<int, SizeFigures> all;
  for (int count : Sizes()) {
    Profile profile;
    ASSERT_TRUE(profile.IsReady());
    SizeFigures& figures = all[count];
    const Bytes bytes = AccountBytes(count);
    ASSERT_TRUE(profile.Write(profile.AccountFile(), bytes));
    figures.fileMb = static_cast<double>(bytes.size()) / (1024 * 1024);
    OpenOnceByList();
    std::vector<double> reads, saves, trivial;
    for (int run = 0; run < RUNS; ++run) {
      reads.push_back(ReadWholeFileMs(profile.AccountFile()));
      saves.push_back(RawSafeWriteInMs(profile.DataFolder(), bytes));
      trivial.push_back(TrivialStartMs());
    }
    figures.readMs = Median(reads);
    figures.saveMs = Median(saves);
    figures.trivialMs = Median(trivial);
    figures.floor = MeasureFloor();
    figures.floorParts = MeasureFloorParts();
    for (int run = 0; run < RUNS; ++run) {
      ASSERT_TRUE(profile.Write(profile.AccountFile(), bytes));
      RunOnce(profile, count, figures);
    }
    std::printf("%d rows measured\n", count);
    std::fflush(stdout);
  }
  PrintTable(all);
}
