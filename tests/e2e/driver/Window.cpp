// Reading another process's windows: texts by WM_GETTEXT with a timeout (so a hung program never
// hangs the test), children, rectangles, list boxes and buttons, and a readable dump of them all.
#include "e2e/driver/Driver.h"

#include <cstdio>

#include "e2e/driver/DriverInternal.h"

namespace e2e {

namespace {

// The queries check the handle first and fall back to a neutral answer, such as empty text or a
// zero rectangle, when the window is gone. What only the program's own thread can answer is asked
// with this limit, which applies to a single message and not to a whole query. Children() is the
// base for Buttons(), StaticTexts() and the recursive dump, so these see direct children, while
// Describe goes down level by level.
constexpr UINT TEXT_TIMEOUT_MS = 5000;

// False means a timeout or a failed send, and result then holds no answer. The message's own error
// codes, such as LB_ERR, still count as true and are left to the caller.
bool SendWithTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result) {
  return SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, TEXT_TIMEOUT_MS, result) != 0;
}

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM lParam) {
  auto* list = reinterpret_cast<std::pair<HWND, std::vector<Window>*>*>(lParam);
  // EnumChildWindows visits grandchildren as well, so the parent is compared to keep direct
  // children only. Returning TRUE carries on the enumeration.
  if (GetParent(hwnd) == list->first) list->second->push_back(Window(hwnd));
  return TRUE;
}

bool IsPushButton(const Window& w) {
  if (w.ClassName() != "Button") return false;
  // The button kind is a number in the low style bits, not a set of flags, so it is masked out and
  // compared whole. Check boxes, radio buttons and group boxes share the class name and are turned
  // away here.
  LONG kind = w.Style() & BS_TYPEMASK;
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

}  // namespace

bool Window::Exists() const { return hwnd_ != nullptr && IsWindow(hwnd_); }
// IsWindowVisible also needs the parents to be visible, so a control in a hidden dialog counts as
// hidden.
bool Window::IsVisible() const { return Exists() && IsWindowVisible(hwnd_); }
bool Window::IsEnabled() const { return Exists() && IsWindowEnabled(hwnd_); }

// The buffer has room to spare, and grows when the text filled it: the program may change the
// text between the length and the text being read.
std::string Window::Text() const {
  if (!Exists()) return "";
  DWORD_PTR length = 0;
  if (!SendWithTimeout(hwnd_, WM_GETTEXTLENGTH, 0, 0, &length)) return "";
  for (size_t room = length + 256;; room *= 2) {
    std::string text(room, '\0');
    DWORD_PTR copied = 0;
    if (!SendWithTimeout(hwnd_, WM_GETTEXT, room, reinterpret_cast<LPARAM>(&text[0]), &copied)) return "";
    // The copied count leaves out the terminating null. A length of 10 gives a room of 266; if 265
    // characters come back the buffer was full, and the next try has 532. Past 16 MiB the loop
    // stops growing and takes what it has.
    if (copied + 1 < room || room > (1u << 24)) {
      text.resize(copied < room ? copied : room - 1);
      return text;
    }
  }
}

std::string Window::ClassName() const {
  char name[256] = "";
  if (Exists()) GetClassNameA(hwnd_, name, sizeof name);
  return name;
}

int Window::Id() const { return Exists() ? GetDlgCtrlID(hwnd_) : 0; }
LONG Window::Style() const { return Exists() ? GetWindowLongA(hwnd_, GWL_STYLE) : 0; }

DWORD Window::ProcessId() const {
  DWORD pid = 0;
  if (Exists()) GetWindowThreadProcessId(hwnd_, &pid);
  return pid;
}

DWORD Window::ThreadId() const { return Exists() ? GetWindowThreadProcessId(hwnd_, nullptr) : 0; }

Window Window::Child(int id) const { return Exists() ? Window(GetDlgItem(hwnd_, id)) : Window(); }

std::vector<Window> Window::Children() const {
  std::vector<Window> children;
  if (!Exists()) return children;
  std::pair<HWND, std::vector<Window>*> list(hwnd_, &children);
  EnumChildWindows(hwnd_, CollectChild, reinterpret_cast<LPARAM>(&list));
  return children;
}

Window Window::Owner() const { return Exists() ? Window(GetWindow(hwnd_, GW_OWNER)) : Window(); }

RECT Window::ScreenRect() const {
  RECT r{};
  if (Exists()) GetWindowRect(hwnd_, &r);
  return r;
}

RECT Window::ClientRect() const {
  RECT r{};
  if (Exists()) GetClientRect(hwnd_, &r);
  return r;
}

RECT Window::RectInParent() const {
  RECT r = ScreenRect();
  HWND parent = Exists() ? GetParent(hwnd_) : nullptr;
  // The count of 2 makes MapWindowPoints treat the rectangle as its two corner points. Without a
  // parent the result stays in screen coordinates.
  if (parent) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

POINT Window::ScreenCenter() const {
  // The middle of the client area is used, so a title bar or border does not shift the point.
  RECT r = ClientRect();
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  if (Exists()) ClientToScreen(hwnd_, &p);
  return p;
}

std::vector<Window> Window::Buttons() const {
  std::vector<Window> buttons;
  for (const Window& child : Children())
    if (IsPushButton(child)) buttons.push_back(child);
  return buttons;
}

std::vector<std::string> Window::StaticTexts() const {
  std::vector<std::string> texts;
  for (const Window& child : Children())
    if (child.ClassName() == "Static") texts.push_back(child.Text());
  return texts;
}

// Read as UTF-16 and converted: Wine hands an ANSI caller another process's list box items as
// UTF-16 bytes.
std::vector<std::string> Window::ListItems() const {
  std::vector<std::string> items;
  DWORD_PTR count = 0;
  // LB_ERR is -1, so it is widened to DWORD_PTR before the comparison. Without a count the list is
  // empty; an error further on ends the loop and keeps the items read so far.
  if (!Exists() || !SendWithTimeout(hwnd_, LB_GETCOUNT, 0, 0, &count) || count == DWORD_PTR(LB_ERR))
    return items;
  for (DWORD_PTR i = 0; i < count; ++i) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd_, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, TEXT_TIMEOUT_MS, &length) ||
        length == DWORD_PTR(LB_ERR))
      break;
    std::wstring wide(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(hwnd_, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&wide[0]), SMTO_ABORTIFHUNG,
                             TEXT_TIMEOUT_MS, &copied) ||
        copied == DWORD_PTR(LB_ERR))
      break;
    wide.resize(copied <= length ? copied : length);
    std::string item(wide.size() * 2 + 1, '\0');
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &item[0],
                                    static_cast<int>(item.size()), nullptr, nullptr);
    // A conversion that yields nothing still adds an empty item, so positions here go on matching
    // the list box's indexes.
    item.resize(bytes > 0 ? bytes : 0);
    items.push_back(item);
  }
  return items;
}

int Window::ListSelection() const {
  // Starting from LB_ERR makes a missing window read as -1, the same as a list without a
  // selection.
  DWORD_PTR selection = DWORD_PTR(LB_ERR);
  if (Exists()) SendWithTimeout(hwnd_, LB_GETCURSEL, 0, 0, &selection);
  return static_cast<int>(selection);
}

bool Window::IsChecked() const {
  DWORD_PTR state = 0;
  // A three-state box in its indeterminate state counts as not checked.
  return Exists() && SendWithTimeout(hwnd_, BM_GETCHECK, 0, 0, &state) && state == BST_CHECKED;
}

std::pair<int, int> Window::Selection() const {
  DWORD_PTR packed = 0;
  if (!Exists() || !SendWithTimeout(hwnd_, EM_GETSEL, 0, 0, &packed)) return {-1, -1};
  // EM_GETSEL packs the start into the low word and the end into the high word; two equal numbers
  // are a caret without a selection, while -1 marks no answer.
  return {LOWORD(packed), HIWORD(packed)};
}

void Window::Press() const {
  if (!Exists()) {
    ADD_FAILURE() << "Press: the button is gone";
    return;
  }
  // The click is posted, not sent: a button that opens a modal dialog would hold a sent message
  // until that dialog closed.
  PostMessageA(hwnd_, BM_CLICK, 0, 0);
  SettleOwnerOf(*this);
}

namespace {

void Describe(const Window& w, int depth, std::string& out) {
  // A top-level window is given in screen coordinates, a child relative to its parent. The indent
  // is depth * 2 + 2 spaces, so a grandchild at depth 2 is set in by 6.
  RECT r = depth == 0 ? w.ScreenRect() : w.RectInParent();
  char line[512];
  std::snprintf(line, sizeof line, "%*s%s id=%d \"%s\" (%ld,%ld %ldx%ld)%s%s\n", depth * 2 + 2, "",
                w.ClassName().c_str(), w.Id(), w.Text().c_str(), r.left, r.top, r.right - r.left,
                r.bottom - r.top, w.IsVisible() ? "" : " hidden", w.IsEnabled() ? "" : " disabled");
  out += line;
  for (const Window& child : w.Children()) Describe(child, depth + 1, out);
}

std::string Name(HWND hwnd) {
  if (!hwnd) return "none";
  Window w(hwnd);
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(hwnd));
  return w.ClassName() + " id=" + std::to_string(w.Id()) + " \"" + w.Text() + "\" (" + handle + ")";
}

}  // namespace

std::string DescribeWindows(DWORD processId) {
  std::string out = "windows of process " + std::to_string(processId) + ", front to back:\n";
  std::vector<Window> windows = TopLevelWindowsOf(processId, false);
  for (const Window& w : windows) Describe(w, 0, out);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Active window and focus belong to a thread, so they are asked of the frontmost window's
  // thread. The foreground window is system-wide and may belong to another process.
  if (!windows.empty() && GetGUIThreadInfo(windows.front().ThreadId(), &info))
    out += "  active: " + Name(info.hwndActive) + "\n  focus: " + Name(info.hwndFocus) + "\n";
  out += "  foreground: " + Name(GetForegroundWindow()) + "\n";
  return out;
}

}  // namespace e2e
