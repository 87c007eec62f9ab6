// Deleting an account file and its account-info file, after the user confirmed it.
#pragma once

// Lets the user choose an account and confirm; deleting the open account closes it, forgets it
// as the most recently used one and shows the Account dialog.
void DeleteAccount();
