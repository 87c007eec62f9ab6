// The window procedure that runs in front of each register edit control: it turns keys,
// clicks, the wheel and the edit commands (cut, paste, delete, undo) into grid events and notes
// typed changes in RowsModified.
#pragma once
#include <windows.h>

// Replaces the procedure of the edit control with index 0..134, keeping the control's own.
void InstallFieldProc(HWND control, int index);

LRESULT CALLBACK FieldProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
