// PlaceDialog: centres a dialog over the main window (its current corner and kept size) and sends
// one of the main window's fonts to every control of the dialog's table.
#include "framework/PlaceDialog.h"

#include "framework/DialogTables.h"
#include "framework/OwnerWindow.h"

HFONT DialogFont(int fontChoice) {
  switch (fontChoice) {
    case 0: return MainFontSet[BOLD_LARGE_FONT_SLOT];
    case 2: return MainFontSet[SANS_SERIF_FONT_SLOT];
    default: return MainFontSet[MAIN_WINDOW_FONT_SLOT];
  }
}

void PlaceDialog(HWND dialog, int n, int fontChoice, int verticalOffset) {
  RECT own = {};
  GetWindowRect(dialog, &own);
  const int w = own.right - own.left;
  const int h = own.bottom - own.top;

  RECT main = {};
  if (g_hWnd != nullptr) GetWindowRect(g_hWnd, &main);
  const int mainWidth = g_MainWindowRect.right - g_MainWindowRect.left;
  const int mainHeight = g_MainWindowRect.bottom - g_MainWindowRect.top;

  // Truncating towards zero: a dialog taller than the main window rises above its top.
  const int x = main.left + (mainWidth - w) / 2;
  const int y = main.top + (mainHeight - h) / 2;
  MoveWindow(dialog, x, y + verticalOffset, w, h, FALSE);

  const HFONT font = DialogFont(fontChoice);
  // Where two controls share an id, GetDlgItem finds the first each time.
  for (const ControlRecord* control = ControlTable(n); control != nullptr && control->className; ++control) {
    SendDlgItemMessageA(dialog, control->id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}
