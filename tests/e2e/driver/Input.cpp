// Keyboard and mouse input as a user makes it: real input events (SendInput) into the program's
// foreground window, key names parsed from "Ctrl+F"-style text, then a settle so the program has
// taken them in before the test reads anything.
#include <windows.h>

#include <cctype>
#include <cstring>
#include <sstream>

#include "e2e/driver/Driver.h"
#include "e2e/driver/DriverInternal.h"
#include "e2e/driver/ProbeLink.h"

namespace e2e {

namespace {

struct Key {
  WORD vk = 0;
  bool extended = false;
};

struct KeyName {
  const char* name;
  WORD vk;
  bool extended;
};

// Arrows and the navigation block are extended keys: without the flag they read as the keypad's.
constexpr KeyName KEY_NAMES[] = {
    {"enter", VK_RETURN, false},   {"return", VK_RETURN, false},   {"tab", VK_TAB, false},
    {"esc", VK_ESCAPE, false},     {"escape", VK_ESCAPE, false},   {"space", VK_SPACE, false},
    {"backspace", VK_BACK, false}, {"delete", VK_DELETE, true},    {"del", VK_DELETE, true},
    {"insert", VK_INSERT, true},   {"ins", VK_INSERT, true},       {"home", VK_HOME, true},
    {"end", VK_END, true},         {"pageup", VK_PRIOR, true},     {"pgup", VK_PRIOR, true},
    {"pagedown", VK_NEXT, true},   {"pgdn", VK_NEXT, true},        {"up", VK_UP, true},
    {"down", VK_DOWN, true},       {"left", VK_LEFT, true},        {"right", VK_RIGHT, true},
    {"ctrl", VK_CONTROL, false},   {"control", VK_CONTROL, false}, {"alt", VK_MENU, false},
    {"shift", VK_SHIFT, false},
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool ParseKey(const std::string& name, Key& key) {
  std::string lower = Lower(name);
  for (const KeyName& k : KEY_NAMES)
    if (lower == k.name) {
      key = {k.vk, k.extended};
      return true;
    }
  if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1]))) {
    int n = std::atoi(lower.c_str() + 1);
    if (n >= 1 && n <= 24) {
      key = {static_cast<WORD>(VK_F1 + n - 1), false};
      return true;
    }
  }
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (std::isalnum(c)) {
      key = {static_cast<WORD>(std::toupper(c)), false};
      return true;
    }
    SHORT scan = VkKeyScanA(static_cast<char>(c));
    if (scan != -1) {
      key = {static_cast<WORD>(LOBYTE(scan)), false};
      return true;
    }
  }
  return false;
}

INPUT KeyEvent(const Key& key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key.vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key.vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT UnicodeEvent(wchar_t c, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = c;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

void AddChord(const std::vector<Key>& modifiers, const Key& key, std::vector<INPUT>& out) {
  for (const Key& m : modifiers) out.push_back(KeyEvent(m, false));
  out.push_back(KeyEvent(key, false));
  out.push_back(KeyEvent(key, true));
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) out.push_back(KeyEvent(*m, true));
}

// One character as the key that types it, or as a Unicode packet when the layout has none.
void AddCharacter(char c, std::vector<INPUT>& out) {
  if (c == '\n' || c == '\r') return AddChord({}, {VK_RETURN, false}, out);
  if (c == '\t') return AddChord({}, {VK_TAB, false}, out);
  SHORT scan = VkKeyScanA(c);
  if (scan != -1 && (HIBYTE(scan) & ~1) == 0) {
    std::vector<Key> modifiers;
    if (HIBYTE(scan) & 1) modifiers.push_back({VK_SHIFT, false});
    return AddChord(modifiers, {static_cast<WORD>(LOBYTE(scan)), false}, out);
  }
  wchar_t wide = 0;
  MultiByteToWideChar(CP_ACP, 0, &c, 1, &wide, 1);
  out.push_back(UnicodeEvent(wide, false));
  out.push_back(UnicodeEvent(wide, true));
}

// Every mouse event carries its own absolute position: under Wine a pointer motion the X server
// reports late for an earlier move could otherwise put a button press where the pointer was.
INPUT MouseEvent(POINT at, DWORD flags, DWORD data = 0) {
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // 0..65535 across the primary screen, rounded up: Wine maps back with (d * size) >> 16.
  input.mi.dx = (at.x * 65536 + width - 1) / width;
  input.mi.dy = (at.y * 65536 + height - 1) / height;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.mouseData = data;
  return input;
}

bool PressesAModifier(const std::vector<INPUT>& inputs) {
  for (const INPUT& input : inputs) {
    if (input.type != INPUT_KEYBOARD || (input.ki.dwFlags & KEYEVENTF_KEYUP)) continue;
    const WORD vk = input.ki.wVk;
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return true;
  }
  return false;
}

}  // namespace

// Input goes to the program's active window when it can take it, else to its front-most enabled
// window (a modal dialog above its disabled owner, which a second copy may have brought forward).
// Between two modal dialogs there is a moment with neither: the driver waits it out.
bool App::BringToFront() {
  Window target;
  auto pick = [&] {
    target = Active();
    if (target && target.ProcessId() == processId_ && target.IsEnabled() && target.IsVisible()) return true;
    target = Window();
    for (const Window& w : TopLevelWindows())
      if (w.IsEnabled()) {
        target = w;
        return true;
      }
    return false;
  };
  if (!WaitUntil(pick, "a window of the program that can take input")) return false;
  if (GetForegroundWindow() == target.handle()) return true;
  DWORD mine = GetCurrentThreadId(), theirs = target.ThreadId();
  AttachThreadInput(mine, theirs, TRUE);
  SetForegroundWindow(target.handle());
  AttachThreadInput(mine, theirs, FALSE);
  // The program sets its focus when it handles the activation; keys queued before that would
  // go to the old focus.
  return WaitUntil([&] { return GetForegroundWindow() == target.handle(); },
                   "\"" + target.Title() + "\" to come to the front", 2000) &&
         Settle();
}

void App::SendInputs(std::vector<INPUT>& inputs) {
  // Settling first lets an activation still queued (another program's SetForegroundWindow)
  // happen before the driver looks at which window is in front.
  ProbeLink* probe = Probe();
  if (inputs.empty() || !probe || !Settle() || !BringToFront()) return;
  // Wine can drop the first modifier after the input state was shared with the program's thread
  // (a busy machine makes it likely): one harmless key taken in first brings the key state in step.
  if (PressesAModifier(inputs)) {
    INPUT marker = probe->KeyMarker();
    if (SendInput(1, &marker, sizeof(INPUT)) == 1) probe->Await(probe->serial(), WAIT_MS);
  }
  // The marker key comes last: input is fetched in order, so its answer means all was taken in.
  inputs.push_back(probe->KeyMarker());
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) ADD_FAILURE() << "SendInput took " << sent << " of " << inputs.size();
  const bool taken = probe->Await(probe->serial(), WAIT_MS);
  QueryPerformanceCounter(&end);
  lastInputMs_ =
      1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
  if (!taken && IsRunning())
    ADD_FAILURE() << "the program did not take in its input within " << WAIT_MS << " ms\n"
                  << DescribeWindows(processId_);
}

void App::Press(const std::string& keys) {
  std::vector<INPUT> inputs;
  std::istringstream words(keys);
  std::string chord;
  while (words >> chord) {
    std::vector<Key> parts;
    size_t start = 0;
    for (;;) {
      // A chord ends in its key, which may itself be "+" ("Shift++").
      size_t plus = chord.find('+', start + 1);
      std::string name = chord.substr(start, plus == std::string::npos ? plus : plus - start);
      Key key;
      if (!ParseKey(name, key)) {
        ADD_FAILURE() << "Press: unknown key \"" << name << "\" in \"" << keys << "\"";
        return;
      }
      parts.push_back(key);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    Key key = parts.back();
    parts.pop_back();
    AddChord(parts, key, inputs);
  }
  SendInputs(inputs);
}

void App::Type(const std::string& text) {
  std::vector<INPUT> inputs;
  for (char c : text) AddCharacter(c, inputs);
  SendInputs(inputs);
}

void App::Click(const Window& window) {
  RECT r = window.ClientRect();
  Click(window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void App::Click(const Window& window, int clientX, int clientY) {
  if (!window.Exists()) {
    ADD_FAILURE() << "Click: the window is gone";
    return;
  }
  POINT p{clientX, clientY};
  ClientToScreen(window.handle(), &p);
  std::vector<INPUT> inputs{MouseEvent(p, 0), MouseEvent(p, MOUSEEVENTF_LEFTDOWN),
                            MouseEvent(p, MOUSEEVENTF_LEFTUP)};
  SendInputs(inputs);
}

void App::DoubleClick(const Window& window) {
  if (!window.Exists()) {
    ADD_FAILURE() << "DoubleClick: the window is gone";
    return;
  }
  POINT p = window.ScreenCenter();
  std::vector<INPUT> inputs{MouseEvent(p, 0), MouseEvent(p, MOUSEEVENTF_LEFTDOWN),
                            MouseEvent(p, MOUSEEVENTF_LEFTUP), MouseEvent(p, MOUSEEVENTF_LEFTDOWN),
                            MouseEvent(p, MOUSEEVENTF_LEFTUP)};
  SendInputs(inputs);
}

void App::Drag(const Window& window, POINT from, POINT to) {
  if (!window.Exists()) {
    ADD_FAILURE() << "Drag: the window is gone";
    return;
  }
  ClientToScreen(window.handle(), &from);
  ClientToScreen(window.handle(), &to);
  // A halfway move first: a scroll bar's thumb follows the pointer only once it has moved.
  POINT half{(from.x + to.x) / 2, (from.y + to.y) / 2};
  std::vector<INPUT> inputs{MouseEvent(from, 0), MouseEvent(from, MOUSEEVENTF_LEFTDOWN), MouseEvent(half, 0),
                            MouseEvent(to, 0), MouseEvent(to, MOUSEEVENTF_LEFTUP)};
  SendInputs(inputs);
}

void App::Wheel(const Window& over, int notches) {
  if (!over.Exists()) {
    ADD_FAILURE() << "Wheel: the window is gone";
    return;
  }
  POINT p = over.ScreenCenter();
  std::vector<INPUT> inputs{MouseEvent(p, 0)};
  // One event per notch, as a wheel sends them.
  int delta = notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA;
  inputs.resize(1 + (notches < 0 ? -notches : notches),
                MouseEvent(p, MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta)));
  SendInputs(inputs);
}

}  // namespace e2e
