// Carrying out an import plan on the register, and taking it back: the ticked rows go into
// their sorted places, matched rows without a Num get the bank's; the undo removes the rows the
// import added that nobody has changed since and takes back the Num fills.
//
// Rows are known by their record's address and the serial the list gave the record: the list's
// sort swaps records (with their serials) between its nodes, so a node may hold another row
// later, and a deleted row's record is taken again for a later row under a new serial.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/TransactionList.h"
#include "data/TransactionRecord.h"
#include "import/ImportPlan.h"

// A row the import added, with the bytes it was added with.
struct AddedRow {
  const TransactionRecord* record = nullptr;
  std::uint32_t serial = 0;
  TransactionRecord bytes;
};

// A register row whose empty Num the import filled in.
struct NumFill {
  const TransactionRecord* record = nullptr;
  std::uint32_t serial = 0;
  char oldNumText[sizeof(TransactionRecord::numText)] = {};
  std::uint16_t oldNumValue = 0;
  char newNumText[sizeof(TransactionRecord::numText)] = {};
  std::uint16_t newNumValue = 0;
};

// What Undo Import needs to know of one import.
struct ImportUndo {
  std::vector<AddedRow> added;
  std::vector<NumFill> fills;
};

struct ApplyResult {
  bool applied = false;  // false: memory ran out and the list is as it was
  ImportUndo undo;
  int balances = BALANCES_OK;  // RecomputeBalances after the import
};

// Inserts the plan's ticked rows, each after the rows it does not sort before (the place the
// register's own sort would give it), and fills the Num of the matched rows that lack one. The
// plan must have been made from this list as it is now.
ApplyResult ApplyImportPlan(const ImportPlan& plan, TransactionList& list);

// What an undo would do now, for the question asked before it.
struct UndoCheck {
  std::size_t toRemove = 0;  // added rows as they were added
  std::size_t changed = 0;  // added rows changed since: kept
  std::size_t gone = 0;  // added rows deleted since
  std::size_t fillsToTake = 0;  // Num fills still as filled
  std::size_t fillsChanged = 0;  // Num fills changed since, or whose row is gone: kept
};
UndoCheck CheckImportUndo(const ImportUndo& undo, const TransactionList& list);

struct UndoResult {
  std::size_t removed = 0;
  std::vector<const TransactionRecord*> kept;  // added rows changed since, left in the register
  std::size_t fillsTaken = 0;
  std::size_t fillsKept = 0;
  int balances = BALANCES_OK;  // RecomputeBalances after the undo
};
UndoResult UndoImport(const ImportUndo& undo, TransactionList& list);

// Whether two records hold the same row (the bytes after a text's terminator do not count).
bool SameRow(const TransactionRecord& a, const TransactionRecord& b);
