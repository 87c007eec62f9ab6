// SetTitle: the main window's caption with or without the open account's name.
#include "data/OpenAccountState.h"
#include "register/MainWindowShared.h"
#include "register/TitleBarCore.h"

void SetTitle(HWND window, bool withAccount) {
  TitleText title;
  BuildWindowTitle(OpenAccountHeader.accountName, sizeof OpenAccountHeader.accountName, withAccount, title);
  SetWindowTextA(window, title);
}
