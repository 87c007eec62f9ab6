// The state of the one open account: which file, whether it is open, whether rows changed since
// the last save, its header and its register.
#pragma once
#include "data/AccountData.h"
#include "base/PathLimits.h"

class TransactionList;

constexpr char NEW_MARKER[] = "new";  // an account is being chosen or created
constexpr std::size_t CHOSEN_FILE_NAME_SIZE = 256;

extern char CurrentAccountPath[PATH_BUFFER_SIZE];  // "" none, "new", or the open file's path
extern char RequestedAccountPath[PATH_BUFFER_SIZE];  // "" lets the user choose
extern char ChosenAccountName[ACCOUNT_NAME_SIZE];
extern char ChosenFileName[CHOSEN_FILE_NAME_SIZE];
extern bool AccountIsOpen;
extern bool RowsModified;
extern bool LastSaveFailed;  // the account file lacks what the register holds
extern ACCOUNTDATA OpenAccountHeader;  // read at open, built at creation, written at every save
extern TransactionList g_Register;  // the register of the open account
