// Opening, saving and closing the one open account (its state is in OpenAccountState.h).
#pragma once

// The title of the command, and of its question before the open account is closed unsaved.
constexpr char OPEN_ACCOUNT_TITLE[] = "Open Existing Account";

// Opens the file named by RequestedAccountPath, or lets the user choose one from the account
// list when it is empty; does nothing when it holds "new". Success shows as AccountIsOpen.
void OpenAccount();

// Empties the grid, the register and the title; no file is touched.
void CloseAccount();
