// The account lists: every slot that holds a readable file, shown for opening or deleting.
#pragma once
#include "base/PathLimits.h"

constexpr char OPEN_ACCOUNT_PURPOSE[] = "OPEN EXISTING ACCOUNT";
constexpr char DELETE_ACCOUNT_PURPOSE[] = "DELETE EXISTING ACCOUNT";

// Shows the list for a purpose ("Open Existing Account" for OPEN_ACCOUNT_PURPOSE, "Delete
// Existing Account" for any other). Returns true with the chosen path, and sets
// ChosenAccountName and ChosenFileName; false when nothing was chosen or there was nothing.
bool ChooseAccount(const char* purpose, char (&chosenPath)[PATH_BUFFER_SIZE]);

// False, after "The disk is not ready.", when the current directory shows no entry at all.
bool DiskIsReady();
