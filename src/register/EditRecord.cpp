// One register row: showing a record, clearing, the emptiness test and the date checks
// (see EditRecord.h).
#include "register/EditRecord.h"

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "register/FieldInputCore.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "values/Amount.h"
#include "values/DateEntry.h"
#include "values/DateError.h"

namespace {
constexpr int32_t FIELD_KINDS[FIELDS_PER_ROW] = {KIND_TEXT,   KIND_TEXT,   KIND_TEXT,   KIND_DESCRIPTION,
                                                 KIND_AMOUNT, KIND_AMOUNT, KIND_BALANCE};

// A text field of a stored record, never read past the field (a foreign file may lack the zero).
template <std::size_t N>
void CopyRecordText(FieldText& out, const char (&field)[N]) {
  CopyPrefix(out, field, N - 1);
}

// The amount text of a payment or deposit: empty for none.
void AmountFieldText(double value, AmountText& out) {
  out[0] = '\0';
  if (value != 0) FormatAmount(value, out);
}

bool IsEmptyText(const char* text) { return text[0] == '\0'; }

// What the emptiness test reads of the mark, Num and description fields.
constexpr std::size_t MARK_CHARS = 1;
constexpr std::size_t NUM_CHARS = 4;
constexpr std::size_t DESCRIPTION_CHARS = 89;
}  // namespace

EditRecord::EditRecord(int32_t firstId)
    : m_FirstId(firstId),
      m_InputStatus(DATE_NOT_VALID),
      m_RowAction(ROW_ACTION_NONE),
      m_Payment(0),
      m_Deposit(0),
      m_Row((firstId - FIRST_FIELD_ID) / GRID_COLUMNS),
      m_FocusField(DATE_FLD),
      m_PrevFocusField(DATE_FLD),
      m_ErrorFlag(0),
      m_ErrorField(DATE_FLD),
      m_ShownMark('\0'),
      m_ShownPayment(0),
      m_ShownDeposit(0) {
  for (int32_t field = 0; field < FIELDS_PER_ROW; ++field) {
    Fields[field] = std::make_unique<EditWindw>(firstId + field, FIELD_KINDS[field]);
  }
}

void EditRecord::ShowRecord(const TransactionRecord* record) {
  if (record == nullptr) return;
  FieldText text;
  CopyRecordText(text, record->mark);
  Fields[R_FLD]->SetText(text);

  DateKey key;
  CopyPrefix(key, record->dateKey, DATE_KEY_SIZE - 1);
  Fields[DATE_FLD]->SetText(g_DateEntry.DateKeyToText(key));

  CopyRecordText(text, record->numText);
  Fields[NUM_FLD]->SetText(text);
  CopyRecordText(text, record->description);
  Fields[DESC_FLD]->SetText(text);

  m_Payment = record->payment;
  m_Deposit = record->deposit;
  m_ShownMark = record->mark[0];
  m_ShownPayment = record->payment;
  m_ShownDeposit = record->deposit;
  AmountText amount;
  AmountFieldText(m_Payment, amount);
  Fields[PAYMENT_FLD]->SetText(amount);
  AmountFieldText(m_Deposit, amount);
  Fields[DEPOSIT_FLD]->SetText(amount);
}

void EditRecord::ShowBalance(double balance) {
  AmountText text;
  FormatAmountLimited(balance, text);
  Fields[BALANCE_FLD]->SetText(text);
}

void EditRecord::ClearRow() {
  for (auto& field : Fields) field->SetText("");
  m_FocusField = DATE_FLD;
  m_ShownMark = '\0';
  m_ShownPayment = 0;
  m_ShownDeposit = 0;
}

bool EditRecord::IsRecordEmpty() {
  return IsEmptyText(Fields[R_FLD]->ReadText(MARK_CHARS)) &&
         IsEmptyText(Fields[NUM_FLD]->ReadText(NUM_CHARS)) &&
         IsEmptyText(Fields[DESC_FLD]->ReadText(DESCRIPTION_CHARS)) &&
         IsEmptyText(Fields[PAYMENT_FLD]->ReadText(FIELD_READ_CHARS)) &&
         IsEmptyText(Fields[DEPOSIT_FLD]->ReadText(FIELD_READ_CHARS));
}

int32_t EditRecord::DateStatus() {
  FieldText date;
  CopyText(date, Fields[DATE_FLD]->ReadText(FIELD_READ_CHARS));
  // A stored key still shown as it was, even a damaged one, is not the user's typing to refuse.
  const TransactionRecord* record = nodeTable[m_Row] != nullptr ? nodeTable[m_Row]->record : nullptr;
  if ((record != nullptr && ShowsStoredDate(date, record->dateKey, g_DateEntry)) ||
      g_DateEntry.ParseDate(date)) {
    m_InputStatus = DATE_VALID;
  } else if (IsEmptyText(Fields[DATE_FLD]->m_Text)) {
    m_InputStatus = DATE_EMPTY;
    // What was typed into a row left without a date is no change; rows that a failed save could
    // not write still are.
    RowsModified = LastSaveFailed;
  } else {
    m_InputStatus = DATE_NOT_VALID;
  }
  return m_InputStatus;
}

int32_t EditRecord::CheckDate() {
  m_InputStatus = DATE_NOT_VALID;
  FieldText date;
  CopyText(date, Fields[DATE_FLD]->ReadText(FIELD_READ_CHARS));
  // A stored key still shown as it was, even a damaged one, is not the user's typing to refuse.
  const TransactionRecord* record = nodeTable[m_Row] != nullptr ? nodeTable[m_Row]->record : nullptr;
  if ((record != nullptr && ShowsStoredDate(date, record->dateKey, g_DateEntry)) ||
      g_DateEntry.ParseDate(date)) {
    m_InputStatus = DATE_VALID;
    return m_InputStatus;
  }
  CloseFindDialog();
  ShowDateError(g_hWnd, DATE_ERROR_REGISTER);
  SetRecordFocus(-1);
  return m_InputStatus;
}

int32_t EditRecord::TakeErrorFlag() {
  const int32_t flag = m_ErrorFlag;
  m_ErrorFlag = 0;
  return flag;
}

void EditRecord::SetRecordFocus(int32_t field) {
  if (field >= 0 && field < FIELDS_PER_ROW) m_FocusField = field;
  if (m_FocusField < 0 || m_FocusField >= FIELDS_PER_ROW) m_FocusField = DATE_FLD;
  Fields[m_FocusField]->SetFocusToField();
  Fields[m_FocusField]->SelectAll();
}
