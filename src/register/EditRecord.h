// EditRecord: one row of the register grid, seven EditWindw fields over one TransactionRecord.
// The showing and clearing of a row and its date checks live in EditRecord.cpp; reading a row
// back (GetInput), the per-key handling (RunWindow) and Insert Date (setDateField) in
// FieldInput.cpp.
#pragma once
#include <cstdint>
#include <memory>

#include "data/TransactionRecord.h"
#include "register/EditWindw.h"
#include "register/GridTypes.h"

class EditRecord {
 public:
  explicit EditRecord(int32_t firstId);
  EditRecord(const EditRecord&) = delete;
  EditRecord& operator=(const EditRecord&) = delete;

  // Mark, date (in the current format), number, description and the two amounts (empty when 0,
  // with commas otherwise); keeps the payment and deposit in the row's copies.
  void ShowRecord(const TransactionRecord* record);
  // The balance field shows the balance, or the star text beyond the display limit.
  void ShowBalance(double balance);
  // Empties all seven fields; the focus field becomes the date.
  void ClearRow();
  // True when the mark, number, description, payment and deposit fields are all empty.
  bool IsRecordEmpty();
  // Status of the typed date without a message: DATE_VALID, DATE_EMPTY (and RowsModified is
  // cleared, unless the last save failed) or DATE_NOT_VALID. Kept in m_InputStatus.
  int32_t DateStatus();
  // DATE_VALID, or the date message and the focus back in this row's focus field.
  int32_t CheckDate();
  // Returns the error flag and clears it.
  int32_t TakeErrorFlag();
  // Unless field is -1 it becomes the focus field; that field gets the focus, all selected.
  void SetRecordFocus(int32_t field);

  // FieldInput.cpp: 0 when the row was accepted into record, 1 when it was rejected (the error
  // flag is then set and the message shown).
  int32_t GetInput(TransactionRecord* record);
  // FieldInput.cpp: one key event in the focused field; leaves m_RowAction.
  void RunWindow(GridEvent* event);
  // FieldInput.cpp: Insert Date for this row.
  void setDateField();
  // FieldInput.cpp: the display-limit check of this row over record (its node's record): the
  // result of RecomputeBalances, but BALANCES_OK when the register cannot show its balances even
  // with the row as it was last shown. Only a typed change is refused, never stored data.
  int32_t CheckBalances(TransactionRecord* record);

  EditWindw& Field(int32_t field) { return *Fields[field]; }

  int32_t m_FirstId;  // identifier of the row's R field, 1130 + 7 * row
  int32_t m_InputStatus;  // DATE_NOT_VALID, DATE_VALID or DATE_EMPTY: the last date check
  int32_t m_RowAction;  // RowAction left by RunWindow
  double m_Payment;  // the amounts last read from the row's amount fields
  double m_Deposit;
  int32_t m_Row;  // (m_FirstId - 1130) / 7
  int32_t m_FocusField;  // field that has or last had the focus; DATE_FLD at start
  int32_t m_PrevFocusField;  // m_FocusField when the current key event arrived
  std::unique_ptr<EditWindw> Fields[FIELDS_PER_ROW];
  int32_t m_ErrorFlag;  // set by GetInput when it rejects the row
  int32_t m_ErrorField;  // the field GetInput last rejected the row for
  char m_ShownMark;  // the mark and amounts ShowRecord last showed (0 after ClearRow):
  double m_ShownPayment;  // what the row stands for until the user changes it
  double m_ShownDeposit;
};
