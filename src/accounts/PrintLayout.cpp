// Page layout in printer units: every width comes from the printer's font metrics, so the
// columns keep apart at any resolution; a description too long for its column is cut short
// with an ellipsis.
#include "accounts/PrintLayout.h"

#include <algorithm>

namespace {
// Turns a document's texts into drawn pages on a printer's device context. The constructor makes
// the fonts and, once all three exist, works out margins, line heights, column edges and the row
// capacity; drawing only reads these, so the pages of a job share one geometry. DrawPage takes its
// slice of rows from a plan made beforehand with RowsPerPage. Text widths depend on the font
// selected at that moment, so each measurement must run under the font used for drawing.
constexpr int BODY_POINTS = 10;
constexpr int TITLE_POINTS = 14;
constexpr int POINTS_PER_INCH = 72;

HFONT PrinterFont(HDC dc, int points, int weight) {
  // A negative height asks GDI for the character height without internal leading. At 600 dots per
  // inch, 10 points give -83.
  const int height = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), POINTS_PER_INCH);
  return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

int LineHeightOf(HDC dc, HFONT font) {
  SelectGuard select(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  // If the metrics call fails the sum is 0; the floor of 1 keeps the division by m_LineHeight
  // valid.
  return std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
}
}  // namespace

PrintLayout::PrintLayout(HDC printer, const PrintDocument& document)
    : m_Dc(printer),
      m_Document(document),
      m_TitleFont(PrinterFont(printer, TITLE_POINTS, FW_BOLD)),
      m_BoldFont(PrinterFont(printer, BODY_POINTS, FW_BOLD)),
      m_BodyFont(PrinterFont(printer, BODY_POINTS, FW_NORMAL)) {
  // Without all fonts the geometry keeps its defaults, so callers must check IsReady before
  // planning or drawing.
  if (!IsReady()) return;
  // A quarter inch inside the printable area on every side.
  const int marginX = GetDeviceCaps(printer, LOGPIXELSX) / 4;
  const int marginY = GetDeviceCaps(printer, LOGPIXELSY) / 4;
  m_Left = marginX;
  m_Top = marginY;
  m_Right = GetDeviceCaps(printer, HORZRES) - marginX;
  m_Bottom = GetDeviceCaps(printer, VERTRES) - marginY;
  m_LineHeight = LineHeightOf(printer, m_BodyFont.get());
  m_TitleHeight = LineHeightOf(printer, m_TitleFont.get());
  MeasureColumns();
  // Title, range, printed date, column headings, then half a line before the rows.
  m_RowsTop = m_Top + m_TitleHeight + 3 * m_LineHeight + m_LineHeight / 2;
  const int rowsBottom = m_Bottom - 2 * m_LineHeight;  // the page number's line and one above it
  // With a line of 100, a title of 140, m_Top 150 and m_Bottom 6450, rows start at 640 and must
  // end by 6250, which gives 56 whole rows. A page too short for any row still reports one.
  m_RowsPerPage = std::max(1, (rowsBottom - m_RowsTop) / m_LineHeight);
}

bool PrintLayout::IsReady() const {
  return m_TitleFont.get() != nullptr && m_BoldFont.get() != nullptr && m_BodyFont.get() != nullptr;
}

int PrintLayout::TextWidth(const std::string& text) const {
  SIZE size = {};
  GetTextExtentPoint32A(m_Dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Every column but the description is as wide as its widest text; the description takes what
// is left of the page (never less than its heading).
void PrintLayout::MeasureColumns() {
  int widths[PRINT_COLUMNS] = {};
  {
    SelectGuard select(m_Dc, m_BoldFont.get());
    // Headings are measured in bold and cells in the body font, matching how each is drawn.
    for (int c = 0; c < PRINT_COLUMNS; ++c) widths[c] = TextWidth(PRINT_COLUMN_HEADINGS[c]);
  }
  SelectGuard select(m_Dc, m_BodyFont.get());
  for (const PrintedRow& row : m_Document.rows) {
    for (int c = 0; c < PRINT_COLUMNS; ++c) {
      if (c != PRINT_DESCRIPTION_COLUMN) widths[c] = std::max(widths[c], TextWidth(row.cells[c]));
    }
  }
  m_Gap = TextWidth("MM");
  int fixed = 0;
  for (int c = 0; c < PRINT_COLUMNS; ++c) {
    if (c != PRINT_DESCRIPTION_COLUMN) fixed += widths[c];
  }
  // For example, a width of 4800 with 3000 fixed and six gaps of 100 leaves 1200. A negative
  // remainder loses to the heading's width in the next step.
  const int available = (m_Right - m_Left) - fixed - (PRINT_COLUMNS - 1) * m_Gap;
  widths[PRINT_DESCRIPTION_COLUMN] = std::max(widths[PRINT_DESCRIPTION_COLUMN], available);
  int x = m_Left;
  for (int c = 0; c < PRINT_COLUMNS; ++c) {
    m_ColumnLeft[c] = x;
    m_ColumnRight[c] = x + widths[c];
    x = m_ColumnRight[c] + m_Gap;
  }
}

void PrintLayout::DrawRightAligned(const std::string& text, int right, int y) const {
  TextOutA(m_Dc, right - TextWidth(text), y, text.c_str(), static_cast<int>(text.size()));
}

void PrintLayout::DrawCell(const std::string& whole, int column, int y) const {
  const int left = m_ColumnLeft[column];
  const int right = m_ColumnRight[column];
  const std::string text =
      CutToWidth(whole, right - left, [this](const std::string& part) { return TextWidth(part); });
  const int x = column >= PRINT_FIRST_AMOUNT_COLUMN ? right - TextWidth(text) : left;
  RECT cell = {left, y, right, y + m_LineHeight};
  ExtTextOutA(m_Dc, x, y, ETO_CLIPPED, &cell, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

// The heading of every page; returns the y under the column headings' rule.
int PrintLayout::DrawHeading() const {
  int y = m_Top;
  {
    SelectGuard select(m_Dc, m_TitleFont.get());
    TextOutA(m_Dc, m_Left, y, m_Document.accountName.c_str(),
             static_cast<int>(m_Document.accountName.size()));
  }
  y += m_TitleHeight;
  SelectGuard body(m_Dc, m_BodyFont.get());
  TextOutA(m_Dc, m_Left, y, m_Document.rangeText.c_str(), static_cast<int>(m_Document.rangeText.size()));
  y += m_LineHeight;
  TextOutA(m_Dc, m_Left, y, m_Document.printedText.c_str(), static_cast<int>(m_Document.printedText.size()));
  y += m_LineHeight;
  {
    SelectGuard bold(m_Dc, m_BoldFont.get());
    for (int c = 0; c < PRINT_COLUMNS; ++c) DrawCell(PRINT_COLUMN_HEADINGS[c], c, y);
  }
  y += m_LineHeight;
  // The rule falls a quarter line into the half line that m_RowsTop leaves free, clear of both the
  // headings and the first row.
  const int ruleY = y + m_LineHeight / 4;
  MoveToEx(m_Dc, m_Left, ruleY, nullptr);
  LineTo(m_Dc, m_ColumnRight[PRINT_COLUMNS - 1], ruleY);
  return y;
}

void PrintLayout::DrawRow(const PrintedRow& row, int y) const {
  for (int c = 0; c < PRINT_COLUMNS; ++c) DrawCell(row.cells[c], c, y);
}

// The lines under the last row, from y.
void PrintLayout::DrawBalances(int y) const {
  const int right = m_ColumnRight[PRINT_COLUMNS - 1];
  y += m_LineHeight;
  if (!m_Document.rangeEndLine.empty()) {
    DrawRightAligned(m_Document.rangeEndLine, right, y);
    y += 2 * m_LineHeight;
  }
  DrawRightAligned(m_Document.openingLine, right, y);
  y += m_LineHeight;
  DrawRightAligned(m_Document.endingLine, right, y);
}

void PrintLayout::DrawPage(const PrintPage& page, int number, int pageCount) const {
  DrawHeading();
  SelectGuard body(m_Dc, m_BodyFont.get());
  int y = m_RowsTop;
  for (std::size_t i = page.first; i < page.first + page.count && i < m_Document.rows.size(); ++i) {
    DrawRow(m_Document.rows[i], y);
    y += m_LineHeight;
  }
  if (page.balances) DrawBalances(y);
  const std::string foot = "Page " + std::to_string(number) + " of " + std::to_string(pageCount);
  const int footY = m_Bottom - m_LineHeight;
  TextOutA(m_Dc, (m_Left + m_Right - TextWidth(foot)) / 2, footY, foot.c_str(),
           static_cast<int>(foot.size()));
}
