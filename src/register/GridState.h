// The grid's program-wide state, read and written by the grid, field input, the register events
// and the account operations. Windows-free.
#pragma once
#include <cstdint>
#include "register/GridTypes.h"
#include "register/RegisterLayout.h"

struct TransactionNode;

extern TransactionNode* nodeTable[GRID_ROWS];  // the node each row shows, or null
extern int32_t lastFilledRow;  // last row showing a record, -1 when none
extern GridEvent g_GridEvent;  // the current event, kept after it is processed
extern int32_t g_FocusRow;  // copy of the grid's m_Focus that other code reads
