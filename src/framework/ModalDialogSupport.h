// What the modal dialogs share: the data struct that travels with the dialog, ending it from a
// command, and the white background they answer colour requests with.
#pragma once
#include <windows.h>

#include "framework/OwnerWindow.h"

// Keeps the data struct that arrived as WM_INITDIALOG's lParam with the dialog.
inline void KeepDialogData(HWND dialog, LPARAM data) { SetWindowLongPtrA(dialog, GWLP_USERDATA, data); }

// The kept data struct; null for the messages that arrive before WM_INITDIALOG.
template <typename T>
T* DialogData(HWND dialog) {
  return reinterpret_cast<T*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
}

// Ends the dialog with result; the command has been handled.
inline INT_PTR EndWith(HWND dialog, INT_PTR result) {
  EndDialog(dialog, result);
  return TRUE;
}

// The dialog's own background and its static texts are painted with the main window's brush.
inline bool IsColourRequest(UINT message) {
  return message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC;
}
inline INT_PTR DialogBackground() { return reinterpret_cast<INT_PTR>(g_DialogBrush); }
