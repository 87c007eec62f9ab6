// The About box's dialog procedure and the About command.
#include "accessories/AboutBox.h"

#include "accessories/HotLinkText.h"
#include "resources/MakerSettings.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"

namespace {

INT_PTR OnInitDialog(HWND dialog) {
  SendDlgItemMessageA(dialog, IDC_HOTLINK, HOTLINK_SET_LINK, reinterpret_cast<WPARAM>(MAKER_WEB_ADDRESS), 0);
  PlaceDialog(dialog, DLG_ABOUT, 0, 0);
  // TRUE leaves Windows to set the initial keyboard focus.
  return TRUE;
}

INT_PTR OnCommand(HWND dialog, int id) {
  // Esc arrives here as IDCANCEL, so it closes the box just as OK does; other ids stay unhandled.
  if (id != IDOK && id != IDCANCEL) return FALSE;
  return EndWith(dialog, id);
}

}  // namespace

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Colour requests come first because their answer is a brush, which Windows takes straight from
  // the return value, not a TRUE or FALSE.
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

void ShowAboutBox() { RunModalDialog(g_hWnd, DLG_ABOUT, AboutProc, 0); }
