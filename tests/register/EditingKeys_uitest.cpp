// Moving through a long register with the keys, the wheel and the scroll bar: one record at the
// bottom row, 18 records a page, the blank row at the very end, and nothing past the top.
#include "resources/resource.h"
#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

class EditingKeys : public EditingTest {
 protected:
  // 40 unreconciled records: the last 18 are shown at open, with the 19th row empty.
  void OpenForty() {
    OpenWith(Items(40));
    ASSERT_EQ(Text(0, DESC_COL), "Item 22");
  }
  // "Item k" of the row, -1 for an empty row.
  int ItemIn(int row) {
    const std::string text = Text(row, DESC_COL);
    return text.rfind("Item ", 0) == 0 ? std::atoi(text.c_str() + 5) : -1;
  }
};

// Shift+Tab goes back through the row, the reverse of Tab, and what is typed after it lands in
// the field it reached.
TEST_F(EditingKeys, ShiftTabGoesToThePreviousFieldOfTheRow) {
  OpenForty();
  ASSERT_TRUE(FocusIs(17, DATE_COL));
  app().Press("Tab Tab Tab");
  ASSERT_TRUE(FocusIs(17, PAYMENT_COL));
  // Under Wine a window just brought to the front may have its key state reset from the X
  // server's a moment later, which drops a modifier sent through SendInput: Shift alone first.
  app().Press("Shift");
  app().Press("Shift+Tab");
  EXPECT_TRUE(FocusIs(17, DESC_COL));
  app().Press("Shift+Tab Shift+Tab");
  EXPECT_TRUE(FocusIs(17, DATE_COL));
  app().Press("Shift+Tab");
  EXPECT_TRUE(FocusIs(17, R_COL));
  app().Press("Shift+Tab");
  EXPECT_TRUE(FocusIs(17, DEPOSIT_COL));  // from R round to the same row's Deposit
  app().Press("Shift+Tab Shift+Tab");
  EXPECT_TRUE(FocusIs(17, DESC_COL));
  app().Press("End");
  app().Type(" late");
  app().Press("Down");
  EXPECT_EQ(Text(17, DESC_COL), "Item 39 late");
}

TEST_F(EditingKeys, PagesMoveByEighteenRecordsAndStopAtTheTop) {
  OpenForty();
  const Bytes opened = FileBytes();
  EXPECT_TRUE(FocusIs(17, DATE_COL));
  EXPECT_EQ(ItemIn(18), -1);

  app().Press("PageUp");
  EXPECT_EQ(ItemIn(0), 4);
  EXPECT_TRUE(FocusIs(17, DATE_COL));
  app().Press("PageUp");
  EXPECT_EQ(ItemIn(0), 0);
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  app().Press("PageUp");
  EXPECT_EQ(ItemIn(0), 0);
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  app().Press("Up");
  EXPECT_EQ(ItemIn(0), 0);
  EXPECT_TRUE(FocusIs(0, DATE_COL));

  app().Press("PageDown");
  EXPECT_EQ(ItemIn(0), 18) << "the bottom record of a page is the top record of the next";
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  app().Press("PageDown");
  EXPECT_EQ(ItemIn(0), 36);
  EXPECT_EQ(ItemIn(3), 39);
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  app().Press("PageDown");
  EXPECT_TRUE(FocusIs(3, DATE_COL)) << "the data ends on this page: the focus goes to the last record";
  EXPECT_EQ(FileBytes(), opened);
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(EditingKeys, DownOnTheBottomRowScrollsOneRecordAndAddsTheBlankRowAtTheEnd) {
  OpenForty();
  app().Press("PageUp PageUp PageDown");
  ASSERT_EQ(ItemIn(0), 18);
  for (int row = 0; row < 18; ++row) app().Press("Down");
  EXPECT_TRUE(FocusIs(18, DATE_COL));
  EXPECT_EQ(ItemIn(18), 36);
  app().Press("Down");
  EXPECT_EQ(ItemIn(0), 19);
  EXPECT_EQ(ItemIn(18), 37);
  EXPECT_TRUE(FocusIs(18, DATE_COL));
  app().Press("Down Down Down");
  EXPECT_EQ(ItemIn(17), 39);
  EXPECT_EQ(RowText(18), "||||||-40.00") << "the blank row below the last record";
  EXPECT_TRUE(FocusIs(18, DATE_COL));
  app().Press("Up");
  EXPECT_EQ(RowText(18), "||||||");
  EXPECT_TRUE(FocusIs(17, DATE_COL));
}

TEST_F(EditingKeys, TheWheelMovesOneRowPerNotchAndTheThumbMovesTheWindow) {
  OpenForty();
  // The scroll bar stands at the focused record, row by row.
  auto position = [&] { return SendMessageA(app().ScrollBar().handle(), SBM_GETPOS, 0, 0); };
  EXPECT_EQ(position(), 22 + 17);
  app().Wheel(Cell(17, DESC_COL), 1);
  EXPECT_TRUE(FocusIs(16, DATE_COL)) << "away from the user: up";
  EXPECT_EQ(position(), 22 + 16);
  app().Wheel(Cell(16, DESC_COL), -1);
  EXPECT_TRUE(FocusIs(17, DATE_COL)) << "towards the user: down";
  EXPECT_EQ(position(), 22 + 17);

  app().Scroll(SB_THUMBPOSITION, 5);
  EXPECT_EQ(ItemIn(0), 5);
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  EXPECT_EQ(position(), 5);
  app().Scroll(SB_LINEDOWN);
  EXPECT_TRUE(FocusIs(1, DATE_COL));
  EXPECT_EQ(position(), 6);
  app().Scroll(SB_PAGEDOWN);
  EXPECT_EQ(ItemIn(0), 23);
  EXPECT_TRUE(NoMessageBox());
}

// A register longer than the 16 bits of a scroll message: record k is dated day k / 10 from
// 1 January 2000 and described "Item k".
std::vector<TransactionRecord> LongRegister(int count) {
  std::vector<TransactionRecord> rows;
  rows.reserve(count);
  for (int k = 0; k < count; ++k) {
    int year = 2000, month = 1, day = k / 10 + 1;
    while (day > (year % 4 == 0 ? 366 : 365)) day -= year++ % 4 == 0 ? 366 : 365;
    while (day > DaysInMonth(month, year)) day -= DaysInMonth(month++, year);
    char date[16];
    char description[16];
    FormatText(date, "%d/%d/%02d", month, day, year % 100);
    FormatText(description, "Item %d", k);
    rows.push_back(Row(date, "", description, 1, 0));
  }
  return rows;
}

TEST_F(EditingKeys, TheThumbDraggedToTheEndsReachesTheFirstAndLastOfAHundredThousandRecords) {
  constexpr int COUNT = 100000;
  OpenWith(LongRegister(COUNT));
  app().Command(CMD_VIEW_ALL);
  ASSERT_EQ(ItemIn(17), COUNT - 1);

  // The thumb sits at the bottom of its track, just above the down arrow; the drags stay inside
  // the bar, so the thumb follows the pointer to the ends of the track.
  Window bar = app().ScrollBar();
  ASSERT_TRUE(bar);
  const RECT track = bar.ClientRect();
  const int x = track.right / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  const int thumb = GetSystemMetrics(SM_CYVTHUMB);
  app().Drag(bar, {x, track.bottom - arrow - thumb / 2}, {x, 1});
  EXPECT_EQ(ItemIn(0), 0);
  EXPECT_TRUE(FocusIs(0, DATE_COL));

  app().Drag(bar, {x, arrow + thumb / 2}, {x, track.bottom - 1});
  EXPECT_EQ(ItemIn(0), COUNT - 1) << "the last record, past the 65,536 a 16-bit position reaches";
  EXPECT_EQ(ItemIn(1), -1);
  EXPECT_TRUE(FocusIs(0, DATE_COL));
  EXPECT_TRUE(NoMessageBox());
}

// The scroll bar as the screen shows it, pixel by pixel.
std::vector<uint32_t> ShownPixels(const Window& bar) {
  RECT box;
  GetWindowRect(bar.handle(), &box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  SelectObject(copy, previous);
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
  GetDIBits(copy, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return pixels;
}

TEST_F(EditingKeys, TheThumbIsDrawnWhereThePositionPutsItAfterEveryMoveOfTheFocus) {
  // In 3,000 records most moves of the focus leave the thumb on the pixels it covers; some move
  // it on by one. Either way the bar on the screen is the one a repaint of everything draws.
  OpenWith(LongRegister(3000));
  Window bar = app().ScrollBar();
  ASSERT_TRUE(bar);
  int moves = 0, thumbMoves = 0;
  std::vector<uint32_t> last = ShownPixels(bar);
  for (const char* keys : {"PageUp", "Up", "Down", "PageUp"}) {
    for (int k = 0; k < 8; ++k, ++moves) {
      app().Press(keys);
      app().PaintNow();
      const std::vector<uint32_t> shown = ShownPixels(bar);
      thumbMoves += shown != last;
      app().PaintNow(true);
      last = ShownPixels(bar);
      EXPECT_TRUE(shown == last) << "after " << keys << " number " << k + 1 << ": the bar shows an old thumb";
    }
  }
  EXPECT_GT(thumbMoves, 0);
  EXPECT_LT(thumbMoves, moves);
}

}  // namespace
