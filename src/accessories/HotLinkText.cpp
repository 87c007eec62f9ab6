// The "HotLinkText" control: its window procedure, per-window data and painting.
#include "accessories/HotLinkText.h"

#include <new>
#include <string>
#include <vector>

#include "accessories/ShellOpen.h"
#include "framework/GdiGuards.h"

namespace {

// Runs a one-line clickable text control: the window procedure hands each message it knows to a
// handler, and the handlers share one HotLinkData reached through the window's extra word. Font
// and link arrive by message and are read back on paint and on click, while the shown text stays
// with the window itself. Handlers cope with missing data, as after WM_DESTROY. The class has to
// be registered before a window is created, because registration reserves the extra word.
int g_UseButtonFace = 0;  // class-wide, fixed when the class is registered

// Lives in the window's one extra window word from WM_CREATE to WM_DESTROY.
struct HotLinkData {
  // Borrowed: neither a later WM_SETFONT nor WM_DESTROY deletes it, so the sender must keep the
  // font alive while the control uses it.
  HFONT font = nullptr;  // from WM_SETFONT; null: the stock system font
  bool hasLink = false;
  std::string link;  // what a click opens (the window text is what is shown)
};

HotLinkData* DataOf(HWND window) { return reinterpret_cast<HotLinkData*>(GetWindowLongPtrA(window, 0)); }

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window, buffer.data(), length + 1);
  return std::string(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}

// Copies the base font's description and changes only the underline. The result is null when the
// base cannot be described or the font cannot be made, and the caller then draws with the plain
// base font.
HFONT CreateUnderlinedFont(HFONT base) {
  LOGFONTA logFont{};
  if (GetObjectA(base, sizeof(logFont), &logFont) == 0) return nullptr;
  logFont.lfUnderline = TRUE;
  return CreateFontIndirectA(&logFont);
}

LRESULT OnCreate(HWND window) {
  HotLinkData* data = new (std::nothrow) HotLinkData();
  // A failed allocation stores null and creation still succeeds; such a window paints in the stock
  // font and ignores its link.
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(data));
  return 0;
}

LRESULT OnDestroy(HWND window) {
  delete DataOf(window);
  // Cleared so that messages arriving after WM_DESTROY find null instead of a freed pointer.
  SetWindowLongPtrA(window, 0, 0);
  return 0;
}

LRESULT OnSetFont(HWND window, WPARAM font, LPARAM redraw) {
  if (HotLinkData* data = DataOf(window)) data->font = reinterpret_cast<HFONT>(font);
  if (redraw != 0) InvalidateRect(window, nullptr, TRUE);
  return 0;
}

LRESULT OnGetFont(HWND window) {
  HotLinkData* data = DataOf(window);
  return data != nullptr ? reinterpret_cast<LRESULT>(data->font) : 0;
}

LRESULT OnSetLink(HWND window, WPARAM text) {
  HotLinkData* data = DataOf(window);
  if (data == nullptr) return 0;
  const char* address = reinterpret_cast<const char*>(text);
  data->hasLink = address != nullptr;
  // A null address becomes empty text because a std::string cannot be assigned from a null
  // pointer; hasLink records the difference.
  data->link = address != nullptr ? address : "";
  return 0;
}

LRESULT OnLButtonDown(HWND window) {
  HotLinkData* data = DataOf(window);
  if (data != nullptr && data->hasLink) OpenWithShell(window, data->link.c_str());
  return 0;
}

LRESULT OnPaint(HWND window) {
  PaintScope paint(window);
  const std::string text = WindowText(window);
  HotLinkData* data = DataOf(window);
  HFONT base =
      data != nullptr && data->font != nullptr ? data->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  // Created for this paint only, deleted when the paint ends.
  OwnedGdiObject<HFONT> underlined(CreateUnderlinedFont(base));
  // Declared after underlined and so destroyed before it: a GDI font must not be deleted while a
  // device context still has it selected.
  SelectGuard selected(paint.dc(), underlined.get() != nullptr ? underlined.get() : base);
  SetBkColor(paint.dc(), g_UseButtonFace != 0 ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255));
  SetTextColor(paint.dc(), RGB(0, 0, 255));
  TextOutA(paint.dc(), 0, 0, text.c_str(), static_cast<int>(text.size()));
  return 0;
}

}  // namespace

LRESULT CALLBACK HotLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_DESTROY: return OnDestroy(window);
    case WM_SETFONT: return OnSetFont(window, wParam, lParam);
    case WM_GETFONT: return OnGetFont(window);
    case HOTLINK_SET_LINK: return OnSetLink(window, wParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(window);
    case WM_PAINT: return OnPaint(window);
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterHotLinkClass(HINSTANCE instance, const char* cursorName, int useButtonFace) {
  g_UseButtonFace = useButtonFace;
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = HotLinkWndProc;
  windowClass.cbClsExtra = 0;
  // Without these bytes SetWindowLongPtrA at index 0 would fail and OnCreate could not keep its
  // data.
  windowClass.cbWndExtra = sizeof(LONG_PTR);  // the one window word: 4 bytes in the 32-bit program
  windowClass.hInstance = instance;
  windowClass.hIcon = nullptr;
  windowClass.hCursor =
      static_cast<HCURSOR>(LoadImageA(instance, cursorName, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  // Windows expects a system colour index plus one here, which keeps colour 0 distinct from a null
  // brush.
  windowClass.hbrBackground =
      useButtonFace != 0 ? nullptr : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = HOTLINK_CLASS_NAME;
  RegisterClassA(&windowClass);
}
