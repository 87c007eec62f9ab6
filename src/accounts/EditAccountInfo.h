// Account Info: the seven texts about the open account, edited in the Checking Account Info
// dialog (21) and kept in the account-info record.
#pragma once
#include <cstddef>

// What each box takes; Address and Notes count a line break as two characters.
constexpr std::size_t ACCOUNT_INFO_BOX_CHARS = 255;

// Told when the account-info file could not be written; the texts stay as they were.
constexpr const char* ACCOUNT_INFO_NOT_SAVED_MESSAGE =
    "Tarvellan could not write the account information.\nYour changes have not been saved.";
constexpr const char* ACCOUNT_INFO_NOT_SAVED_TITLE = "Account Info";

// With an account open: shows the dialog with the record's texts; OK stores the seven texts and
// writes the account-info file at once, Cancel stores nothing. When the file cannot be written
// the user is told and the texts go back to what the file holds.
void EditAccountInfo();
