// Field input: reading a row back into its record with every check (GetInput), the handling of
// one key in the focused field (RunWindow) and Insert Date (setDateField).
#include "register/FieldInputCore.h"

#include <cstddef>
#include <cstring>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "find/FindDialog.h"
#include "base/BoundedText.h"
#include "base/Log.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/EditRecord.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "values/DateEntry.h"
#include "values/DateError.h"

namespace {
void TellUser(const char* text, const char* title) {
  ShowMessageBox(g_hWnd, text, title, MB_OK | MB_ICONINFORMATION);
}

// Every message about the register's input closes the Find dialog first.
void TellAboutInput(const char* text, const char* title) {
  CloseFindDialog();
  TellUser(text, title);
}

void TellBalanceProblem(int result) {
  const char* message = BalanceErrorMessage(result);
  if (message != nullptr) TellAboutInput(message, BALANCE_ERROR_TITLE);
}

bool IsAcceptedMark(char mark) { return mark == '\0' || mark == 'R'; }

// A mark other than "R" can only come from a damaged or foreign file. While the field still
// shows it unchanged it is no typing to refuse: it stays as stored, so that no stored byte keeps
// the user from leaving the row, running a command or closing the program. The field shows one
// character of it, upper-cased (ES_UPPERCASE applies to set texts too).
bool ShowsStoredMark(const char* text, const TransactionRecord* record) {
  if (record == nullptr || text[0] == '\0' || text[1] != '\0') return false;
  char shown[2] = {record->mark[0], '\0'};
  CharUpperBuffA(shown, 1);
  return text[0] == shown[0] || text[0] == record->mark[0];
}

TransactionRecord* RecordOfRow(int32_t row) {
  if (row < 0 || row >= GRID_ROWS || nodeTable[row] == nullptr) return nullptr;
  return nodeTable[row]->record;
}

// The record's payment or deposit, by the field.
Amount& AmountOf(TransactionRecord& record, int32_t field) {
  return field == PAYMENT_FLD ? record.payment : record.deposit;
}

// A payment or deposit into a listed record. The register counts the write when a byte of it
// changed, so that its balances are walked again; an unchanged amount keeps them.
void StoreAmount(TransactionRecord& record, int32_t field, Amount value) {
  Amount& stored = AmountOf(record, field);
  uint64_t before = 0;
  uint64_t after = 0;
  std::memcpy(&before, &stored, sizeof before);
  std::memcpy(&after, &value, sizeof after);
  if (before == after) return;
  stored = value;
  g_Register.NoteRecordChanged();
}

// The row's copy of the amount last read from the payment or deposit field.
double& CopyOf(EditRecord& row, int32_t field) {
  return field == PAYMENT_FLD ? row.m_Payment : row.m_Deposit;
}

int32_t OtherAmountField(int32_t field) { return field == PAYMENT_FLD ? DEPOSIT_FLD : PAYMENT_FLD; }

// The R field accepts "R" or nothing; anything else is emptied and the focus stays.
bool RunMarkCheck(EditRecord& row) {
  const char* text = row.Fields[R_FLD]->ReadText(FIELD_READ_CHARS);
  if (IsAcceptedMark(text[0]) || ShowsStoredMark(text, RecordOfRow(row.m_Row))) return true;
  TellAboutInput(R_FIELD_MESSAGE, R_FIELD_TITLE);
  row.Fields[R_FLD]->SetText("");
  LogMessage("EditRecord::RunWindow: SetRecordFocus");
  row.SetRecordFocus(-1);
  return false;
}

// The date must be valid before the focus leaves it; on the blank last row an empty date may
// be left upwards (Up, Page Up) without a word.
bool RunDateCheck(EditRecord& row, int32_t keyAction) {
  if (!g_Grid.m_AtListEnd) {
    row.CheckDate();
  } else if (row.DateStatus() == DATE_NOT_VALID) {
    row.CheckDate();
  } else if (row.m_InputStatus == DATE_EMPTY) {
    const bool leavingUpwards = keyAction == KEY_ACTION_UP || keyAction == KEY_ACTION_PAGE_UP;
    if (!row.IsRecordEmpty() || !leavingUpwards) row.CheckDate();
  }
  return row.m_InputStatus != DATE_NOT_VALID;
}

// A typed payment or deposit is checked and stored at once, so that the balances can be checked
// before the focus leaves the field.
bool RunAmountStep(EditRecord& row, bool& amountNotZero) {
  const bool payment = row.m_FocusField == PAYMENT_FLD;
  if (payment) LogMessage("1 EditRecord::RunWindow m_FocusField == PAYMENT_FLD");
  FieldText text;
  row.Fields[row.m_FocusField]->GetInput(text);
  if (payment) {
    LogMessage("3 ERROR EditRecord::RunWindow Fields[m_FocusField]->GetInput(strInput) = %s", text);
  }
  TransactionRecord* record = RecordOfRow(row.m_Row);
  const Amount stored = record != nullptr ? AmountOf(*record, row.m_FocusField) : 0;
  if (row.Fields[row.m_FocusField]->TakeBadFlag() != 0 && !ShowsStoredAmount(text, stored)) {
    CloseFindDialog();
    if (payment) LogMessage("3 EditRecord::RunWindow");
    TellUser(REGISTER_AMOUNT_MESSAGE, AMOUNT_ERROR_TITLE);
    row.m_RowAction = ROW_ACTION_INPUT_ERROR;
    return false;
  }

  const Amount value = TypedAmountValue(text, AMOUNT_STEP_CHARS, stored);
  double& copy = CopyOf(row, row.m_FocusField);
  double& other = CopyOf(row, OtherAmountField(row.m_FocusField));
  copy = value;
  if (record != nullptr) StoreAmount(*record, row.m_FocusField, value);

  const int result = row.CheckBalances(record);
  if (result != BALANCES_OK) {
    TellBalanceProblem(result);
    row.m_RowAction = ROW_ACTION_INPUT_ERROR;
    copy = 0;
    return false;
  }
  if (value != 0) other = 0;
  amountNotZero = value != 0;
  return true;
}

// --- GetInput's steps ---------------------------------------------------------------------------

// field is the one the rejection concerns: the user corrects the row there.
int32_t Rejected(EditRecord& row, int32_t field) {
  row.m_InputStatus = DATE_NOT_VALID;
  row.m_ErrorFlag = 1;
  row.m_ErrorField = field;
  return 1;
}

bool ReadMark(EditRecord& row, TransactionRecord& record) {
  const char* text = row.Fields[R_FLD]->ReadText(FIELD_READ_CHARS);
  const char mark = text[0];
  if (!IsAcceptedMark(mark) && ShowsStoredMark(text, &record)) return true;
  if (!IsAcceptedMark(mark)) {
    TellAboutInput(R_FIELD_MESSAGE, R_FIELD_TITLE);
    row.Fields[R_FLD]->SetText("");
    return false;
  }
  if (record.mark[0] != mark || record.mark[1] != '\0') g_Register.NoteRecordChanged();
  record.mark[0] = mark;
  record.mark[1] = '\0';
  return true;
}

bool ReadDate(EditRecord& row, TransactionRecord& record) {
  FieldText typed;
  CopyText(typed, row.Fields[DATE_FLD]->ReadText(FIELD_READ_CHARS));
  // A date the user has not changed keeps its stored key, whatever year it holds; a damaged key
  // that is no date at all likewise, so that it never keeps the user from closing.
  if (ShowsStoredDate(typed, record.dateKey, g_DateEntry)) {
    row.m_InputStatus = DATE_VALID;
    return true;
  }
  FieldText date;  // ParseDate may cut the text it is given
  CopyText(date, typed);
  if (!g_DateEntry.ParseDate(date)) {
    CloseFindDialog();
    ShowDateError(g_hWnd, DATE_ERROR_REGISTER);
    return false;
  }
  row.m_InputStatus = DATE_VALID;
  CopyText(record.dateKey, g_DateEntry.key());
  record.year = static_cast<uint16_t>(g_DateEntry.year());
  record.dayOfYear = static_cast<uint16_t>(g_DateEntry.dayOfYear());
  return true;
}

void ReadNumAndDescription(EditRecord& row, TransactionRecord& record) {
  CopyPrefix(record.numText, row.Fields[NUM_FLD]->ReadText(FIELD_READ_CHARS), NUM_TEXT_CHARS);
  record.numValue = static_cast<uint16_t>(ParseInteger(record.numText));
  CopyText(record.description, row.Fields[DESC_FLD]->ReadText(FIELD_READ_CHARS));
}

// Both amount fields into the row's copies; false when one is rejected (left in rejected).
bool ReadAmounts(EditRecord& row, TransactionRecord& record, int32_t& rejected) {
  for (int32_t field = PAYMENT_FLD; field <= DEPOSIT_FLD; ++field) {
    rejected = field;
    FieldText text;
    row.Fields[field]->GetInput(text);
    const Amount stored = AmountOf(record, field);
    if (row.Fields[field]->TakeBadFlag() != 0 && !ShowsStoredAmount(text, stored)) {
      if (field == DEPOSIT_FLD) LogMessage("2 EditRecord::GetInput");
      TellAboutInput(REGISTER_AMOUNT_MESSAGE, AMOUNT_ERROR_TITLE);
      return false;
    }
    CopyOf(row, field) = TypedAmountValue(text, FIELD_READ_CHARS, stored);
  }
  return true;
}

// The record keeps one amount. When the balances cannot take it, the record gets the dropped
// amount back: it keeps what was typed until the row is committed successfully.
int32_t KeepOneAmount(EditRecord& row, TransactionRecord& record) {
  // For a key event the field in which the key was pressed decides, else the focus field.
  const int32_t focusField = g_GridEvent.type == EVENT_KEY ? row.m_PrevFocusField : row.m_FocusField;
  const int32_t kept = KeptAmountField(row.m_Payment, row.m_Deposit, focusField);
  const int32_t dropped = OtherAmountField(kept);
  const bool oneTyped = (row.m_Payment == 0) != (row.m_Deposit == 0);
  StoreAmount(record, kept, CopyOf(row, kept));
  StoreAmount(record, dropped, 0);

  const int result = row.CheckBalances(&record);
  if (result != BALANCES_OK) {
    TellBalanceProblem(result);
    StoreAmount(record, dropped, CopyOf(row, dropped));
    return Rejected(row, kept);
  }
  if (!oneTyped) row.Fields[dropped]->SetText("");
  row.m_Payment = 0;
  row.m_Deposit = 0;
  return 0;
}

// The bytes of the record from its date to its description (between its mark and its amounts).
bool DateToDescriptionDiffer(const TransactionRecord& a, const TransactionRecord& b) {
  constexpr std::size_t FROM = offsetof(TransactionRecord, dateKey);
  constexpr std::size_t TO = offsetof(TransactionRecord, payment);
  return std::memcmp(reinterpret_cast<const unsigned char*>(&a) + FROM,
                     reinterpret_cast<const unsigned char*>(&b) + FROM, TO - FROM) != 0;
}

// The steps write into the record as they go: a row rejected at its amounts already has its
// new mark, date, number and description.
int32_t ReadRowInto(EditRecord& row, TransactionRecord& record) {
  if (!ReadMark(row, record)) return Rejected(row, R_FLD);
  if (!ReadDate(row, record)) return Rejected(row, DATE_FLD);
  ReadNumAndDescription(row, record);
  int32_t amountField = PAYMENT_FLD;
  if (!ReadAmounts(row, record, amountField)) return Rejected(row, amountField);
  return KeepOneAmount(row, record);
}

}  // namespace

int32_t EditRecord::GetInput(TransactionRecord* record) {
  m_ErrorFlag = 0;
  m_InputStatus = DATE_NOT_VALID;
  if (record == nullptr) return 0;
  const TransactionRecord before = *record;
  const int32_t result = ReadRowInto(*this, *record);
  // The mark and amounts are counted as they are written, and the balances walked for them
  // already; a new date, number or description is counted here, so that the grid knows the rows
  // it showed have changed. Counting a new amount again would walk the balances once more.
  if (DateToDescriptionDiffer(before, *record)) g_Register.NoteRecordChanged();
  return result;
}

int32_t EditRecord::CheckBalances(TransactionRecord* record) {
  const int result = g_Register.RecomputeBalances();
  if (result == BALANCES_OK) return result;
  if (record == nullptr) return BALANCES_OK;  // nothing typed here reaches the balances
  // The register as it was before this row was changed: its record as last shown.
  const char mark = record->mark[0];
  const Amount payment = record->payment;
  const Amount deposit = record->deposit;
  record->mark[0] = m_ShownMark;
  record->payment = m_ShownPayment;
  record->deposit = m_ShownDeposit;
  g_Register.NoteRecordChanged();
  const bool storedFine = g_Register.RecomputeBalances() == BALANCES_OK;
  record->mark[0] = mark;
  record->payment = payment;
  record->deposit = deposit;
  g_Register.NoteRecordChanged();
  g_Register.RecomputeBalances();
  return storedFine ? result : BALANCES_OK;
}

void EditRecord::RunWindow(GridEvent* event) {
  m_PrevFocusField = m_FocusField;
  m_RowAction = ROW_ACTION_NONE;
  if (event == nullptr || m_FocusField < R_FLD || m_FocusField > DEPOSIT_FLD) return;

  const int32_t keyAction = KeyActionOf(*event);
  Fields[m_FocusField]->m_KeyAction = keyAction;

  bool amountNotZero = false;
  switch (m_FocusField) {
    case R_FLD:
      if (!RunMarkCheck(*this)) return;
      break;
    case DATE_FLD:
      if (keyAction != KEY_ACTION_NONE && !RunDateCheck(*this, keyAction)) return;
      break;
    case PAYMENT_FLD:
    case DEPOSIT_FLD:
      if (keyAction != KEY_ACTION_NONE && !RunAmountStep(*this, amountNotZero)) return;
      break;
    default: break;
  }

  const FieldMove move = MoveForKey(m_FocusField, keyAction, amountNotZero);
  if (move.nextField >= 0) m_FocusField = move.nextField;
  m_RowAction = move.rowAction;
}

void EditRecord::setDateField() {
  if (m_FocusField != DATE_FLD) {
    TellUser(INSERT_DATE_MESSAGE, INSERT_DATE_TITLE);
    LogMessage("EditRecord::setDateField: SetRecordFocus");
    SetRecordFocus(-1);
    return;
  }
  Fields[DATE_FLD]->SetText("");
  DateKey today;
  TodayKey(today);
  const char* date = g_DateEntry.DateKeyToText(today);
  const int32_t end = static_cast<int32_t>(std::strlen(date));
  Fields[DATE_FLD]->SetText(date);
  // The caret after the date, as if it had been typed, so the next keys go on from there.
  Fields[DATE_FLD]->Select(end, end);
  RowsModified = true;
}
