// The register grid over real edit controls: a loaded register shown row by row with its
// amounts, balances and boxes, and the field procedure's handling of clicks, keys and the wheel.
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
#include "framework/UserSeam.h"
#include "register/RegisterControls.h"
#include "values/DateEntry.h"

namespace {

// Drives the grid in-process by calling its methods and sending window messages to its edit
// controls, then reads the texts, the focus and the grid's bookkeeping back. The usual path is to
// append records to g_Register, choose a view if one is needed, and call ShowFrom, which brings
// balances, top record and rows into step. The grid, the register, the node table and the modified
// flag are globals that outlive a single test, so the fixture puts its starting values back before
// each one. Tests that replace a window procedure or the message box function restore it
// themselves.
constexpr char PARENT_CLASS[] = "RegisterGridTestParent";

// Dated day dayOfYear (January or February) of 2009.
TransactionRecord MakeRecord(int dayOfYear, const char* num, const char* description, double payment,
                             double deposit, bool reconciled = false) {
  // Day 31 gives 1/31/09 and day 40 gives 2/9/09. Day 59 is the last that makes a real date, since
  // February 2009 has 28 days.
  char date[16];
  FormatText(date, "%d/%d/09", dayOfYear <= 31 ? 1 : 2, dayOfYear <= 31 ? dayOfYear : dayOfYear - 31);
  return fixture::Row(date, num, description, payment, deposit, reconciled);
}

// Records 0..39 from 1 January 2009, the last three taking the balance beyond the display limit.
void LoadFortyRecords() {
  for (const TransactionRecord& record : grid_records::FortyRecords()) g_Register.AppendRecord(record);
}

std::string g_BoxTitles;  // titles of the message boxes shown, one per line

// Answers at once in place of a real box, which would wait for a user. The newline after each
// title makes two boxes differ from one in the recorded text.
int RecordBox(HWND, const char*, const char* title, UINT) {
  g_BoxTitles += std::string(title) + "\n";
  return IDOK;
}

class RegisterGrid : public grid_test::GridTest {
 protected:
  void SetUp() override {
    // If the grid can't be opened, this leaves SetUp, so the lines below don't run on a grid that
    // isn't there.
    ASSERT_NO_FATAL_FAILURE(OpenGrid(PARENT_CLASS));
    g_Grid.m_Focus = 0;
    g_Grid.m_FocusField = DATE_FLD;
    // This is the index of the last row holding a record, not a count: -1 means no row is filled,
    // 0 means one row is.
    lastFilledRow = -1;
    for (auto& entry : nodeTable) entry = nullptr;
    AccountIsOpen = false;
    RowsModified = false;
  }

  void TearDown() override { CloseGrid(); }

  // The index counts the records the current view shows, so 0 is the third record when the view
  // leaves out the first two. Balances come first because the rows display them, and the refill
  // starts from the top node just chosen.
  void ShowFrom(int topIndex) {
    g_Register.RecomputeBalances();
    g_Register.SetTopAtVisibleIndex(topIndex);
    g_Grid.RefillRows(g_Register.top());
  }

  static HWND Control(int index) { return g_FieldHandles[index]; }
  // Handles lie row by row, seven to a row. The payment field of row 3, column 4, is at 7 * 3 + 4
  // = 25.
  static HWND Cell(int row, int column) { return Control(GRID_COLUMNS * row + column); }

  static std::string Text(HWND control) {
    char text[128] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
  }
  // A bar follows each column, the last included, so an empty row reads as seven bars.
  static std::string Row(int row) {
    std::string joined;
    for (int column = 0; column < GRID_COLUMNS; ++column) joined += Text(Cell(row, column)) + "|";
    return joined;
  }
};

TEST_F(RegisterGrid, FortyRecordsShowTheNineteenFromTheTopWithAmountsAndBalances) {
  LoadFortyRecords();
  // Of the records 0 to 39, those from 21 on number 19, which fills rows 0 to 18 exactly.
  ShowFrom(21);

  EXPECT_EQ(lastFilledRow, 18);
  for (int row = 0; row < GRID_ROWS; ++row) {
    ASSERT_NE(nodeTable[row], nullptr) << row;
    EXPECT_EQ(Text(Cell(row, DESC_FLD)), "Item " + std::to_string(21 + row));
  }
  // Row: R | date | num | description | payment | deposit | balance. A zero amount shows empty.
  EXPECT_EQ(Row(0), "|01/22/09|21|Item 21|1,234.50||-12,479.50|");
  EXPECT_EQ(Row(1), "|01/23/09|22|Item 22||100.00|-12,379.50|");
  // The real balance here is 19,979,679.00. The next row's payment of 45,000,000.00 takes it to
  // -25,020,321.00, and the last deposit of 25,000,000.00 brings it back to -20,321.00. The stars
  // replace only the display, keeping the minus sign, while the sum runs on underneath.
  EXPECT_EQ(Row(16), "|02/07/09|37|Item 37||20,000,000.00|*,***,***.**|");
  EXPECT_EQ(Row(17), "|02/08/09|38|Item 38|45,000,000.00||-*,***,***.**|");
  EXPECT_EQ(Row(18), "|02/09/09|39|Item 39||25,000,000.00|-20,321.00|");
  EXPECT_EQ(Text(Control(ENDING_BALANCE_BOX_INDEX)), "-20,321.00");
  // The opening box holds what the reconciled records add up to, even though this view lists those
  // records as well.
  EXPECT_EQ(Text(Control(OPENING_BALANCE_BOX_INDEX)), "-1,134.50");
}

// A refill writes only the controls whose text changes; a control whose text changed in other
// ways (as typing changes it, here set from outside) is written again, even to the same text.
TEST_F(RegisterGrid, ARefillShowsTheRecordAgainOverATextChangedOutsideTheGrid) {
  LoadFortyRecords();
  ShowFrom(21);
  const std::string shown = Row(5);
  for (int column = 0; column < GRID_COLUMNS; ++column) SetWindowTextA(Cell(5, column), "zz");
  SetWindowTextA(Control(ENDING_BALANCE_BOX_INDEX), "zz");
  ShowFrom(21);
  EXPECT_EQ(Row(5), shown);
  EXPECT_EQ(Text(Control(ENDING_BALANCE_BOX_INDEX)), "-20,321.00");

  // The first call makes empty text the grid's own last writing. The second must still write,
  // although it wants that same empty text again, because the control has changed in between.
  g_Grid.editR[6]->ClearRow();
  SetWindowTextA(Cell(6, DESC_FLD), "zz");
  g_Grid.editR[6]->ClearRow();
  EXPECT_EQ(Row(6), "|||||||");
}

namespace {
// Counts the texts written into one control, in front of its field procedure.
WNDPROC g_CountedProc = nullptr;
int g_TextsWritten = 0;

// Passes every message on after counting, so the control still receives its text and behaves as
// usual.
LRESULT CALLBACK CountTexts(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) ++g_TextsWritten;
  return CallWindowProcA(g_CountedProc, control, message, wParam, lParam);
}
}  // namespace

// The focused field shows what the grid last wrote, caret at the start, until the user's input
// reaches it: a refill leaves it alone until then, and writes it again after a key.
TEST_F(RegisterGrid, TheFocusedFieldIsWrittenAgainOnlyAfterInputReachedIt) {
  LoadFortyRecords();
  ShowFrom(21);
  HWND cell = Cell(5, DESC_FLD);
  // The counter goes in before the focus moves, so a write made on the way is counted too. The
  // field's former procedure is kept for forwarding and for putting back at the end.
  g_CountedProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(cell, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountTexts)));
  SetFocus(cell);
  ShowFrom(21);
  EXPECT_EQ(g_TextsWritten, 1) << "the focus came to it";
  ShowFrom(21);
  EXPECT_EQ(g_TextsWritten, 1) << "nothing reached it since";

  // End moves the caret to position 7, the length of the text, without altering a character. The
  // rewrite that follows therefore depends on input having arrived, not on a difference in text,
  // and it brings the caret back to 0.
  SendMessageA(cell, WM_KEYDOWN, VK_END, 0);
  DWORD start = 0, end = 0;
  SendMessageA(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  ASSERT_EQ(start, std::strlen("Item 26"));
  ShowFrom(21);
  EXPECT_EQ(g_TextsWritten, 2) << "a key moved its caret";
  SendMessageA(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(Text(cell), "Item 26");
  SetWindowLongPtrA(cell, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_CountedProc));
  g_TextsWritten = 0;
}

TEST_F(RegisterGrid, CurrentViewLeavesOutReconciledRecordsAndStartsFromTheOpeningBalance) {
  LoadFortyRecords();
  g_Register.SetView(RegisterView::Current);
  ShowFrom(0);

  // The two reconciled records left out still count: -1,134.50 from them plus this deposit of
  // 100.00 gives -1,034.50.
  EXPECT_EQ(Row(0), "|01/03/09|2|Item 2||100.00|-1,034.50|");
  EXPECT_EQ(Text(Cell(18, DESC_FLD)), "Item 20");
  EXPECT_EQ(lastFilledRow, 18);
}

TEST_F(RegisterGrid, AViewWithNothingToShowGetsAnEmptyRowToTypeIn) {
  g_Register.AppendRecord(MakeRecord(1, "", "OPENING BALANCE", 0, 250, true));
  g_Register.SetView(RegisterView::Current);
  ShowFrom(0);

  // The only loaded record is reconciled and so hidden. The refill itself appended the second one,
  // which means that showing a view can lengthen the register.
  EXPECT_EQ(g_Register.Count(), 2u);
  EXPECT_EQ(g_Register.top(), g_Register.last());
  EXPECT_EQ(nodeTable[0], g_Register.last());
  EXPECT_EQ(lastFilledRow, 0);
  // The new row has no amounts of its own and carries the 250.00 of the hidden record forward as
  // its balance.
  EXPECT_EQ(Row(0), "||||||250.00|");
  EXPECT_EQ(Row(1), "|||||||");
  EXPECT_EQ(Text(Control(ENDING_BALANCE_BOX_INDEX)), "250.00");
  EXPECT_EQ(Text(Control(OPENING_BALANCE_BOX_INDEX)), "250.00");
}

TEST_F(RegisterGrid, TheEmptyRowAddedAtTheTopKeepsTheTopIndexInStep) {
  for (int k = 0; k < 5; ++k) g_Register.AppendRecord(MakeRecord(k + 1, "", "Row", 1, 0));
  g_Register.SetView(RegisterView::Current);
  ShowFrom(4);
  // The rows from the top on are marked reconciled (by a balancing, say): nothing is left to show.
  for (TransactionNode* node = g_Register.first()->next->next; node != nullptr; node = node->next) {
    node->record->mark[0] = 'R';
  }
  g_Register.NoteRecordChanged();  // as every writer of a listed record does
  // Refills from the old top without ShowFrom, so nothing here corrects the top index. The refill
  // has to move it from 4 to 2 along with the row it adds.
  g_Grid.RefillRows(g_Register.top());

  EXPECT_EQ(nodeTable[0], g_Register.last());
  EXPECT_EQ(g_Register.top(), g_Register.last());
  EXPECT_EQ(g_Register.topIndex(), 2);  // after the two rows still unreconciled
}

TEST_F(RegisterGrid, AShorterRegisterClearsTheRowsBelowIt) {
  LoadFortyRecords();
  ShowFrom(0);
  // The rows still refer to nodes of the forty records at this point. The next refill must empty
  // rows 3 to 18 and null their table entries, or they would go on naming records no longer in the
  // register.
  g_Register.Clear();
  for (int k = 0; k < 3; ++k) g_Register.AppendRecord(MakeRecord(k + 1, "", "Short", 5, 0));
  ShowFrom(0);

  EXPECT_EQ(lastFilledRow, 2);
  EXPECT_EQ(Row(2), "|01/03/09||Short|5.00||-15.00|");
  for (int row = 3; row < GRID_ROWS; ++row) {
    EXPECT_EQ(Row(row), "|||||||") << row;
    EXPECT_EQ(nodeTable[row], nullptr) << row;
  }

  g_Grid.ClearGrid();
  EXPECT_EQ(Row(0), "|||||||");
  EXPECT_EQ(Text(Control(ENDING_BALANCE_BOX_INDEX)), "");
  EXPECT_EQ(Text(Control(OPENING_BALANCE_BOX_INDEX)), "");
}

TEST_F(RegisterGrid, FocusCellStaysWithinTheFilledRows) {
  for (int k = 0; k < 5; ++k) g_Register.AppendRecord(MakeRecord(k + 1, "", "Row", 1, 0));
  ShowFrom(0);

  // Five records fill rows 0 to 4, so row 4 is the lowest that can take the focus.
  g_Grid.FocusCell(2, PAYMENT_FLD);
  EXPECT_EQ(GetFocus(), Cell(2, PAYMENT_FLD));
  EXPECT_EQ(g_FocusRow, 2);

  g_Grid.FocusCell(10, DESC_FLD);  // below the last record: its date field
  EXPECT_EQ(g_Grid.m_Focus, 4);
  EXPECT_EQ(g_Grid.m_FocusField, DATE_FLD);
  EXPECT_EQ(GetFocus(), Cell(4, DATE_FLD));

  SetFocus(parent_);
  g_Grid.FocusCell(-1, -1);  // back to the current cell
  EXPECT_EQ(GetFocus(), Cell(4, DATE_FLD));

  g_Grid.SetFocusIndexes(1, NUM_FLD);  // bookkeeping only
  EXPECT_EQ(g_Grid.m_Focus, 1);
  EXPECT_EQ(g_Grid.editR[1]->m_FocusField, NUM_FLD);
  EXPECT_EQ(GetFocus(), Cell(4, DATE_FLD));
}

TEST_F(RegisterGrid, FocusCellOnAnEmptyGridGivesNoCellTheFocus) {
  SetFocus(parent_);
  // No row is filled, so the stale index 3 has nothing to stand for. It falls back to 0 and the
  // keyboard focus stays where it was.
  g_Grid.m_Focus = 3;
  g_Grid.FocusCell(-1, -1);
  EXPECT_EQ(g_Grid.m_Focus, 0);
  EXPECT_EQ(GetFocus(), parent_);
}

TEST_F(RegisterGrid, DateChecksAndTheEmptinessOfARow) {
  struct DateCase {
    const char* date;
    int32_t status;
    bool keepsRowsModified;
  };
  // An empty date clears the modified flag, while a wrong one such as month 13 leaves it set.
  // CheckDate then reports both as not valid, with one box each.
  const DateCase dates[] = {
      {"12/15/09", DATE_VALID, true}, {"", DATE_EMPTY, false}, {"13/45/09", DATE_NOT_VALID, true}};
  EditRecord& row = *g_Grid.editR[2];
  g_MessageBoxSeam = RecordBox;
  for (const DateCase& c : dates) {
    SetWindowTextA(Cell(2, DATE_FLD), c.date);
    RowsModified = true;
    EXPECT_EQ(row.DateStatus(), c.status) << c.date;
    EXPECT_EQ(RowsModified, c.keepsRowsModified) << c.date;
    g_BoxTitles.clear();
    EXPECT_EQ(row.CheckDate(), c.status == DATE_VALID ? DATE_VALID : DATE_NOT_VALID) << c.date;
    EXPECT_EQ(g_BoxTitles, c.status == DATE_VALID ? "" : "Incorrect Date Format\n") << c.date;
  }
  // The replacement is global and would otherwise swallow the boxes of later tests.
  ResetMessageBoxSeam();

  struct EmptyCase {
    int column;
    const char* text;
    bool empty;
  };
  // A date or a balance alone leaves a row empty. In the other columns the text itself counts, not
  // its value: a single space in the deposit field is enough to make the row not empty.
  const EmptyCase texts[] = {{DATE_FLD, "12/15/09", true}, {BALANCE_FLD, "5.00", true},
                             {R_FLD, "R", false},          {NUM_FLD, "101", false},
                             {DESC_FLD, "x", false},       {PAYMENT_FLD, "1", false},
                             {DEPOSIT_FLD, " ", false}};
  for (const EmptyCase& c : texts) {
    row.ClearRow();
    SetWindowTextA(Cell(2, c.column), c.text);
    EXPECT_EQ(row.IsRecordEmpty(), c.empty) << "column " << c.column << " \"" << c.text << "\"";
  }
}

TEST_F(RegisterGrid, AClickOnABalanceFieldOrBoxDoesNothing) {
  LoadFortyRecords();
  ShowFrom(0);
  // Takes the balance field of the first and of the last row, the latter at 7 * 18 + 6 = 132, and
  // then both boxes.
  const int balanceIndexes[] = {BALANCE_FLD, GRID_COLUMNS * 18 + BALANCE_FLD, OPENING_BALANCE_BOX_INDEX,
                                ENDING_BALANCE_BOX_INDEX};
  for (int index : balanceIndexes) {
    g_Grid.FocusCell(0, DATE_FLD);
    SendMessageA(Control(index), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(Control(index), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessageA(Control(index), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetFocus(), Cell(0, DATE_FLD)) << index;
    EXPECT_EQ(GetCapture(), nullptr) << index;
    // Keeps a capture wrongly taken in one case from showing up in the next.
    ReleaseCapture();
  }
}

TEST_F(RegisterGrid, EveryTypedCharacterFromTheSpaceUpSetsRowsModified) {
  struct Case {
    UINT message;
    WPARAM code;
    bool modifies;
  };
  // The accented and pound codes lie above 0x7F and turn negative in a signed char, so a signed
  // comparison with the space would miss them. Backspace lies below the space yet counts, unlike
  // the other control codes listed.
  const Case cases[] = {
      {WM_CHAR, ' ', true},         {WM_CHAR, 0xE9, true},  {WM_CHAR, 0xA3, true},
      {WM_CHAR, 0xFF, true},        {WM_CHAR, 0x7F, true},  {WM_CHAR, '!', true},
      {WM_CHAR, 'a', true},         {WM_CHAR, '~', true},   {WM_CHAR, '\b', true},
      {WM_CHAR, 0x01, false},       {WM_CHAR, 0x1B, false}, {WM_KEYDOWN, VK_DELETE, true},
      {WM_KEYDOWN, VK_LEFT, false}, {WM_CUT, 0, true},      {WM_PASTE, 0, true},
      {WM_CLEAR, 0, true},          {WM_UNDO, 0, true},     {EM_UNDO, 0, true},
      {WM_COPY, 0, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a flag set by the one before can't pass for this one's.
    RowsModified = false;
    SendMessageA(Cell(0, DESC_FLD), c.message, c.code, 0);
    EXPECT_EQ(RowsModified, c.modifies) << "message " << c.message << " code " << c.code;
  }
}

TEST_F(RegisterGrid, MovingKeysAndTheWheelBecomeKeyEventsForTheGrid) {
  struct Case {
    UINT message;
    WPARAM wParam;
    int32_t keyCode;
  };
  // A full wheel notch either way gives the same key code as one press of the matching arrow key.
  // The distance travels as a signed value in the high word of wParam.
  const Case cases[] = {
      {WM_KEYDOWN, VK_TAB, KEY_CODE_TAB},
      {WM_KEYDOWN, VK_RETURN, KEY_CODE_ENTER},
      {WM_KEYDOWN, VK_UP, KEY_CODE_UP},
      {WM_KEYDOWN, VK_DOWN, KEY_CODE_DOWN},
      {WM_KEYDOWN, VK_PRIOR, KEY_CODE_PAGE_UP},
      {WM_KEYDOWN, VK_NEXT, KEY_CODE_PAGE_DOWN},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), KEY_CODE_UP},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), KEY_CODE_DOWN},
      {WM_CUT, 0, KEY_CODE_CUT_PASTE},
  };
  // Field 25, row 3 and column 4. The event carries this one number, from which 25 / 7 and its
  // remainder give back row and column.
  const int index = GRID_COLUMNS * 3 + PAYMENT_FLD;
  for (const Case& c : cases) {
    // Starts from a blank event, so a message that raises none can't match what the previous case
    // left behind.
    g_GridEvent = GridEvent{};
    SendMessageA(Control(index), c.message, c.wParam, 0);
    EXPECT_EQ(g_GridEvent.type, EVENT_KEY) << c.message << " " << c.wParam;
    EXPECT_EQ(g_GridEvent.subType, SUBTYPE_NONE) << c.message << " " << c.wParam;
    EXPECT_EQ(g_GridEvent.keyCode, c.keyCode) << c.message << " " << c.wParam;
    EXPECT_EQ(g_GridEvent.fieldIndex, index) << c.message << " " << c.wParam;
  }
}

}  // namespace
