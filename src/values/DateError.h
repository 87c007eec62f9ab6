// The "Incorrect Date Format" message box, shown over owner with the information icon.
#pragma once
#include <windows.h>
#include "values/DateErrorText.h"

// variant: one of DateErrorVariant.
void ShowDateError(HWND owner, int variant);
