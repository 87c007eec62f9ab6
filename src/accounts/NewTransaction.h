// New Transaction: an empty row inserted above the row that has the focus.
#pragma once

// Does nothing without an open account, or when the focus row's date is empty or not valid.
void NewTransaction();
