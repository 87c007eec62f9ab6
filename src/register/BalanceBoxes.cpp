// The two balance boxes under the register (see BalanceBoxes.h).
#include "register/BalanceBoxes.h"

#include "register/RegisterLayout.h"
#include "values/Amount.h"

BalanceBoxes::BalanceBoxes()
    : m_Ending(ENDING_BALANCE_BOX_ID, KIND_BALANCE), m_Opening(OPENING_BALANCE_BOX_ID, KIND_BALANCE) {}

void BalanceBoxes::ShowTotals(double ending, double opening) {
  AmountText text;
  FormatAmountLimited(ending, text);
  m_Ending.SetText(text);
  FormatAmountLimited(opening, text);
  m_Opening.SetText(text);
}

void BalanceBoxes::Clear() {
  m_Ending.SetText("");
  m_Opening.SetText("");
}
