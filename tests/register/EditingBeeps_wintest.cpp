// Moving above the first record over real register controls: Up on the first record and Page Up
// on the first row of the first page beep and change nothing; every other move up is silent.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "register/EditGrid.h"
#include "register/GridRecords.h"
#include "register/GridState.h"
#include "register/GridTestSupport.h"
#include "register/MainWindowShared.h"
#include "register/RegisterControls.h"
#include "register/RegisterEvents.h"
#include "values/DateEntry.h"

namespace {

// Drives the grid through key messages sent to its cell windows and counts beeps through a
// replaced beep function. Each case positions the window and focus, sends one key, then compares
// the beep count, the top record, the focused row and the text on screen. The cases share one
// 25-record register, so each sets its own starting position first.
constexpr char PARENT_CLASS[] = "EditingBeepsTestParent";
int g_Beeps = 0;

void CountBeep() { ++g_Beeps; }

class EditingBeeps : public grid_test::GridTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenGrid(PARENT_CLASS));
    for (int k = 0; k < 25; ++k) g_Register.AppendRecord(grid_records::Item(k));
    AccountIsOpen = true;
    RowsModified = false;
    g_Beeps = 0;
    // Beeps now reach the counter; TearDown puts the seam back so that CountBeep does not stay
    // installed after the test.
    g_BeepSeam = CountBeep;
  }

  void TearDown() override {
    ResetBeepSeam();
    AccountIsOpen = false;
    CloseGrid();
  }

  // The rows from the topIndex-th record on, the focus on row's description.
  void ShowFrom(int topIndex, int row) {
    g_Register.RecomputeBalances();
    g_Register.SetTopAtVisibleIndex(topIndex);
    g_Grid.RefillRows(g_Register.top());
    g_Grid.FocusCell(row, DESC_FLD);
  }

  static void PressInFocusCell(WPARAM key) {
    // Handles lie row by row: row 5's description is at GRID_COLUMNS * 5 + DESC_FLD. SendMessageA
    // returns only once the key is handled, so the results can be read at once.
    HWND cell = g_FieldHandles[GRID_COLUMNS * g_Grid.m_Focus + g_Grid.m_FocusField];
    SendMessageA(cell, WM_KEYDOWN, key, 0);
  }

  static std::string TopDescription() {
    char text[32] = {};
    // Row 0 adds no offset, so the column number alone is the index.
    GetWindowTextA(g_FieldHandles[DESC_FLD], text, sizeof text);
    return text;
  }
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
    // Cleared after ShowFrom so that only the key press is counted.
    g_Beeps = 0;
    PressInFocusCell(c.key);
    EXPECT_EQ(g_Beeps, c.beeps);
    EXPECT_EQ(g_Register.topIndex(), c.topIndexAfter);
    EXPECT_EQ(g_Grid.m_Focus, c.rowAfter);
    // Reads the control itself, which catches a top index that moved without the rows being
    // refilled: Up from top 3 must show "Item 2".
    EXPECT_EQ(TopDescription(), "Item " + std::to_string(c.topIndexAfter));
    EXPECT_EQ(g_Register.Count(), 25u);
  }
}

}  // namespace
