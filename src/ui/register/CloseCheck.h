// The check before the main window closes (Exit and the close box): the row in edit is committed
// and saved, and when the save fails the user decides whether to close and lose the changes.
#pragma once
#include <windows.h>

constexpr char CLOSE_ANYWAY_QUESTION[] = "Tarvellan could not save your latest changes.\nClose anyway and lose them?";
constexpr char CLOSE_ANYWAY_TITLE[] = "Exit Tarvellan";

// True when the window may close. False when a row cannot be committed (the user has been told)
// or when the save failed and the user chose to keep the program open.
bool MayCloseMainWindow(HWND window);
