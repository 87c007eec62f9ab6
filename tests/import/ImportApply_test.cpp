// Applying an import plan to the register and undoing it: sorted places, balances, Num fills,
// importing the same file twice, and an undo that keeps what the user changed since.
#include "import/ImportApply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "import/ImportRows.h"

using importtest::Bank;
using importtest::Fill;
using importtest::Order;
using importtest::Reg;
using importtest::StatementOf;

namespace {

ApplyResult PlanAndApply(const Statement& statement, TransactionList& list, const PlanOptions& options = {}) {
  return ApplyImportPlan(BuildImportPlan(statement, list, options), list);
}

TransactionNode* NodeOf(const TransactionList& list, const char* description) {
  for (TransactionNode* n = list.first(); n != nullptr; n = n->next) {
    if (std::strcmp(n->record->description, description) == 0) return n;
  }
  return nullptr;
}

// A file with a bit of everything: a match with a Num fill, identical rows, a possible
// duplicate, a long check number, a cut description, a row for the reconciled past and an error.
Statement MixedStatement() {
  ImportedRow broken = Bank("1/9/09", 0, "");
  broken.error = "unreadable";
  return StatementOf({Bank("1/7/09", -5000, "GROCER MART", "1234"), Bank("1/8/09", -350, "COFFEE"),
                      Bank("1/8/09", -350, "COFFEE"), Bank("1/10/09", -700, "KIOSK"),
                      Bank("1/12/09", -12000, "RENT", "123456"),
                      Bank("1/12/09", 250000, std::string(95, 'S').c_str()), Bank("12/30/08", -999, "FEE"),
                      broken});
}

void FillMixedRegister(TransactionList& list) {
  Fill(list, {Reg("12/1/08", 100000, "OPENING BALANCE"), Reg("1/5/09", -5000, "groceries"),
              Reg("1/9/09", -700, "misc"), Reg("1/11/09", -700, "things")});
  list.first()->record->mark[0] = 'R';
  list.NoteRecordChanged();
  list.RecomputeBalances();
}

}  // namespace

TEST(ImportApply, RowsGoWhereTheRegistersOwnSortPutsThem) {
  const std::vector<TransactionRecord> existing = {
      Reg("1/1/09", 100000, "OPENING"), Reg("1/5/09", -100, "five 101", "101"),
      Reg("1/5/09", -100, "five 103", "103"), Reg("1/5/09", -100, "five none"),
      Reg("1/10/09", -100, "ten none")};
  const Statement statement =
      StatementOf({Bank("1/10/09", -200, "new ten"), Bank("1/5/09", -200, "new five 102", "102"),
                   Bank("1/5/09", -200, "new five none"), Bank("1/5/09", -200, "new five 103", "103"),
                   Bank("12/31/08", -200, "new first"), Bank("2/1/09", -200, "new last"),
                   Bank("1/5/09", -200, "new five 100", "100")});
  TransactionList imported;
  Fill(imported, existing);
  ASSERT_TRUE(PlanAndApply(statement, imported).applied);

  // The same rows appended one by one and moved into place by the register's sort.
  TransactionList typed;
  Fill(typed, existing);
  for (const ImportedRow& row : statement.rows)
    typed.SortEditedRow(typed.AppendRecord(MapImportedRow(row, {}).record));
  EXPECT_EQ(Order(imported), Order(typed));
  EXPECT_EQ(
      Order(imported),
      "new first,OPENING,new five 100,five 101,new five 102,five 103,new five 103,five none,new five none,"
      "ten none,new ten,new last");
}

TEST(ImportApply, TheBlankRowToTypeInStaysLastAndTheBalancesAreRecomputed) {
  TransactionList list;
  Fill(list, {Reg("1/1/09", 100000, "OPENING BALANCE"), Reg("", 0, "")});
  list.first()->record->mark[0] = 'R';
  list.NoteRecordChanged();
  list.RecomputeBalances();
  const ApplyResult result =
      PlanAndApply(StatementOf({Bank("1/3/09", -2550, "FUEL"), Bank("1/2/09", 10001, "SALARY")}), list);
  ASSERT_TRUE(result.applied);
  EXPECT_EQ(result.balances, BALANCES_OK);
  EXPECT_EQ(Order(list), "OPENING BALANCE,SALARY,FUEL,");
  EXPECT_TRUE(IsRowToTypeIn(list, list.last()));
  EXPECT_DOUBLE_EQ(list.endingBalance(), 1000.00 + 100.01 - 25.50);
  EXPECT_TRUE(list.KeptBalancesHold());
  ASSERT_EQ(result.undo.added.size(), 2u);
  EXPECT_EQ(result.undo.added[0].record, NodeOf(list, "SALARY")->record);
  EXPECT_TRUE(SameRow(result.undo.added[1].bytes, *NodeOf(list, "FUEL")->record));
}

TEST(ImportApply, ANumFillMovesTheRowAmongItsDateAndTheUndoTakesItBack) {
  TransactionList list;
  Fill(list,
       {Reg("1/5/09", -100, "check", "300"), Reg("1/5/09", -100, "first"), Reg("1/5/09", -5000, "rent")});
  const ApplyResult result = PlanAndApply(StatementOf({Bank("1/5/09", -5000, "RENT", "250")}), list);
  ASSERT_TRUE(result.applied);
  EXPECT_TRUE(result.undo.added.empty());
  ASSERT_EQ(result.undo.fills.size(), 1u);
  EXPECT_EQ(result.undo.fills[0].record, NodeOf(list, "rent")->record);
  EXPECT_STREQ(NodeOf(list, "rent")->record->numText, "250");
  EXPECT_EQ(+NodeOf(list, "rent")->record->numValue, 250);
  EXPECT_EQ(Order(list), "rent,check,first");  // numbered rows first on a date, by number

  const UndoResult undone = UndoImport(result.undo, list);
  EXPECT_EQ(undone.fillsTaken, 1u);
  EXPECT_STREQ(NodeOf(list, "rent")->record->numText, "");
  EXPECT_EQ(+NodeOf(list, "rent")->record->numValue, 0);
  // Unnumbered again, the register's sort moves it behind the numbered rows of its date.
  EXPECT_EQ(Order(list), "check,rent,first");
}

TEST(ImportApply, ImportingTheSameFileTwiceAddsNothing) {
  for (const bool reconciled : {false, true}) {
    TransactionList list;
    FillMixedRegister(list);
    PlanOptions options;
    options.mapping.markReconciled = reconciled;
    const ApplyResult first = PlanAndApply(MixedStatement(), list, options);
    ASSERT_TRUE(first.applied);
    EXPECT_EQ(first.undo.added.size(), 5u) << reconciled;  // two coffees, rent, salary, fee
    EXPECT_EQ(first.undo.fills.size(), 1u) << reconciled;
    const std::string after = Order(list);

    const ImportPlan again = BuildImportPlan(MixedStatement(), list, options);
    const ImportTotals totals = TotalsOf(again);
    EXPECT_EQ(totals.added, 0u) << reconciled;
    EXPECT_EQ(totals.numFills, 0u) << reconciled;
    EXPECT_EQ(totals.matches, 6u) << reconciled;
    EXPECT_EQ(totals.possibleDuplicates, 1u) << reconciled;  // KIOSK, as the first time
    EXPECT_EQ(totals.errors, 1u) << reconciled;
    const ApplyResult second = ApplyImportPlan(again, list);
    EXPECT_TRUE(second.undo.added.empty()) << reconciled;
    EXPECT_TRUE(second.undo.fills.empty()) << reconciled;
    EXPECT_EQ(Order(list), after) << reconciled;
  }
}

TEST(ImportApply, OverManyCrowdedFilesTheSecondImportAddsNothingAndUndoGivesTheRowsBack) {
  // Few days, amounts, names and numbers, so that candidates crowd and tie.
  const char* const names[] = {"GROCER MART", "grocer", "FUEL", "fuel stop", "misc", "COFFEE"};
  const char* const numbers[] = {"", "", "", "101", "102", "123456"};
  unsigned state = 1;
  const auto next = [&](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  const auto date = [&](char(&text)[16]) { FormatText(text, "1/%u/09", 1 + next(12)); };
  for (int seed = 0; seed < 1000; ++seed) {
    TransactionList list;
    std::vector<TransactionRecord> reg;
    for (unsigned i = 0, n = 1 + next(15); i < n; ++i) {  // an open account holds a row
      char text[16];
      date(text);
      const unsigned k = next(6);
      reg.push_back(Reg(text, -100 * (1 + static_cast<std::int64_t>(next(3))), names[k],
                        k == 5 ? "" : numbers[next(5)]));
    }
    std::stable_sort(reg.begin(), reg.end(), [](const TransactionRecord& a, const TransactionRecord& b) {
      return RecordSortsBefore(a, b);
    });
    Fill(list, reg);
    std::vector<ImportedRow> rows;
    for (unsigned i = 0, n = next(15); i < n; ++i) {
      char text[16];
      date(text);
      rows.push_back(
          Bank(text, -100 * (1 + static_cast<std::int64_t>(next(3))), names[next(6)], numbers[next(6)]));
    }
    const Statement statement = StatementOf(rows);

    const ImportPlan first = BuildImportPlan(statement, list, {});
    std::set<const TransactionRecord*> matched;
    for (const PlannedRow& row : first.rows) {
      const bool unique = row.match == nullptr || matched.insert(row.match).second;
      EXPECT_TRUE(unique) << "seed " << seed;
    }
    const auto bytes = [&] {
      std::vector<std::string> all;
      for (const TransactionNode* n = list.first(); n != nullptr; n = n->next) {
        all.emplace_back(reinterpret_cast<const char*>(n->record), sizeof(TransactionRecord));
      }
      std::sort(all.begin(), all.end());
      return all;
    };
    const std::vector<std::string> before = bytes();
    const ApplyResult applied = ApplyImportPlan(first, list);
    ASSERT_TRUE(applied.applied);
    EXPECT_EQ(applied.undo.added.size(), TotalsOf(first).added) << "seed " << seed;
    const ImportTotals again = TotalsOf(BuildImportPlan(statement, list, {}));
    // A Num the first import filled in can settle a tie it left as a possible duplicate, so the
    // second may fill one more Num; it adds no row.
    EXPECT_EQ(again.added, 0u) << "seed " << seed;
    UndoImport(applied.undo, list);
    EXPECT_EQ(bytes(), before) << "seed " << seed;
  }
}

TEST(ImportApply, ABankThatReusesAnIdStillAddsEachRowOnce) {
  ImportedRow fee = Bank("2/1/09", -1000, "SERVICE FEE");
  ImportedRow other = Bank("2/3/09", -250, "SERVICE FEE");
  fee.bankId = other.bankId = "FEE0001";
  TransactionList list;
  Fill(list, {Reg("1/1/09", 100000, "OPENING BALANCE")});
  EXPECT_EQ(PlanAndApply(StatementOf({fee, other}), list).undo.added.size(), 2u);
  // The next download gives the same rows new ids.
  fee.bankId = "A";
  other.bankId = "B";
  EXPECT_EQ(TotalsOf(BuildImportPlan(StatementOf({fee, other}), list, {})).added, 0u);
}

TEST(ImportApply, UndoRemovesTheUnchangedRowsAndKeepsTheChangedOnes) {
  TransactionList list;
  FillMixedRegister(list);
  const ApplyResult result = PlanAndApply(MixedStatement(), list);
  ASSERT_TRUE(result.applied);

  // The user changes one imported row, deletes another, and edits a date so that the sort swaps
  // records between nodes across the imported rows.
  TransactionNode* fee = NodeOf(list, "FEE");
  fee->record->mark[0] = 'R';
  list.NoteRecordChanged();
  list.Unlink(NodeOf(list, "RENT (#123456)"));
  TransactionNode* misc = NodeOf(list, "misc");
  const TransactionRecord* miscRecord = misc->record;
  const TransactionRecord moved = Reg("1/13/09", -700, "misc");
  std::memcpy(misc->record->dateKey, moved.dateKey, sizeof moved.dateKey);
  misc->record->year = moved.year;
  misc->record->dayOfYear = moved.dayOfYear;
  list.NoteRecordChanged();
  ASSERT_TRUE(list.SortEditedRow(misc));
  ASSERT_NE(misc->record, miscRecord);

  const UndoCheck check = CheckImportUndo(result.undo, list);
  EXPECT_EQ(check.toRemove, 3u);
  EXPECT_EQ(check.changed, 1u);
  EXPECT_EQ(check.gone, 1u);
  EXPECT_EQ(check.fillsToTake, 1u);

  const UndoResult undone = UndoImport(result.undo, list);
  EXPECT_EQ(undone.removed, 3u);
  ASSERT_EQ(undone.kept.size(), 1u);
  EXPECT_EQ(undone.kept[0], NodeOf(list, "FEE")->record);
  EXPECT_EQ(undone.fillsTaken, 1u);
  EXPECT_EQ(Order(list), "OPENING BALANCE,FEE,groceries,things,misc");
  EXPECT_STREQ(NodeOf(list, "groceries")->record->numText, "");
  EXPECT_TRUE(list.KeptBalancesHold());
}

TEST(ImportApply, UndoKeepsANumTheUserChangedSince) {
  TransactionList list;
  Fill(list, {Reg("1/5/09", -5000, "rent")});
  const ApplyResult result = PlanAndApply(StatementOf({Bank("1/5/09", -5000, "RENT", "250")}), list);
  ASSERT_EQ(result.undo.fills.size(), 1u);
  CopyText(list.first()->record->numText, "251");
  list.first()->record->numValue = 251;
  list.NoteRecordChanged();
  EXPECT_EQ(CheckImportUndo(result.undo, list).fillsChanged, 1u);
  const UndoResult undone = UndoImport(result.undo, list);
  EXPECT_EQ(undone.fillsKept, 1u);
  EXPECT_STREQ(list.first()->record->numText, "251");
}

TEST(ImportApply, AnUndoThatEmptiesTheListLeavesARowToTypeIn) {
  TransactionList list;
  Fill(list, {Reg("1/1/09", 100000, "OPENING BALANCE")});
  const ApplyResult result = PlanAndApply(StatementOf({Bank("1/3/09", -2550, "FUEL")}), list);
  list.Unlink(NodeOf(list, "OPENING BALANCE"));
  EXPECT_EQ(UndoImport(result.undo, list).removed, 1u);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_TRUE(IsBlankRecord(*list.first()->record));
}

// A deleted row's record is taken again for the next new row: the user deletes an imported row
// and types it again. That row is the user's now; the undo counts the imported one as gone and
// leaves the new one, and a Num fill whose row went the same way is not taken from its successor.
TEST(ImportApply, UndoTellsARowTypedAgainInADeletedRowsPlaceFromTheImportedOne) {
  TransactionList list;
  Fill(list, {Reg("1/5/09", -5000, "rent")});
  const ApplyResult result =
      PlanAndApply(StatementOf({Bank("1/5/09", -5000, "RENT", "250"), Bank("1/7/09", -2550, "FUEL")}), list);
  ASSERT_TRUE(result.applied);
  ASSERT_EQ(result.undo.fills.size(), 1u);

  for (const char* description : {"FUEL", "rent"}) {
    TransactionNode* gone = NodeOf(list, description);
    const TransactionRecord row = *gone->record;
    const TransactionRecord* record = gone->record;
    list.Unlink(gone);
    TransactionNode* typed = list.AppendEmpty();
    ASSERT_EQ(typed->record, record);  // the same record, for another row
    *typed->record = row;
    list.NoteRecordChanged();
  }

  const UndoCheck check = CheckImportUndo(result.undo, list);
  EXPECT_EQ(check.toRemove, 0u);
  EXPECT_EQ(check.changed, 0u);
  EXPECT_EQ(check.gone, 1u);
  EXPECT_EQ(check.fillsToTake, 0u);
  const UndoResult undone = UndoImport(result.undo, list);
  EXPECT_EQ(undone.removed, 0u);
  EXPECT_EQ(undone.fillsTaken, 0u);
  EXPECT_EQ(Order(list), "FUEL,rent");
  EXPECT_STREQ(NodeOf(list, "rent")->record->numText, "250");
}
