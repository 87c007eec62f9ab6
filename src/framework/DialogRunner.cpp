// The modal and modeless dialog runners: build the template, hand it to the system, free it as
// soon as the call returns.
#include "framework/DialogRunner.h"

#include "framework/DialogTemplate.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

namespace {

HINSTANCE ModuleInstance() { return g_hInstance ? g_hInstance : GetModuleHandleA(nullptr); }

void ShowInsufficientMemory(HWND owner) { ShowMessageBox(owner, "Insufficient memory.", "Tarvellan", MB_OK); }

// A fixed block: the lock only hands out its address, and the system copies the template.
const DLGTEMPLATE* LockTemplate(const TemplateBlock& block) {
  return static_cast<const DLGTEMPLATE*>(GlobalLock(block.get()));
}

}  // namespace

INT_PTR RunModalDialog(HWND owner, int n, DLGPROC proc, LPARAM initValue) {
  return g_ModalDialogSeam(owner, n, proc, initValue);
}

INT_PTR RunModalDialogDirect(HWND owner, int n, DLGPROC proc, LPARAM initValue) {
  const TemplateBlock block = BuildDialogTemplate(n);
  if (!block) {
    ShowInsufficientMemory(owner);
    return 0;
  }
  const INT_PTR result =
      DialogBoxIndirectParamA(ModuleInstance(), LockTemplate(block), owner, proc, initValue);
  GlobalUnlock(block.get());
  return result;
}

HWND CreateModelessDialog(HWND owner, int n, DLGPROC proc, LPARAM initValue) {
  const TemplateBlock block = BuildDialogTemplate(n);
  if (!block) {
    ShowInsufficientMemory(owner);
    return nullptr;
  }
  HWND dialog = CreateDialogIndirectParamA(ModuleInstance(), LockTemplate(block), owner, proc, initValue);
  GlobalUnlock(block.get());
  return dialog;
}
