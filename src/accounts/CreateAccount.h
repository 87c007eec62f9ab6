// Creating a new account from the last statement: name, ending balance and date.
#pragma once

// Runs the three dialogs and, when all were answered, writes and opens the new account.
// Cancel anywhere, or no free slot, leaves everything as it was.
void CreateAccount();

// Puts the path of the first account slot (the sample slot left out) whose file does not exist
// into CurrentAccountPath and returns true; false when every slot is taken.
bool FindFreeAccountSlot();
