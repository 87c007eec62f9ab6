// The options record's rules that need no file: defaults, validity, the scrambling of its two
// text fields, and what happens to the most recent account path at load and at save.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/OptionsRecord.h"

// Nine non-zero bytes; the password uses all nine, the recent path bytes 0..7 cyclically.
extern const unsigned char OPTIONS_KEY[PASSWORD_FIELD_SIZE];

void SetDefaultOptions(OptionsRecord& record);

// version -3, dateFormat 0..3, showState and startShowState 1 or 3.
bool IsValidOptions(const OptionsRecord& record);

void ScramblePassword(OptionsRecord& record);
// Also cuts a password that comes out without a zero at the end of its field.
void UnscramblePassword(OptionsRecord& record);

// Scrambles the path up to and including its terminator; fills the rest of the field with
// values 0..253 from a generator seeded with the path's length, so equal paths give equal bytes.
void ScrambleRecentPath(OptionsRecord& record);
// Unscrambles up to the first zero it produces and zeroes the rest; a path that comes out
// without a zero is cut at the end of its field.
void UnscrambleRecentPath(OptionsRecord& record);

// The recent path becomes folder (ending in "\") + the text after the path's last "\".
// A result that does not fit the field is dropped: the path becomes empty.
void RebaseRecentPath(OptionsRecord& record, const char* folder);

// What a save does with the current account path: longer than 3 characters is recorded, empty
// clears the record, 1..3 characters ("new") leave it as it was.
void RecordCurrentAccount(OptionsRecord& record, const char* currentAccountPath);

// Window size types: 2 (maximised) gives showState 3, 0 (restored) gives 1, others change nothing.
void ApplyShowState(OptionsRecord& record, int sizeType);
