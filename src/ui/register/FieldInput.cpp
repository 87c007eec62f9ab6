// PLACEHOLDER until field input is written: rows are accepted unchanged and keys map to no
// action. To be replaced whole.
#include "ui/register/EditRecord.h"

int32_t EditRecord::GetInput(TransactionRecord*) { return 0; }
void EditRecord::RunWindow(GridEvent*) { m_RowAction = ROW_ACTION_NONE; }
void EditRecord::setDateField() {}
