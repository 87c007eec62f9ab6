// The rules of field input that need no window: the key action of an event, the row action of
// a key in each field, and the value a typed payment or deposit stands for. Windows-free.
#pragma once
#include <cstdint>
#include <cstring>

#include "base/BoundedText.h"
#include "register/GridTypes.h"
#include "values/Amount.h"
#include "values/DateEntry.h"
#include "values/Numbers.h"

constexpr const char* R_FIELD_MESSAGE = "You can only type the letter \"R\" in this field.";
constexpr const char* R_FIELD_TITLE = "Entry Error";
constexpr const char* INSERT_DATE_MESSAGE = "You must have the cursor in the date field.";
constexpr const char* INSERT_DATE_TITLE = "Incorrect Location";

constexpr std::size_t NUM_TEXT_CHARS = 4;  // what numText keeps of the Num field
constexpr std::size_t AMOUNT_STEP_CHARS = 9;  // what the per-key amount check converts

// The key action a field keeps from an event: a click, or the key of a key event.
inline int32_t KeyActionOf(const GridEvent& event) {
  if (event.subType == SUBTYPE_CLICK) return KEY_ACTION_CLICK;
  if (event.type != EVENT_KEY) return KEY_ACTION_NONE;
  switch (event.keyCode) {
    case KEY_CODE_TAB: return KEY_ACTION_TAB;
    case KEY_CODE_SHIFT_TAB: return KEY_ACTION_SHIFT_TAB;
    case KEY_CODE_ENTER: return KEY_ACTION_ENTER;
    case KEY_CODE_UP: return KEY_ACTION_UP;
    case KEY_CODE_DOWN: return KEY_ACTION_DOWN;
    case KEY_CODE_PAGE_DOWN: return KEY_ACTION_PAGE_DOWN;
    case KEY_CODE_PAGE_UP: return KEY_ACTION_PAGE_UP;
    default: return KEY_ACTION_NONE;
  }
}

// Where a key leaves the focus and what the grid does next, once the field's checks passed.
struct FieldMove {
  int32_t nextField;  // the row's new focus field, -1 to keep it
  int32_t rowAction;
};

// Shift+Tab: the field before, the reverse of Tab's cycle through the row.
inline FieldMove MoveBack(int32_t field) {
  switch (field) {
    case R_FLD: return {DEPOSIT_FLD, ROW_ACTION_NEXT_FIELD};
    case DATE_FLD: return {R_FLD, ROW_ACTION_LEFT_DATE};
    case NUM_FLD: return {DATE_FLD, ROW_ACTION_NEXT_FIELD};
    case DESC_FLD: return {NUM_FLD, ROW_ACTION_NEXT_FIELD};
    case PAYMENT_FLD: return {DESC_FLD, ROW_ACTION_NEXT_FIELD};
    case DEPOSIT_FLD: return {PAYMENT_FLD, ROW_ACTION_NEXT_FIELD};
    default: return {-1, ROW_ACTION_NONE};
  }
}

// The table of moves: field by key action. amountNotZero matters for Enter in the payment field.
inline FieldMove MoveForKey(int32_t field, int32_t keyAction, bool amountNotZero) {
  switch (keyAction) {
    case KEY_ACTION_SHIFT_TAB: return MoveBack(field);
    case KEY_ACTION_UP: return {-1, ROW_ACTION_PREVIOUS_ROW};
    case KEY_ACTION_DOWN: return {-1, ROW_ACTION_NEXT_ROW};
    case KEY_ACTION_PAGE_DOWN: return {-1, ROW_ACTION_PAGE_DOWN};
    case KEY_ACTION_PAGE_UP: return {-1, ROW_ACTION_PAGE_UP};
    case KEY_ACTION_TAB:
    case KEY_ACTION_ENTER: break;
    default: return {-1, ROW_ACTION_NONE};
  }
  const bool enter = keyAction == KEY_ACTION_ENTER;
  switch (field) {
    case R_FLD: return {DATE_FLD, ROW_ACTION_NEXT_FIELD};
    case DATE_FLD: return {NUM_FLD, ROW_ACTION_LEFT_DATE};
    case NUM_FLD: return {DESC_FLD, ROW_ACTION_NEXT_FIELD};
    case DESC_FLD: return {PAYMENT_FLD, ROW_ACTION_NEXT_FIELD};
    case PAYMENT_FLD:
      if (enter && amountNotZero) return {DATE_FLD, ROW_ACTION_NEXT_ROW};
      return {DEPOSIT_FLD, ROW_ACTION_NEXT_FIELD};
    case DEPOSIT_FLD:
      if (enter) return {DATE_FLD, ROW_ACTION_NEXT_ROW};
      return {R_FLD, ROW_ACTION_NEXT_FIELD};
    default: return {-1, ROW_ACTION_NONE};
  }
}

// The amount field whose amount a committed row keeps: the only one typed, or, with both or
// neither, the payment when the deciding focus field is the payment field, else the deposit.
inline int32_t KeptAmountField(Amount payment, Amount deposit, int32_t focusField) {
  if (deposit == 0 && payment != 0) return PAYMENT_FLD;
  if (payment == 0 && deposit != 0) return DEPOSIT_FLD;
  return focusField == PAYMENT_FLD ? PAYMENT_FLD : DEPOSIT_FLD;
}

// Whether an amount field still shows the stored amount as the register wrote it (the text
// stripped to digits and points, or as it is when it holds other characters). Such a text stands
// for the stored amount: committing the row again neither rounds 12.346 to the 12.35 shown nor
// refuses an amount that may not be typed but that the register keeps (a new account's negative
// opening balance becomes a payment of up to 9,999,999.99; a damaged file's amount too large to
// write, shown as stars, or one that is not a number at all).
inline bool ShowsStoredAmount(const char* text, Amount stored) {
  if (stored == 0) return false;
  AmountText shown;
  if (FormatAmount(stored, shown) && std::strcmp(shown, text) == 0) return true;
  InsertThousandsCommas(shown);  // the star text as the field shows it, with its commas
  return std::strcmp(shown, text) == 0;
}

// Whether a date field still shows the stored date key exactly as the register wrote it in the
// current format. Such a text stands for the stored key: committing the row again does not turn
// a stored 1950 or 2150 back into the year the two shown digits would give when typed.
template <std::size_t N>
inline bool ShowsStoredDate(const char* text, const char (&storedKey)[N], const DateEntry& dates) {
  DateKey key;  // a foreign file's key may lack its terminator
  CopyPrefix(key, storedKey, N - 1);
  return key[0] != '\0' && std::strcmp(dates.DateKeyToText(key), text) == 0;
}

// The value of an accepted amount text (already stripped to digits and points); the per-key
// check converts only its first maxChars characters.
inline Amount TypedAmountValue(const char* strippedText, std::size_t maxChars, Amount stored) {
  if (ShowsStoredAmount(strippedText, stored)) return stored;
  char text[96];  // a register field holds at most 88 characters
  CopyPrefix(text, strippedText, maxChars);
  return ParseDecimal(text);
}
