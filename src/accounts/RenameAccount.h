// Rename Open Account: the open account takes a new name (dialog 11), in its file at once.
#pragma once

// With no account open it does nothing. Cancel changes nothing; a save that fails has told the
// user and leaves the old name, in the window and in the file.
void RenameOpenAccount();
