// Delete Transaction: the row that has the focus leaves the register and the file at once.
#pragma once

constexpr const char* LAST_TRANSACTION_MESSAGE =
    "An account needs at least one transaction.\n"
    "The transaction you are trying to delete is the last remaining transaction.\n"
    "Enter another transaction if you want to delete this transaction.";
constexpr const char* DELETE_TRANSACTION_TITLE = "Delete Transaction";

// Does nothing without an open account or when the focus row shows no record; the last
// remaining row of the list is never deleted.
void DeleteTransaction();
