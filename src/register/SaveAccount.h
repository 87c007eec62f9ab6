// Saving the open account after a change of its rows.
#pragma once

// Moves the edited row into place and writes the account file and its account-info file;
// RowsModified stays set only when the account file could not be written. With no account open
// it only says so ("File Error").
void SaveAccount();
