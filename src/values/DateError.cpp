// Shows the "Incorrect Date Format" message box through the message box seam.
#include "values/DateError.h"

#include "framework/UserSeam.h"

void ShowDateError(HWND owner, int variant) {
  DateErrorText text;
  BuildDateErrorText(variant, text);
  ShowMessageBox(owner, text, DATE_ERROR_TITLE, MB_OK | MB_ICONINFORMATION);
}
