// Account Info: the seven texts about the open account, edited in the Checking Account Info
// dialog (21) and kept in the account-info record.
#pragma once
#include <cstddef>

// What each box takes; Address and Notes count a line break as two characters.
constexpr std::size_t ACCOUNT_INFO_BOX_CHARS = 255;

// With an account open: shows the dialog with the record's texts; OK stores the seven texts and
// writes the account-info file at once, Cancel stores nothing.
void EditAccountInfo();
