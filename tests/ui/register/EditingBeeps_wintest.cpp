// Moving above the first record over real register controls: Up on the first record and Page Up
// on the first row of the first page beep and change nothing; every other move up is silent.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "accounts/OpenAccountState.h"
#include "data/TransactionList.h"
#include "shell/BoundedText.h"
#include "ui/register/EditGrid.h"
#include "ui/register/GridState.h"
#include "ui/register/MainWindowShared.h"
#include "ui/register/RegisterControls.h"
#include "ui/register/RegisterEvents.h"
#include "values/DateEntry.h"

namespace {

// Sends key messages to real register controls in a plain parent window and counts beeps through a
// replaced beep function. The register, the grid and the control handles are globals of the
// program, so SetUp fills them and TearDown puts them back for tests that follow in the same
// process. In the test, ShowFrom must come before the key press, because it sets the top record
// and the focused cell that the press relies on.
constexpr char PARENT_CLASS[] = "EditingBeepsTestParent";
int g_Beeps = 0;

void CountBeep() { ++g_Beeps; }

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Record k: 1 January 2009 + k days, "Item k", paying 1.00.
TransactionRecord Item(int k) {
  TransactionRecord record;
  std::memset(&record, 0, sizeof record);
  // All dates fall in January, so k + 1 serves as both day of the month and day of the year:
  // record 0 is 20090101 with day 1, record 24 is 20090125 with day 25. Beyond k = 30 the key
  // would no longer be a date.
  FormatText(record.dateKey, "200901%02d", k + 1);
  record.year = 2009;
  record.dayOfYear = static_cast<uint16_t>(k + 1);
  FormatText(record.description, "Item %d", k);
  record.payment = 1;
  return record;
}

class EditingBeeps : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = PARENT_CLASS;
    // The result is ignored: a class that is already registered makes this fail, and the window
    // can still be created from it.
    RegisterClassA(&windowClass);
    parent_ = CreateWindowExA(0, PARENT_CLASS, "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 600,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    SetForegroundWindow(parent_);
    g_XOffset = 0;
    CreateRegisterControls(parent_, GetModuleHandleA(nullptr));
    g_Register.Clear();
    g_Register.SetView(RegisterView::All);
    g_DateEntry.SetDateFormat(DATE_FORMAT_MDY);
    for (int k = 0; k < 25; ++k) g_Register.AppendRecord(Item(k));
    AccountIsOpen = true;
    RowsModified = false;
    g_Beeps = 0;
    g_BeepSeam = CountBeep;
  }

  void TearDown() override {
    ResetBeepSeam();
    AccountIsOpen = false;
    DestroyWindow(parent_);
    // Destroying the parent destroyed its child controls too, so the stored handles are cleared
    // before anything can use them.
    for (HWND& control : g_FieldHandles) control = nullptr;
    g_hScrollBar = nullptr;
    g_Register.Clear();
    g_Register.SetView(RegisterView::Current);
    lastFilledRow = -1;
    for (auto& entry : nodeTable) entry = nullptr;
    RowsModified = false;
  }

  // The rows from the topIndex-th record on, the focus on row's description.
  void ShowFrom(int topIndex, int row) {
    g_Register.RecomputeBalances();
    // The top must be set before the refill, which starts from top(); the focus goes in last, once
    // the rows hold their records.
    g_Register.SetTopAtVisibleIndex(topIndex);
    g_Grid.RefillRows(g_Register.top());
    g_Grid.FocusCell(row, DESC_FLD);
  }

  static void PressInFocusCell(WPARAM key) {
    // Handles are stored row by row, so a cell's index is the row times GRID_COLUMNS plus the
    // field. SendMessageA returns after the key has been handled, so the results can be checked at
    // once.
    HWND cell = g_FieldHandles[GRID_COLUMNS * g_Grid.m_Focus + g_Grid.m_FocusField];
    SendMessageA(cell, WM_KEYDOWN, key, 0);
  }

  static std::string TopDescription() {
    char text[32] = {};
    GetWindowTextA(g_FieldHandles[DESC_FLD], text, sizeof text);
    return text;
  }

  HWND parent_ = nullptr;
};

TEST_F(EditingBeeps, OnlyAMoveAboveTheFirstRecordBeeps) {
  struct Case {
    const char* name;
    int topIndex;
    int row;
    WPARAM key;
    int beeps;
    int topIndexAfter;
    int rowAfter;
  };
  const Case cases[] = {
      {"Up on the first record", 0, 0, VK_UP, 1, 0, 0},
      {"Page Up on the first row of the first page", 0, 0, VK_PRIOR, 1, 0, 0},
      {"Up on the second row", 0, 1, VK_UP, 0, 0, 0},
      {"Page Up lower on the first page", 0, 5, VK_PRIOR, 0, 0, 0},
      {"Up on the top row of a later window", 3, 0, VK_UP, 0, 2, 0},
      {"Page Up on the top row of a later window", 3, 0, VK_PRIOR, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowFrom(c.topIndex, c.row);
    // Zeroed after ShowFrom, so that just the key press is counted.
    g_Beeps = 0;
    PressInFocusCell(c.key);
    EXPECT_EQ(g_Beeps, c.beeps);
    EXPECT_EQ(g_Register.topIndex(), c.topIndexAfter);
    EXPECT_EQ(g_Grid.m_Focus, c.rowAfter);
    // The visible text must follow the index: Up from a window starting at record 3 gives top 2
    // and "Item 2", while Page Up from there stops at "Item 0" without a beep, since it still
    // moved.
    EXPECT_EQ(TopDescription(), "Item " + std::to_string(c.topIndexAfter));
    EXPECT_EQ(g_Register.Count(), 25u);
  }
}

}  // namespace
