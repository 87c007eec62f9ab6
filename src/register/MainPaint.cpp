// The main window's frame, separator lines, column headings and balance labels
// (see MainPaint.h).
#include "register/MainPaint.h"

#include "framework/GdiGuards.h"
#include "register/MainWindowShared.h"

namespace {
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF LIGHT_GRAY = RGB(192, 192, 192);
constexpr COLORREF DARK_GRAY = RGB(128, 128, 128);

struct Heading {
  const char* text;
  int left;
  int right;
  int top;
  int bottom;
  UINT align;
};

// " R" keeps its leading space; the labels keep their trailing spaces clear of the boxes.
constexpr Heading HEADINGS[] = {
    {" R", 0, 21, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Date", 21, 87, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Num", 87, 125, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Transaction Description", 125, 509, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Payment", 509, 589, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Deposit", 589, 669, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Balance", 669, 759, HEADER_TOP, HEADER_BOTTOM, DT_CENTER},
    {"Opening Balance ", 17, 122, LABEL_TOP, LABEL_BOTTOM, DT_RIGHT},
    {"Ending Balance  ", 400, 547, LABEL_TOP, LABEL_BOTTOM, DT_RIGHT},
};

// The five points of the closed outline inset by inset pixels: bottom-left, top-left,
// top-right, bottom-right, bottom-left.
void OutlinePoints(int inset, POINT (&points)[5]) {
  const int x0 = g_XOffset + inset;
  const int x1 = g_XOffset + g_ContentWidth - inset;
  const int y0 = inset;
  const int y1 = CONTENT_HEIGHT - inset;
  points[0] = {x0, y1};
  points[1] = {x0, y0};
  points[2] = {x1, y0};
  points[3] = {x1, y1};
  points[4] = {x0, y1};
}

void DrawWith(HDC dc, const ScopedPen& pen, const POINT* points, int count) {
  SelectGuard select(dc, pen.get());
  Polyline(dc, points, count);
}

void DrawLine(HDC dc, const ScopedPen& pen, int y) {
  const POINT points[2] = {{g_XOffset + 3, y}, {g_XOffset + g_ContentWidth - 3, y}};
  DrawWith(dc, pen, points, 2);
}
}  // namespace

void PaintFrame(HDC dc) {
  const ScopedPen black(BLACK);
  const ScopedPen lightGray(LIGHT_GRAY);
  const ScopedPen white(WHITE);
  const ScopedPen darkGray(DARK_GRAY);
  POINT points[5];

  OutlinePoints(0, points);
  DrawWith(dc, black, points, 5);
  // Light from the top left: the bright pens draw left and top, the dark ones right and bottom.
  OutlinePoints(1, points);
  DrawWith(dc, lightGray, points, 3);
  DrawWith(dc, black, points + 2, 3);
  OutlinePoints(2, points);
  DrawWith(dc, white, points, 3);
  DrawWith(dc, darkGray, points + 2, 3);

  DrawLine(dc, darkGray, ROWS_LINE_Y);
  DrawLine(dc, darkGray, HEADER_LINE_Y);
}

void PaintHeaders(HDC dc) {
  SetBkColor(dc, LIGHT_GRAY);
  for (const Heading& heading : HEADINGS) {
    RECT area = {g_XOffset + heading.left, heading.top, g_XOffset + heading.right, heading.bottom};
    DrawTextA(dc, heading.text, -1, &area, DT_SINGLELINE | DT_VCENTER | heading.align);
  }
}
