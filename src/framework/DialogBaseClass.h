// DialogBaseClass: a modeless dialog built from a control table and attached to its object,
// whose dialog-side operations are called from the shared dialog procedure BaseDialogProc.
#pragma once
#include <windows.h>

#include <string>

#include "framework/WindowBaseClass.h"

class DialogBaseClass : public WindowBaseClass {
 public:
  DialogBaseClass() = default;
  // Destroys a live dialog here, while the dialog-side operations can still be reached safely.
  ~DialogBaseClass() override;

  // Slot 15: the dialog number of the concrete dialog.
  virtual int GetTemplateIndex() = 0;
  // Slots 16 to 22.
  virtual INT_PTR OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual INT_PTR OnInitDialog(HWND focusControl, LPARAM initValue);
  virtual INT_PTR OnDialogCommand(int id, HWND control, UINT code);
  virtual INT_PTR OnDialogNotify(int controlId, NMHDR* header);
  virtual INT_PTR OnDrawItem(int controlId, DRAWITEMSTRUCT* drawing);
  virtual INT_PTR OnCtlColorEdit(HDC dc, HWND edit);
  virtual INT_PTR OnEraseBkgnd(HDC dc);

  // Creates the dialog modelessly with this object as its initialisation value; dialogNumber -1
  // asks GetTemplateIndex. Returns the dialog window or null. An exception is logged, the dialog
  // destroyed, the owner enabled again, and the exception passed on.
  HWND DoModeless(HWND owner, int dialogNumber = -1);

  // Sends message to the operation of slots 16 to 22 that handles it.
  INT_PTR DispatchDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Sets a control's text with its updates locked; null counts as the empty text.
  void SetItemText(int controlId, const char* text);
  // The control's whole text.
  std::string GetItemText(int controlId) const;

  // The dialog procedure of every DialogBaseClass dialog; WM_INITDIALOG's lParam is the object.
  static INT_PTR CALLBACK BaseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
