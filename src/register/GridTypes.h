// The register grid's vocabulary, shared by the grid, field input and the register events:
// field indexes and kinds, key actions, the GridEvent and the RowAction values. Windows-free.
#pragma once
#include <cstdint>

// Field indexes within a row (m_FocusField values and column numbers).
enum FieldIndex : int32_t {
  R_FLD = 0,
  DATE_FLD = 1,
  NUM_FLD = 2,
  DESC_FLD = 3,
  PAYMENT_FLD = 4,
  DEPOSIT_FLD = 5,
  BALANCE_FLD = 6,
};
constexpr int32_t FIELDS_PER_ROW = 7;

// EditWindw kinds.
enum FieldKind : int32_t {
  KIND_TEXT = 0,
  KIND_DESCRIPTION = 1,
  KIND_AMOUNT = 2,
  KIND_BALANCE = 3,
};

// The key action a field keeps from the last event that reached it.
enum KeyAction : int32_t {
  KEY_ACTION_NONE = 0,
  KEY_ACTION_TAB = 1,
  KEY_ACTION_ENTER = 2,
  KEY_ACTION_UP = 3,
  KEY_ACTION_DOWN = 4,
  KEY_ACTION_PAGE_DOWN = 6,
  KEY_ACTION_PAGE_UP = 7,
  KEY_ACTION_SHIFT_TAB = 8,
  KEY_ACTION_CLICK = 10,
};

// GridEvent types, sub-types and key codes.
constexpr int32_t EVENT_MOUSE = 1;  // a click or the scroll bar
constexpr int32_t EVENT_KEY = 2;
constexpr int32_t EVENT_INSERT_DATE = 5;
constexpr int32_t SUBTYPE_NONE = 0;
constexpr int32_t SUBTYPE_CLICK = 3;
constexpr int32_t SUBTYPE_THUMB = 4;  // scroll-bar thumb released
constexpr int32_t KEY_CODE_NONE = 0;
constexpr int32_t KEY_CODE_PAGE_DOWN = 1;
constexpr int32_t KEY_CODE_UP = 2;
constexpr int32_t KEY_CODE_PAGE_UP = 3;
constexpr int32_t KEY_CODE_TAB = 9;
constexpr int32_t KEY_CODE_DOWN = 10;
constexpr int32_t KEY_CODE_SHIFT_TAB = 11;
constexpr int32_t KEY_CODE_ENTER = 13;
constexpr int32_t KEY_CODE_CUT_PASTE = 32;

struct GridEvent {
  int32_t type;  // EVENT_MOUSE, EVENT_KEY or EVENT_INSERT_DATE
  int32_t unused[3];  // 0, or -1 after HandleClick rewrites the event
  int32_t subType;  // SUBTYPE_*
  int32_t keyCode;  // KEY_CODE_*
  int32_t fieldIndex;  // control identifier - 1130, or the thumb position
};
static_assert(sizeof(GridEvent) == 28, "GridEvent has seven 32-bit slots");

// What RunWindow leaves for ProcessEvent to carry out.
enum RowAction : int32_t {
  ROW_ACTION_NONE = 0,
  ROW_ACTION_NEXT_ROW = 1,
  ROW_ACTION_PREVIOUS_ROW = 2,
  ROW_ACTION_PAGE_DOWN = 4,
  ROW_ACTION_PAGE_UP = 5,
  ROW_ACTION_LEFT_DATE = 8,
  ROW_ACTION_NEXT_FIELD = 9,
  ROW_ACTION_INPUT_ERROR = 11,
};

// Results of a row's date check (EditRecord::m_InputStatus).
constexpr int32_t DATE_NOT_VALID = 0;
constexpr int32_t DATE_VALID = 1;
constexpr int32_t DATE_EMPTY = 2;

// A key event: type 2, sub-type 0, the key code and the field index.
inline GridEvent MakeKeyEvent(int32_t keyCode, int32_t fieldIndex) {
  return GridEvent{EVENT_KEY, {0, 0, 0}, SUBTYPE_NONE, keyCode, fieldIndex};
}
// A click: type 1, sub-type 3, no key.
inline GridEvent MakeClickEvent(int32_t fieldIndex) {
  return GridEvent{EVENT_MOUSE, {0, 0, 0}, SUBTYPE_CLICK, KEY_CODE_NONE, fieldIndex};
}
