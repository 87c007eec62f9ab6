// Deleting an account file and its account-info file, after the user confirmed it.
#pragma once

// Lets the user choose an account and confirm; deleting the open account closes it and forgets
// it as the most recently used one. True when the open account was the one deleted: the caller
// then leads the user to another (the Account dialog).
bool DeleteAccount();
