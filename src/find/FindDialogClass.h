// FindDialog: the modeless Find dialog (dialog 20) on DialogBaseClass. "Find Next" sends the
// registered find message to its owner; it never searches by itself.
#pragma once
#include "framework/DialogBaseClass.h"

class FindDialog : public DialogBaseClass {
 public:
  FindDialog() = default;
  ~FindDialog() override;

  int GetTemplateIndex() override;
  INT_PTR OnInitDialog(HWND focusControl, LPARAM initValue) override;
  INT_PTR OnDialogCommand(int id, HWND control, UINT code) override;
  // The dialog also goes when its owner is destroyed: FindDialogWindow must not outlive it.
  void OnDestroy() override;

  void EnableFindNext();
  void DisableFindNext();
  void ReadControls();
};

// The program's one find dialog object, created on first use.
FindDialog& TheFindDialog();
