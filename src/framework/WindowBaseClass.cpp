// WindowBaseClass: attaching an object to a window, the shared subclass procedure and the
// dispatcher that calls one virtual handler and then hands the message on.
#include "framework/WindowBaseClass.h"

#include "base/Log.h"
#include "framework/InstanceSubclasser.h"

namespace {
int HandleNumber(HWND window) { return static_cast<int>(reinterpret_cast<INT_PTR>(window)); }
}  // namespace

WindowBaseClass::~WindowBaseClass() { DestroyAttachedWindow(); }

void WindowBaseClass::DestroyAttachedWindow() {
  if (m_hWnd == nullptr) return;
  // After an outside destruction the handle may already name another window: destroy only the
  // window this object still answers for.
  if (IsWindow(m_hWnd) && g_Subclasser.Lookup(m_hWnd) == this) DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
}

void WindowBaseClass::Attach(HWND window) {
  if (window == nullptr || !IsWindow(window)) return;
  m_hWnd = window;
  g_Subclasser.Subclass(window, SubclassProc, this);
}

WindowBaseClass* WindowBaseClass::FromHandle(HWND window) { return g_Subclasser.Lookup(window); }

LRESULT CALLBACK WindowBaseClass::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowBaseClass* object = g_Subclasser.Lookup(window);
  // Attach registers the object before it installs this procedure, so a handle without an
  // object only arises when something else installed it: leave such a window to the system.
  if (object == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return object->WindowProc(message, wParam, lParam);
}

LRESULT WindowBaseClass::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY: OnDestroy(); break;
    case WM_SETFOCUS: OnSetFocus(); break;
    case WM_KILLFOCUS: OnKillFocus(); break;
    case WM_PAINT: OnPaint(reinterpret_cast<HDC>(wParam)); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); break;
    case WM_WININICHANGE: onSettingChange(reinterpret_cast<const char*>(lParam)); break;
    case WM_NOTIFY: return OnNotify(static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam));
    case WM_KEYDOWN: wParam = OnKeyDown(static_cast<unsigned char>(wParam & 0xFF), lParam); break;
    case WM_CHAR: wParam = OnChar(static_cast<unsigned char>(wParam & 0xFF), lParam); break;
    case WM_COMMAND: OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam)); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLButtonDown(message == WM_LBUTTONDBLCLK ? 1 : 0, static_cast<short>(LOWORD(lParam)),
                    static_cast<short>(HIWORD(lParam)), static_cast<UINT>(wParam));
      break;
    default: break;
  }
  return g_Subclasser.CallOldProc(m_hWnd, message, wParam, lParam);
}

void WindowBaseClass::SetFocus() { ::SetFocus(m_hWnd); }

void WindowBaseClass::onSettingChange(const char* section) {
  LogMessage("WindowBaseClass::onSettingChange: pszSection %s", section ? section : "");
}

LRESULT WindowBaseClass::OnPaint(HDC dc) { return reinterpret_cast<LRESULT>(dc); }

void WindowBaseClass::OnDestroy() {}

void WindowBaseClass::OnCommand(int, HWND, UINT) {}

LRESULT WindowBaseClass::OnNotify(int controlId, NMHDR* header) {
  LogMessage("WindowBaseClass::OnNotify: idCtrl %i", controlId);
  return g_Subclasser.CallOldProc(m_hWnd, WM_NOTIFY, static_cast<WPARAM>(controlId),
                                  reinterpret_cast<LPARAM>(header));
}

void WindowBaseClass::OnLButtonDown(int fDoubleClick, int x, int y, UINT keyFlags) {
  LogMessage("WindowBaseClass::OnLButtonDown: fDoubleClick %i x %i y %i keyFlags %i", fDoubleClick, x, y,
             static_cast<int>(keyFlags));
}

void WindowBaseClass::OnSysColorChange() { LogMessage("WindowBaseClass::OnSysColorChange: "); }

void WindowBaseClass::OnTimer(UINT id) {
  LogMessage("WindowBaseClass::OnTimer: id %i", static_cast<int>(id));
}

void WindowBaseClass::OnSetFocus() { LogMessage("WM_SETFOCUS %i", HandleNumber(m_hWnd)); }

void WindowBaseClass::OnKillFocus() { LogMessage("WM_KILLFOCUS %i", HandleNumber(m_hWnd)); }

unsigned char WindowBaseClass::OnChar(unsigned char code, LPARAM) { return code; }

unsigned char WindowBaseClass::OnKeyDown(unsigned char code, LPARAM) { return code; }
