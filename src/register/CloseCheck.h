// The check before the open account's register is dropped (Exit, the close box, opening another
// account, creating one): the row in edit is committed and saved, and when the save fails the
// user decides whether to close the account and lose the changes. The question carries the
// title of the command that closes the account.
#pragma once
#include <windows.h>

constexpr char CLOSE_ANYWAY_QUESTION[] =
    "Tarvellan could not save your latest changes.\nClose anyway and lose them?";
constexpr char CLOSE_ANYWAY_TITLE[] = "Exit Tarvellan";

// True when the open account may be closed (or none is open). False when a row cannot be
// committed (the user has been told) or when the save failed and the user chose to keep it open.
// commandTitle is the question's title: CLOSE_ANYWAY_TITLE for Exit and the close box.
bool MayCloseOpenAccount(HWND window, const char* commandTitle);
