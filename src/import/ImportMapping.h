// How one row of a statement becomes a register row: the date key with its year and day of the
// year, the Num, the description from the payee and the memo, the amount as a payment or a
// deposit, and the mark, each as the register itself would have stored it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/TransactionRecord.h"
#include "import/Statement.h"
#include "values/Amount.h"

// The preview's choices that change how the rows are mapped.
struct MappingChoices {
  bool addMemo = false;  // "Add the memo to the description"
  bool wrongSign = false;  // "Amounts have the wrong sign"
  bool markReconciled = false;  // "Mark them reconciled (R)"
};

constexpr std::size_t IMPORT_NUM_DIGITS = 4;  // a longer check number goes into the description
// What the register's description field reads back: a longer text would be cut the next time
// the row is committed.
constexpr std::size_t IMPORT_DESCRIPTION_CHARS = 88;

// One row of the statement as it would go into the register.
struct MappedRow {
  TransactionRecord record;  // zero bytes past every terminator
  std::int64_t cents = 0;  // after the sign choice: below 0 a payment, above 0 a deposit
  std::string error;  // not empty: the row cannot be imported, and why
  bool descriptionCut = false;  // the description was longer than the register keeps
  std::string cutOff;  // what the cut left out (Windows-1252)
};

MappedRow MapImportedRow(const ImportedRow& row, const MappingChoices& choices);

// A whole number of cents as the register stores the same amount typed into its field: the
// text "1234.56" converted as the field's text is.
Amount AmountOfCents(std::int64_t cents);
