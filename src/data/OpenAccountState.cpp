// Definitions of the open-account state (see OpenAccountState.h).
#include "data/OpenAccountState.h"

#include "data/TransactionList.h"

// Gives the open account's shared state its storage: empty paths and names, cleared flags and a
// zeroed header, so the program starts with no account open.
char CurrentAccountPath[PATH_BUFFER_SIZE] = {};
char RequestedAccountPath[PATH_BUFFER_SIZE] = {};
char ChosenAccountName[ACCOUNT_NAME_SIZE] = {};
char ChosenFileName[CHOSEN_FILE_NAME_SIZE] = {};
bool AccountIsOpen = false;
bool RowsModified = false;
bool LastSaveFailed = false;
ACCOUNTDATA OpenAccountHeader = {};
TransactionList g_Register;
