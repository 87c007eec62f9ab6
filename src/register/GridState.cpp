// Definitions of the grid's program-wide state (see GridState.h).
#include "register/GridState.h"

TransactionNode* nodeTable[GRID_ROWS] = {};
int32_t lastFilledRow = -1;
GridEvent g_GridEvent = {};
int32_t g_FocusRow = 0;
