// BalanceBoxes: the two read-out boxes under the register, "Opening Balance " and
// "Ending Balance  ".
#pragma once
#include "register/EditWindw.h"

class BalanceBoxes {
 public:
  BalanceBoxes();

  // Both through SetText, so with commas, or the star texts beyond the display limit.
  void ShowTotals(double ending, double opening);
  void Clear();

  EditWindw m_Ending;  // identifier 1264
  EditWindw m_Opening;  // identifier 1263
};
