// WindowBaseClass: an object attached to an existing window by subclassing, whose virtual
// handlers see the window's messages before the window's own procedure does.
#pragma once
#include <windows.h>

class WindowBaseClass {
 public:
  WindowBaseClass() = default;
  WindowBaseClass(const WindowBaseClass&) = delete;
  WindowBaseClass& operator=(const WindowBaseClass&) = delete;

  // Slot 0: destroys the window if it is alive and still attached to this object.
  virtual ~WindowBaseClass();
  // Slot 1: calls at most one handler, then hands the message on (WM_NOTIFY: the handler's result).
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Slot 2.
  virtual void SetFocus();
  // Slots 3 to 14: base behaviour logs a line or returns its argument.
  virtual void onSettingChange(const char* section);
  virtual LRESULT OnPaint(HDC dc);
  virtual void OnDestroy();
  virtual void OnCommand(int id, HWND control, UINT code);
  virtual LRESULT OnNotify(int controlId, NMHDR* header);
  virtual void OnLButtonDown(int fDoubleClick, int x, int y, UINT keyFlags);
  virtual void OnSysColorChange();
  virtual void OnTimer(UINT id);
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  virtual unsigned char OnChar(unsigned char code, LPARAM keyData);
  virtual unsigned char OnKeyDown(unsigned char code, LPARAM keyData);

  // Attaches to a live window (anything else is ignored): registers this object with
  // g_Subclasser and installs SubclassProc as the window's procedure.
  void Attach(HWND window);

  // The object attached to window, or null.
  static WindowBaseClass* FromHandle(HWND window);

  // The procedure that Attach installs, shared by all attached windows.
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle() const { return m_hWnd; }

 protected:
  // Destroys m_hWnd when it is alive and attached to this object; clears m_hWnd then.
  void DestroyAttachedWindow();

  HWND m_hWnd = nullptr;  // kept after the window dies until re-attach or destruction
};
