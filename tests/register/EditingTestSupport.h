// What the register editing tests through the real program share: the Household account file
// built from rows, an account opened through the start-up dialog, the grid's cells read by row
// and column, and message boxes checked and answered.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "framework/DialogIds.h"
#include "register/GridRecords.h"
#include "register/RegisterLayout.h"

namespace editing_test {

using e2e::Bytes;
using e2e::Window;

constexpr int R_COL = 0, DATE_COL = 1, NUM_COL = 2, DESC_COL = 3, PAYMENT_COL = 4, DEPOSIT_COL = 5,
              BALANCE_COL = 6;
constexpr char ACCOUNT_NAME[] = "Household";
constexpr char DATE_MESSAGE_END[] = "\n\nOr delete this transaction.";

inline int FieldId(int row, int column) { return FieldIdOf(row, column); }

using fixture::RecordsOf;
using fixture::Row;
using grid_records::Item;
using grid_records::Items;

// The test's account file: the Household account holding rows.
inline Bytes AccountBytes(const std::vector<TransactionRecord>& rows) {
  return fixture::AccountFileBytes(ACCOUNT_NAME, rows);
}

inline std::string Describe(const TransactionRecord& r) {
  char text[200];
  FormatText(text, "[%s|%s|%s|%u|%s|%.4f|%.4f]", r.mark, r.dateKey, r.numText, r.numValue, r.description,
             r.payment, r.deposit);
  return text;
}

inline std::vector<std::string> Describe(const std::vector<TransactionRecord>& rows) {
  std::vector<std::string> out;
  for (const TransactionRecord& row : rows) out.push_back(Describe(row));
  return out;
}

// A test that starts the program with an account file of its own, opened through the start-up
// dialog's "Open Existing Account".
class EditingTest : public e2e::AppTest {
 protected:
  e2e::App& OpenWith(const std::vector<TransactionRecord>& rows, const e2e::LaunchOptions& options = {}) {
    EXPECT_TRUE(profile().Write(AccountPath(), AccountBytes(rows)));
    return OpenExisting(options);
  }

  // Starts the program (again) and opens the account file that is there.
  e2e::App& OpenExisting(const e2e::LaunchOptions& options = {}) {
    OpenFromStartup(Start(options));
    return *current_;
  }

  // Starts the program (again) up to its start-up dialog.
  e2e::App& Start(const e2e::LaunchOptions& options = {}) {
    current_ = &Launch(options);
    return *current_;
  }

  // The copy of the program started last.
  e2e::App& app() { return *current_; }

  void OpenFromStartup(e2e::App& app) {
    Window startup = app.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    if (!startup) return;
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    Window list = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(list);
    if (!list) return;
    list.Child(IDOK).Press();
    EXPECT_TRUE(app.WaitForText(app.Main(), std::string("Tarvellan - [") + ACCOUNT_NAME + "]"));
  }

  std::string AccountPath() { return profile().AccountFile(); }
  Bytes FileBytes() { return profile().Read(AccountPath()).value_or(Bytes{}); }
  std::vector<TransactionRecord> FileRecords() { return RecordsOf(FileBytes()); }

  Window Cell(int row, int column) { return app().Main().Child(FieldId(row, column)); }
  std::string Text(int row, int column) { return Cell(row, column).Text(); }
  // The seven texts of a grid row joined by "|".
  std::string RowText(int row) {
    std::string joined;
    for (int column = 0; column < GRID_COLUMNS; ++column) joined += (column ? "|" : "") + Text(row, column);
    return joined;
  }
  std::string OpeningBox() { return app().Main().Child(OPENING_BALANCE_BOX_ID).Text(); }
  std::string EndingBox() { return app().Main().Child(ENDING_BALANCE_BOX_ID).Text(); }

  // The focused cell as {row, column}; {-1, -1} when the focus is not in the grid.
  std::pair<int, int> FocusCell() {
    const int index = app().FocusId() - FIRST_FIELD_ID;
    if (index < 0 || index >= ROW_FIELD_COUNT) return {-1, -1};
    return {RowOfIndex(index), ColumnOfIndex(index)};
  }

  // The keyboard focus is on the cell (read across processes, so given a moment to arrive).
  ::testing::AssertionResult FocusIs(int row, int column) {
    std::pair<int, int> focus = FocusCell();
    for (int wait = 0; wait < 100 && focus != std::make_pair(row, column); ++wait) {
      Sleep(10);
      focus = FocusCell();
    }
    if (focus == std::make_pair(row, column)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "focus on row " << focus.first << ", column " << focus.second
                                         << "; expected row " << row << ", column " << column;
  }

  void ClickCell(int row, int column) { app().Click(Cell(row, column)); }

  // Waits for a message box, checks its title and text, answers it and waits until it is gone.
  ::testing::AssertionResult AnswerBox(const std::string& title, const std::string& text, int button = IDOK) {
    Window box = app().WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no message box for \"" << text << "\"";
    const std::string shownTitle = box.Title();
    const std::string shownText = box.MessageText();
    app().Answer(box, button);
    if (shownTitle != title || shownText != text) {
      return ::testing::AssertionFailure() << "box \"" << shownTitle << "\": \"" << shownText
                                           << "\", expected \"" << title << "\": \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
  }

  // The register's date message: its fixed start, its list of forms and its register ending.
  ::testing::AssertionResult AnswerDateBox() {
    Window box = app().WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no date message";
    const std::string title = box.Title();
    const std::string text = box.MessageText();
    app().Answer(box, IDOK);
    const std::string start = "Enter a valid date in one of the following formats: \n\n";
    const std::string end = DATE_MESSAGE_END;
    if (title == "Incorrect Date Format" && text.rfind(start, 0) == 0 && text.size() > end.size() &&
        text.compare(text.size() - end.size(), end.size(), end) == 0) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "box \"" << title << "\": \"" << text << "\"";
  }

  ::testing::AssertionResult NoMessageBox() {
    app().Settle();
    Window box = app().FindMessageBox();
    if (!box) return ::testing::AssertionSuccess();
    const std::string text = box.MessageText();
    app().Answer(box, IDOK);
    return ::testing::AssertionFailure() << "unexpected message box \"" << text << "\"";
  }

  // Types a whole row into the focused row from its date field: date, Num, description and
  // payment, each followed by Tab (the focus then rests in the deposit field).
  void TypeRow(const std::string& date, const std::string& num, const std::string& description,
               const std::string& payment) {
    app().Type(date);
    app().Press("Tab");
    app().Type(num);
    app().Press("Tab");
    app().Type(description);
    app().Press("Tab");
    app().Type(payment);
    app().Press("Tab");
  }

 private:
  e2e::App* current_ = nullptr;
};

}  // namespace editing_test
