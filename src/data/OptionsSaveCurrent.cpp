// The program's SaveOptions: the open account's path is the one recorded. Kept apart so that
// code using the options without the account state links without it.
#include "accounts/OpenAccountState.h"
#include "data/Options.h"

bool OPTIONS_INIT::SaveOptions() { return SaveOptions(CurrentAccountPath); }
