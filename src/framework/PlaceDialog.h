// Centres a dialog over the main window and gives its controls one font of the main window.
#pragma once
#include <windows.h>

// fontChoice 0: MainFontSet[2]; 2: MainFontSet[4]; any other: MainFontSet[5]. With n below 0 (or
// without a table) the dialog is only moved. Dialog procedures call it first on WM_INITDIALOG.
void PlaceDialog(HWND dialog, int n, int fontChoice, int verticalOffset);

// The font of MainFontSet that a font choice selects.
HFONT DialogFont(int fontChoice);
