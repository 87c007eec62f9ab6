// The window-free rules of field input: the key action of an event, where each key leaves the
// focus with which row action, which amount a row keeps, the value a typed amount stands for and
// when a date field stands for the stored key.
#include <gtest/gtest.h>

#include <cmath>

#include "register/FieldInputCore.h"

namespace {

// Cut and paste arrives as a key event but counts as no key action, while a click has an action of
// its own although it is made without a key code.
TEST(EditingRules, KeyActionsOfEvents) {
  struct Case {
    GridEvent event;
    int32_t action;
  };
  const Case cases[] = {
      {MakeKeyEvent(KEY_CODE_TAB, 8), KEY_ACTION_TAB},
      {MakeKeyEvent(KEY_CODE_SHIFT_TAB, 8), KEY_ACTION_SHIFT_TAB},
      {MakeKeyEvent(KEY_CODE_ENTER, 8), KEY_ACTION_ENTER},
      {MakeKeyEvent(KEY_CODE_UP, 8), KEY_ACTION_UP},
      {MakeKeyEvent(KEY_CODE_DOWN, 8), KEY_ACTION_DOWN},
      {MakeKeyEvent(KEY_CODE_PAGE_DOWN, 8), KEY_ACTION_PAGE_DOWN},
      {MakeKeyEvent(KEY_CODE_PAGE_UP, 8), KEY_ACTION_PAGE_UP},
      {MakeKeyEvent(KEY_CODE_CUT_PASTE, 8), KEY_ACTION_NONE},
      {MakeClickEvent(8), KEY_ACTION_CLICK},
  };
  // The key code in the message tells which row of the table failed.
  for (const Case& c : cases) { EXPECT_EQ(KeyActionOf(c.event), c.action) << "key code " << c.event.keyCode; }
}

// The field order is a ring: R, date, Num, description, payment, deposit and back to R. Tab and
// Shift+Tab run round it inside the row, while Enter can also end the row and go to the date field
// of the next one.
TEST(EditingRules, TabAndEnterMoveAlongTheRow) {
  struct Case {
    int32_t field;
    int32_t key;
    // Decides the outcome of Enter in the payment field: with an amount the row is finished and
    // the next row follows, without one the focus goes on to the deposit. Enter in the deposit
    // field finishes the row even at zero.
    bool amountNotZero;
    int32_t nextField;
    // Leaving the date field gives ROW_ACTION_LEFT_DATE in both directions, which lets the caller
    // tell this move from a plain change of field.
    int32_t action;
  };
  const Case cases[] = {
      {R_FLD, KEY_ACTION_TAB, false, DATE_FLD, ROW_ACTION_NEXT_FIELD},
      {R_FLD, KEY_ACTION_ENTER, false, DATE_FLD, ROW_ACTION_NEXT_FIELD},
      {DATE_FLD, KEY_ACTION_TAB, false, NUM_FLD, ROW_ACTION_LEFT_DATE},
      {DATE_FLD, KEY_ACTION_ENTER, false, NUM_FLD, ROW_ACTION_LEFT_DATE},
      {NUM_FLD, KEY_ACTION_ENTER, false, DESC_FLD, ROW_ACTION_NEXT_FIELD},
      {DESC_FLD, KEY_ACTION_TAB, false, PAYMENT_FLD, ROW_ACTION_NEXT_FIELD},
      {PAYMENT_FLD, KEY_ACTION_TAB, true, DEPOSIT_FLD, ROW_ACTION_NEXT_FIELD},
      {PAYMENT_FLD, KEY_ACTION_ENTER, true, DATE_FLD, ROW_ACTION_NEXT_ROW},
      {PAYMENT_FLD, KEY_ACTION_ENTER, false, DEPOSIT_FLD, ROW_ACTION_NEXT_FIELD},
      {DEPOSIT_FLD, KEY_ACTION_TAB, true, R_FLD, ROW_ACTION_NEXT_FIELD},
      {DEPOSIT_FLD, KEY_ACTION_ENTER, false, DATE_FLD, ROW_ACTION_NEXT_ROW},
      // Shift+Tab: the same cycle backwards, leaving the date through its check.
      {R_FLD, KEY_ACTION_SHIFT_TAB, false, DEPOSIT_FLD, ROW_ACTION_NEXT_FIELD},
      {DATE_FLD, KEY_ACTION_SHIFT_TAB, false, R_FLD, ROW_ACTION_LEFT_DATE},
      {NUM_FLD, KEY_ACTION_SHIFT_TAB, false, DATE_FLD, ROW_ACTION_NEXT_FIELD},
      {DESC_FLD, KEY_ACTION_SHIFT_TAB, false, NUM_FLD, ROW_ACTION_NEXT_FIELD},
      {PAYMENT_FLD, KEY_ACTION_SHIFT_TAB, true, DESC_FLD, ROW_ACTION_NEXT_FIELD},
      {DEPOSIT_FLD, KEY_ACTION_SHIFT_TAB, true, PAYMENT_FLD, ROW_ACTION_NEXT_FIELD},
  };
  for (const Case& c : cases) {
    const FieldMove move = MoveForKey(c.field, c.key, c.amountNotZero);
    EXPECT_EQ(move.nextField, c.nextField) << "field " << c.field << ", key " << c.key;
    EXPECT_EQ(move.rowAction, c.action) << "field " << c.field << ", key " << c.key;
  }
}

TEST(EditingRules, UpDownAndPagesLeaveTheFieldAsItIsInEveryField) {
  // Walks the fields by number, so it relies on R_FLD to DEPOSIT_FLD being consecutive.
  for (int32_t field = R_FLD; field <= DEPOSIT_FLD; ++field) {
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_UP, true).rowAction, ROW_ACTION_PREVIOUS_ROW);
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_DOWN, true).rowAction, ROW_ACTION_NEXT_ROW);
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_PAGE_DOWN, true).rowAction, ROW_ACTION_PAGE_DOWN);
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_PAGE_UP, true).rowAction, ROW_ACTION_PAGE_UP);
    // -1 means that the key names no field of its own; a caller must not use it as a field index.
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_DOWN, true).nextField, -1);
    EXPECT_EQ(MoveForKey(field, KEY_ACTION_NONE, true).rowAction, ROW_ACTION_NONE);
  }
}

// A single nonzero amount is kept wherever the focus is: 25 and 0 keep the payment even from the
// deposit field. When both or neither are nonzero the focus decides: the payment field keeps the
// payment, and the other fields tried here keep the deposit, so 25 and 10 with the focus on the
// description keep the 10.
TEST(EditingRules, ARowKeepsTheOnlyAmountTypedOrThatOfTheDecidingField) {
  struct Case {
    double payment;
    double deposit;
    int32_t focusField;
    int32_t kept;
  };
  const Case cases[] = {
      {25, 0, DEPOSIT_FLD, PAYMENT_FLD},  {0, 10, PAYMENT_FLD, DEPOSIT_FLD},
      {25, 10, PAYMENT_FLD, PAYMENT_FLD}, {25, 10, DEPOSIT_FLD, DEPOSIT_FLD},
      {25, 10, DESC_FLD, DEPOSIT_FLD},    {0, 0, PAYMENT_FLD, PAYMENT_FLD},
      {0, 0, DATE_FLD, DEPOSIT_FLD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeptAmountField(c.payment, c.deposit, c.focusField), c.kept)
        << c.payment << " / " << c.deposit << ", focus field " << c.focusField;
  }
}

// The match is made on the text as the field would show it, not on the number. 12.346 is shown as
// 12.35 and matches that, while 5000000 without its decimals does not match 5,000,000. A stored
// zero matches neither "0.00" nor an empty field.
TEST(EditingRules, AFieldShowingTheStoredAmountStandsForIt) {
  struct Case {
    const char* stripped;
    double stored;
    bool shows;
  };
  const Case cases[] = {
      {"5000000.00", 5000000, true},
      {"12.35", 12.346, true},
      {"5000001.00", 5000000, false},
      {"5000000", 5000000, false},
      {"0.00", 0, false},
      {"", 0, false},
      // a damaged file's amounts, as the field shows them (unstripped: they are not digits)
      {"*,***,***.**", 1e300, true},
      {"-*,***,***.**", -1e300, true},
      {"*,***,***.**", 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowsStoredAmount(c.stripped, c.stored), c.shows) << '"' << c.stripped << "\" for " << c.stored;
  }
  // Infinities as the register writes them into a field (the C library's text, with commas).
  for (double damaged : {HUGE_VAL, -HUGE_VAL}) {
    AmountText shown;
    FormatAmount(damaged, shown);
    InsertThousandsCommas(shown);
    EXPECT_TRUE(ShowsStoredAmount(shown, damaged)) << shown;
    // The same text over an ordinary amount must not match, or a damaged display could stand for
    // any value.
    EXPECT_FALSE(ShowsStoredAmount(shown, 5)) << shown;
  }
}

// The text has two digits for the year, so 01/05/50 matches both 1950 and 2050. It must otherwise
// be exactly the shown form: 1/5/50 is the same day but does not match. An empty key is matched by
// nothing, not even 00/00/00.
TEST(EditingRules, ADateFieldShowingTheStoredKeyStandsForIt) {
  struct Case {
    // 0 is month first and 1 is day first, so 01/05/50 and 05/01/50 each stand for 5 January.
    int format;
    const char* text;
    const char* stored;
    bool shows;
  };
  const Case cases[] = {
      {0, "01/05/50", "19500105", true},  {0, "01/05/50", "20500105", true},
      {1, "05/01/50", "19500105", true},  {0, "1/5/50", "19500105", false},
      {0, "01/06/50", "19500105", false}, {0, "", "", false},
      {0, "00/00/00", "", false},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps the format of one case from reaching the next.
    DateEntry dates;
    dates.SetDateFormat(c.format);
    char stored[DATE_KEY_SIZE] = {};
    CopyText(stored, c.stored);
    EXPECT_EQ(ShowsStoredDate(c.text, stored, dates), c.shows) << '"' << c.text << "\" over " << c.stored;
  }
  DateEntry dates;
  // A 7 stands where the terminator belongs after the eight digits. The match must rest on
  // 19500105 alone and not on finding the end of the text. The format is not set here, so this
  // also relies on month first being the default.
  const char unterminated[DATE_KEY_SIZE] = {'1', '9', '5', '0', '0', '1', '0', '5', '7'};
  EXPECT_TRUE(ShowsStoredDate("01/05/50", unterminated, dates));
}

TEST(EditingRules, TypedAmounts) {
  struct Case {
    const char* stripped;
    // The limit on how many characters are read as a number: with 9, "0000001234.56" is cut to
    // "000000123" and gives 123; with 88 it gives 1234.56.
    std::size_t maxChars;
    double stored;
    double value;
  };
  const Case cases[] = {
      {"1234.56", 88, 0, 1234.56},
      {"12.346", 88, 0, 12.346},
      {"", 88, 0, 0},
      // A field that still shows the stored amount stands for it, unrounded.
      {"12.35", 88, 12.346, 12.346},
      {"12.35", 9, 12.346, 12.346},
      {"1234.56", 88, 1234.5551, 1234.5551},
      {"5000000.00", 9, 5000000, 5000000},
      // Anything else typed over it is taken as typed.
      {"12.34", 88, 12.346, 12.34},
      {"", 88, 12.346, 0},
      // The per-key check reads the first nine characters only.
      {"0000001234.56", 9, 0, 123},
      {"0000001234.56", 88, 0, 1234.56},
  };
  for (const Case& c : cases) {
    // The comparison is exact. Where the field still shows the stored amount, the stored value
    // itself must come back: "12.35" over 12.346 gives 12.346, so passing through a field does not
    // round a record.
    EXPECT_EQ(TypedAmountValue(c.stripped, c.maxChars, c.stored), c.value)
        << '"' << c.stripped << "\" over " << c.stored;
  }
}

}  // namespace
