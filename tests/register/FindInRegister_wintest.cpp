// Find over the real register grid: the Find command, "Find Next" reaching the main window's
// handling, the grid moved to the match with the matched characters selected, and "Cannot find".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OpenAccountState.h"
#include "find/FindDialog.h"
#include "find/FindDialogState.h"
#include "register/GridFindTarget.h"
#include "base/BoundedText.h"
#include "framework/DialogIds.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/UserSeam.h"
#include "register/EditGrid.h"
#include "register/FindCommand.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "register/RegisterControls.h"

namespace {

// The text and title are kept as strings of their own, so they can be checked after the caller's
// buffers are gone.
struct ShownBox {
  HWND owner;
  std::string text;
  std::string title;
  UINT flags;
};
// Global because RecordMessageBox is a free function with no fixture to write to; SetUp empties it
// for each test.
std::vector<ShownBox> g_Boxes;

// Answers OK at once, so no modal box opens and holds up the test.
int RecordMessageBox(HWND owner, const char* text, const char* title, UINT flags) {
  g_Boxes.push_back({owner, text, title, flags});
  return IDOK;
}

// The window's own procedure, saved by SetUp when MainWithFind takes its place.
WNDPROC g_MainProc = nullptr;

// The main window's default path: the find message first, then the window's own procedure.
LRESULT CALLBACK MainWithFind(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A handled find message ends here with the result it set; everything else goes on to the saved
  // procedure.
  if (HandleFindMessage(window, message, &result)) return result;
  return CallWindowProcA(g_MainProc, window, message, wParam, lParam);
}

// The handles lie row after row, so the cells of row 1 start at index GRID_COLUMNS.
HWND Cell(int row, int field) { return g_FieldHandles[row * GRID_COLUMNS + field]; }

std::string CellText(int row, int field) {
  char text[128] = "";
  GetWindowTextA(Cell(row, field), text, sizeof(text));
  return text;
}

// The end is one past the last selected character: "rent" in "monthly rent" is {8, 12}.
std::pair<int, int> CellSelection(int row, int field) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Cell(row, field), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

class FindInRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hooked in before a dialog exists, so that the first Find Next already passes through
    // HandleFindMessage.
    g_MainProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(main.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWithFind)));
    CreateRegisterControls(main.get(), GetModuleHandleA(nullptr));
    ShowWindow(main.get(), SW_SHOW);
    CopyText(CurrentAccountPath, "C:\\Find\\CHECK1.TVL");
    AccountIsOpen = true;
    RowsModified = false;
    g_Boxes.clear();
    g_MessageBoxSeam = RecordMessageBox;
    // The search text and both options are globals that outlive a dialog, so each test starts them
    // afresh.
    SetDialogText("");
    dialogWholeWord = dialogMatchCase = 0;
  }
  void TearDown() override {
    // The dialog goes first, while the main window and the records it searches are still there.
    CloseFindDialog();
    g_Grid.ClearGrid();
    g_Register.Clear();
    // The row table must not keep pointers to records that the register has just cleared.
    for (int i = 0; i < GRID_ROWS; ++i) nodeTable[i] = nullptr;
    lastFilledRow = -1;
    DestroyWindow(main.get());
    // Destroying the main window destroyed its child controls too, so these handles are dead and
    // must not reach the next test.
    for (HWND& field : g_FieldHandles) field = nullptr;
    g_hScrollBar = nullptr;
    CurrentAccountPath[0] = '\0';
    AccountIsOpen = false;
    ResetMessageBoxSeam();
  }

  // Rows dated 1 January 2009 on, described by descriptions; the grid shows them from the top.
  void Open(const std::vector<std::string>& descriptions) {
    int day = 1;
    for (const std::string& description : descriptions) {
      TransactionRecord record{};
      // Counts months of 28 days so that each date is valid: row 29 has (29 - 1) / 28 = 1 and
      // becomes 20090201.
      FormatText(record.dateKey, "2009%02d%02d", 1 + (day - 1) / 28, 1 + (day - 1) % 28);
      record.year = 2009;
      record.dayOfYear = static_cast<uint16_t>(day++);
      CopyText(record.description, description.c_str());
      record.payment = 10;
      g_Register.AppendRecord(record);
    }
    g_Register.SetView(RegisterView::Current);
    g_Register.RecomputeBalances();
    // The top must be set before the refill, which starts from the record top() returns.
    g_Register.SetTopAtVisibleIndex(0);
    g_Grid.RefillRows(g_Register.top());
    g_Grid.FocusCell(0, DATE_FLD);
  }

  void FindNext() {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_NE(nullptr, FindDialogWindow);
    // SendMessageA returns once the click has been handled, so the tests can check the grid
    // straight after.
    SendMessageA(GetDlgItem(FindDialogWindow, IDOK), BM_CLICK, 0, 0);
  }

  // Created with the fixture, before SetUp runs, so its handle is ready to be hooked.
  framework_test::ScopedMainWindow main;
};

TEST_F(FindInRegisterTest, ASelectionBecomesTheSearchTextAndFindNextSelectsEachMatch) {
  Open({"groceries", "monthly rent", "car", "rent deposit back"});
  g_Grid.FocusCell(1, DESC_FLD);
  SendMessageA(Cell(1, DESC_FLD), EM_SETSEL, 8, 12);  // "rent"

  RunFindCommand();
  ASSERT_NE(nullptr, FindDialogWindow);
  char text[32] = "";
  GetDlgItemTextA(FindDialogWindow, IDC_FIND_TEXT, text, sizeof(text));
  EXPECT_STREQ("rent", text);
  EXPECT_EQ(std::make_pair(8, 12), CellSelection(1, DESC_FLD));  // given back to the cell

  // The search goes on from character 12 of row 1, passes "car" and matches at the start of row 3.
  FindNext();  // from the end of the selection: the next row's "rent"
  EXPECT_TRUE(g_Boxes.empty());
  EXPECT_EQ(3, g_Grid.m_Focus);
  EXPECT_EQ(DESC_FLD, g_Grid.m_FocusField);
  EXPECT_EQ(std::make_pair(0, 4), CellSelection(3, DESC_FLD));
  EXPECT_EQ(0, g_Register.topIndex());  // four rows fit on the page: no scroll
  EXPECT_EQ(FindDialogWindow, GetActiveWindow());  // the keyboard stays in the dialog

  // Nothing follows character 4 of the last row, so the search starts again at row 0, passes
  // "groceries" and reaches row 1.
  FindNext();  // wraps round to the row before the start
  EXPECT_TRUE(g_Boxes.empty());
  EXPECT_EQ(1, g_Grid.m_Focus);
  EXPECT_EQ(std::make_pair(8, 12), CellSelection(1, DESC_FLD));
}

TEST_F(FindInRegisterTest, CannotFindLeavesTheGridAndGoesBackToTheDialog) {
  // More rows than the grid shows at once, with the match beyond the first page, so finding it has
  // to move the grid.
  std::vector<std::string> rows(30, "groceries");
  rows[25] = "rent";
  Open(rows);
  SetDialogText("rent");
  ShowFindDialog(main.get());
  FindNext();
  EXPECT_EQ(25, g_Register.topIndex());  // the found row is the grid's top row
  EXPECT_EQ(0, g_Grid.m_Focus);
  EXPECT_EQ("rent", CellText(0, DESC_FLD));
  EXPECT_EQ(std::make_pair(0, 4), CellSelection(0, DESC_FLD));

  // Changed in the open dialog, so the failed search starts from the match above, and that match
  // must stay shown and selected.
  SetDlgItemTextA(FindDialogWindow, IDC_FIND_TEXT, "xyz");
  FindNext();
  ASSERT_EQ(1u, g_Boxes.size());
  EXPECT_EQ(main.get(), g_Boxes[0].owner);
  EXPECT_EQ("Cannot find \"xyz\"", g_Boxes[0].text);
  EXPECT_EQ("Tarvellan", g_Boxes[0].title);
  EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), g_Boxes[0].flags);
  EXPECT_EQ(25, g_Register.topIndex());
  EXPECT_EQ("rent", CellText(0, DESC_FLD));
  EXPECT_EQ(std::make_pair(0, 4), CellSelection(0, DESC_FLD));
  EXPECT_EQ(GetDlgItem(FindDialogWindow, IDC_FIND_TEXT), GetFocus());
}

TEST_F(FindInRegisterTest, AnEmptyRegisterAndOtherMessagesStartNoSearch) {
  SetDialogText("rent");
  ShowFindDialog(main.get());
  FindNext();  // no account rows: nothing happens
  EXPECT_TRUE(g_Boxes.empty());
  // An arbitrary marker: a message that is not the find message must leave the result untouched.
  LRESULT result = 7;
  EXPECT_FALSE(HandleFindMessage(main.get(), 0, &result));
  EXPECT_FALSE(HandleFindMessage(main.get(), WM_USER + 1, &result));
  EXPECT_EQ(7, result);
}

}  // namespace
