// Shared pieces of the window framework's tests: a stand-in main window with the program-wide
// state the dialogs read, a window class whose procedure records what reaches it, a capture of
// the diagnostic log, and a reader of dialog template bytes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "framework/DialogTables.h"
#include "register/MainWindowShared.h"

namespace framework_test {

// A top-level window standing in for the program's main window: sets g_hWnd, g_MainWindowRect,
// g_hInstance and six fonts in MainFontSet, builds the dialog tables, and puts everything back.
class ScopedMainWindow {
 public:
  explicit ScopedMainWindow(RECT place = RECT{100, 80, 900, 680})
      : m_savedWindow(g_hWnd), m_savedRect(g_MainWindowRect), m_savedInstance(g_hInstance) {
    for (int i = 0; i < MAIN_FONT_COUNT; ++i) m_savedFonts[i] = MainFontSet[i];
    g_hInstance = GetModuleHandleA(nullptr);
    RegisterTestClass();
    m_window = CreateWindowExA(0, "FrameworkTestMain", "Tarvellan", WS_OVERLAPPEDWINDOW, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, nullptr,
                               nullptr, g_hInstance, nullptr);
    g_hWnd = m_window;
    GetWindowRect(m_window, &g_MainWindowRect);
    static const int heights[MAIN_FONT_COUNT] = {-11, -12, -13, -11, -12, -13};
    for (int i = 0; i < MAIN_FONT_COUNT; ++i) {
      m_fonts[i] = CreateFontA(heights[i], 0, 0, 0, i < 3 ? FW_BOLD : 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               i == 4 ? "MS Sans Serif" : "Arial");
      MainFontSet[i] = m_fonts[i];
    }
    BuildDialogTables();
  }
  ScopedMainWindow(const ScopedMainWindow&) = delete;
  ScopedMainWindow& operator=(const ScopedMainWindow&) = delete;
  ~ScopedMainWindow() {
    if (IsWindow(m_window)) DestroyWindow(m_window);
    for (int i = 0; i < MAIN_FONT_COUNT; ++i) {
      MainFontSet[i] = m_savedFonts[i];
      DeleteObject(m_fonts[i]);
    }
    g_hWnd = m_savedWindow;
    g_MainWindowRect = m_savedRect;
    g_hInstance = m_savedInstance;
  }
  HWND get() const { return m_window; }

 private:
  static void RegisterTestClass() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrameworkTestMain";
    RegisterClassA(&wc);  // already registered by an earlier test: fine
  }

  HWND m_window = nullptr;
  HFONT m_fonts[MAIN_FONT_COUNT] = {};
  HFONT m_savedFonts[MAIN_FONT_COUNT] = {};
  HWND m_savedWindow;
  RECT m_savedRect;
  HINSTANCE m_savedInstance;
};

// Turns the diagnostic log on for the scope of one test, into a fresh log file; the folder and
// file are removed again afterwards (the program itself never creates them).
class ScopedLogCapture {
 public:
  ScopedLogCapture() {
    m_madeRoot = CreateDirectoryA("C:\\Quenmark", nullptr) != 0;
    m_madeFolder = CreateDirectoryA("C:\\Quenmark\\Tarvellan", nullptr) != 0;
    DeleteFileA(LOG_FILE_PATH);
    LogEnabled = 1;
  }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  ~ScopedLogCapture() {
    LogEnabled = 0;
    DeleteFileA(LOG_FILE_PATH);
    if (m_madeFolder) RemoveDirectoryA("C:\\Quenmark\\Tarvellan");
    if (m_madeRoot) RemoveDirectoryA("C:\\Quenmark");
  }
  // The lines written so far, without their time stamps.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    FILE* file = std::fopen(LOG_FILE_PATH, "r");
    if (file == nullptr) return lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      const size_t tab = line.find('\t');
      lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    std::fclose(file);
    return lines;
  }

 private:
  bool m_madeRoot = false;
  bool m_madeFolder = false;
};

// One control of a dialog template as the system reads it.
struct TemplateItem {
  size_t offset;
  uint32_t style;
  uint32_t exStyle;
  int16_t x, y, cx, cy;
  uint16_t id;
  std::wstring className;
  std::wstring text;
  uint16_t creationDataSize;
};

struct TemplateDialog {
  uint32_t style;
  uint32_t exStyle;
  uint16_t count;
  int16_t x, y, cx, cy;
  std::wstring menu, windowClass, title;
  bool hasFont = false;
  int16_t pointSize = 0;
  std::wstring faceName;
  std::vector<TemplateItem> items;
};

// Reads template bytes independently of the builder: never past size, and with an error text
// for a malformed template (an ordinal where a text belongs, a misaligned item, an overrun).
class TemplateReader {
 public:
  TemplateReader(const void* bytes, size_t size)
      : m_bytes(static_cast<const uint8_t*>(bytes)), m_size(size) {}

  bool Read(TemplateDialog& out, std::string& error) {
    out = TemplateDialog();
    out.style = U32(0);
    out.exStyle = U32(4);
    out.count = U16(8);
    out.x = static_cast<int16_t>(U16(10));
    out.y = static_cast<int16_t>(U16(12));
    out.cx = static_cast<int16_t>(U16(14));
    out.cy = static_cast<int16_t>(U16(16));
    m_at = 18;
    out.menu = Text();
    out.windowClass = Text();
    out.title = Text();
    if (out.style & DS_SETFONT) {
      out.hasFont = true;
      out.pointSize = static_cast<int16_t>(U16(m_at));
      m_at += 2;
      out.faceName = Text();
    }
    for (uint16_t i = 0; i < out.count && m_error.empty(); ++i) {
      m_at = (m_at + 3) & ~size_t(3);
      TemplateItem item = {};
      item.offset = m_at;
      item.style = U32(m_at);
      item.exStyle = U32(m_at + 4);
      item.x = static_cast<int16_t>(U16(m_at + 8));
      item.y = static_cast<int16_t>(U16(m_at + 10));
      item.cx = static_cast<int16_t>(U16(m_at + 12));
      item.cy = static_cast<int16_t>(U16(m_at + 14));
      item.id = U16(m_at + 16);
      m_at += 18;
      item.className = Text();
      item.text = Text();
      item.creationDataSize = U16(m_at);
      m_at += 2;
      out.items.push_back(item);
    }
    if (m_at > m_size && m_error.empty()) m_error = "template runs past its size";
    error = m_error;
    return m_error.empty();
  }

 private:
  uint16_t U16(size_t at) {
    if (at + 2 > m_size) {
      if (m_error.empty()) m_error = "read past the template at offset " + std::to_string(at);
      return 0;
    }
    uint16_t v;
    std::memcpy(&v, m_bytes + at, 2);
    return v;
  }
  uint32_t U32(size_t at) { return U16(at) | (static_cast<uint32_t>(U16(at + 2)) << 16); }
  std::wstring Text() {
    std::wstring text;
    if (U16(m_at) == 0xFFFF && m_error.empty()) m_error = "ordinal where a text belongs";
    for (;;) {
      const uint16_t c = U16(m_at);
      m_at += 2;
      if (c == 0 || !m_error.empty()) break;
      text.push_back(static_cast<wchar_t>(c));
    }
    return text;
  }

  const uint8_t* m_bytes;
  size_t m_size;
  size_t m_at = 0;
  std::string m_error;
};

inline std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace framework_test
