// The Print Range dialog (table 0): every row, or the rows between two dates typed in the
// current date format.
#pragma once
#include "accounts/PrintRows.h"

// Shows the dialog with from and to (keys, "" for none) proposed in its boxes. True with the
// range chosen (From after To already swapped), false when cancelled.
bool AskPrintRange(PrintRange& range);
