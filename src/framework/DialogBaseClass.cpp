// DialogBaseClass: the modeless dialog runner for objects, the shared dialog procedure and its
// message table, and the text helpers of the dialog's controls.
#include "framework/DialogBaseClass.h"

#include <vector>

#include "base/Log.h"
#include "framework/DialogRunner.h"

// Ties a dialog window to a C++ object. DoModeless hands the object over as the creation
// parameter, BaseDialogProc attaches it at WM_INITDIALOG, and DispatchDialogMessage then unpacks
// each message for one handler, some of which FindDialog overrides. The text helpers reach
// controls through m_hWnd, so they need an attached window.
DialogBaseClass::~DialogBaseClass() {
  // By the time the base destructor runs, the dialog procedure could no longer reach this
  // object's dialog-side operations safely; the window goes now.
  DestroyAttachedWindow();
}

HWND DialogBaseClass::DoModeless(HWND owner, int dialogNumber) {
  try {
    // Resolved before creation, so the log line in the handler shows the real template number
    // instead of -1.
    if (dialogNumber == -1) dialogNumber = GetTemplateIndex();
    return CreateModelessDialog(owner, dialogNumber, BaseDialogProc, reinterpret_cast<LPARAM>(this));
  } catch (...) {
    LogMessage("Exception in DialogBaseClass::DoModeless %d (%#x)\n", dialogNumber,
               static_cast<unsigned>(dialogNumber));
    DestroyAttachedWindow();
    // A failed start must not leave the owner disabled, or it would take no more input.
    if (owner != nullptr) EnableWindow(owner, TRUE);
    throw;
  }
}

INT_PTR CALLBACK DialogBaseClass::BaseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Attaching comes before the lookup below, so this same WM_INITDIALOG already finds its object
  // and reaches OnInitDialog.
  if (message == WM_INITDIALOG && lParam != 0) { reinterpret_cast<DialogBaseClass*>(lParam)->Attach(dialog); }
  // Only DialogBaseClass objects are attached to windows that run this procedure.
  auto* object = static_cast<DialogBaseClass*>(FromHandle(dialog));
  if (object == nullptr) return 0;  // messages that arrive before WM_INITDIALOG
  return object->DispatchDialogMessage(message, wParam, lParam);
}

INT_PTR DialogBaseClass::DispatchDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(reinterpret_cast<HWND>(wParam), lParam);
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: return OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    // wParam packs two values: 0x03000065 gives id 101 and notification code 0x0300 (EN_CHANGE).
    case WM_COMMAND: return OnDialogCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    case WM_NOTIFY: return OnDialogNotify(static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam));
    default: return OnDialogMessage(message, wParam, lParam);
  }
}

INT_PTR DialogBaseClass::OnDialogMessage(UINT, WPARAM, LPARAM) { return 0; }

INT_PTR DialogBaseClass::OnInitDialog(HWND, LPARAM) {
  LogMessage("DialogBaseClass::OnInitDialog");
  // Nonzero lets the system set the default focus; an override that sets the focus itself returns
  // 0.
  return 1;
}

INT_PTR DialogBaseClass::OnDialogCommand(int id, HWND, UINT) {
  if (id == IDOK || id == IDCANCEL) EndDialog(m_hWnd, id);
  return 0;
}

INT_PTR DialogBaseClass::OnDialogNotify(int, NMHDR*) { return 1; }

INT_PTR DialogBaseClass::OnDrawItem(int, DRAWITEMSTRUCT*) { return 0; }

INT_PTR DialogBaseClass::OnCtlColorEdit(HDC, HWND) { return 0; }

INT_PTR DialogBaseClass::OnEraseBkgnd(HDC) { return 0; }

void DialogBaseClass::SetItemText(int controlId, const char* text) {
  HWND control = GetDlgItem(m_hWnd, controlId);
  if (control == nullptr) return;
  // Holds back the control's drawing while its text changes. Only one window can be locked at a
  // time, so the unlock must follow on every path.
  LockWindowUpdate(control);
  SetWindowTextA(control, text ? text : "");
  LockWindowUpdate(nullptr);
}

std::string DialogBaseClass::GetItemText(int controlId) const {
  HWND control = GetDlgItem(m_hWnd, controlId);
  if (control == nullptr) return std::string();
  const LRESULT length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return std::string();
  // One byte more for the terminating zero: a length of 5 needs 6 bytes, and GetWindowTextA then
  // returns 5.
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(control, buffer.data(), static_cast<int>(buffer.size()));
  // The copied count decides, since WM_GETTEXTLENGTH may report more than the text really holds.
  return std::string(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}
