// PLACEHOLDER until the start-up dialog loop is written: it returns at once, so the program
// starts with no account open. The account operations replace this file with the real loop.
#include "shell/StartupDialog.h"

void RunStartupDialog(HWND) {}
