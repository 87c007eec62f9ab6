// The "Incorrect Date Format" message box, shown over owner with the information icon.
#pragma once
#include <windows.h>
#include "values/DateErrorCore.h"

// variant: one of DateErrorVariant.
void ShowDateError(HWND owner, int variant);
