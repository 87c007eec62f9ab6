// The dialogs as data: one header and one control table per dialog number, built into the
// program and handed to the template builder and the placement routine.
#pragma once
#include <cstdint>

#include "framework/DialogIds.h"

struct DialogHeader {
  uint32_t style;  // copied into the template unchanged
  uint8_t reserved;  // 0 in every table
  int16_t x, y;  // copied unconverted (placement moves the dialog anyway)
  uint16_t width, height;  // table units
  const wchar_t* menu;  // empty: no menu
  const wchar_t* windowClass;  // empty: the system's dialog class
  const wchar_t* title;
  int16_t pointSize;  // pointSize and faceName are written only with DS_SETFONT
  const wchar_t* faceName;
};

struct ControlRecord {
  uint16_t x, y, width, height;  // table units
  uint16_t id;
  uint32_t style;  // the builder adds WS_CHILD
  const wchar_t* className;  // null ends a table
  const wchar_t* text;
  uint8_t extraCount = 0;  // zero and ignored: controls get no creation data
  uint8_t extra[10] = {};
};

extern const DialogHeader DialogHeaders[DIALOG_COUNT];

// The control table of each dialog number; null until BuildDialogTables has run.
extern const ControlRecord* DialogTables[DIALOG_COUNT];

// Fills DialogTables (the main window calls it on creation; calling it again changes nothing).
void BuildDialogTables();

// The control table of dialog n, or null when n is out of range or the tables are not built.
const ControlRecord* ControlTable(int n);
