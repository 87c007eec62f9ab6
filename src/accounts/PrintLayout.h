// The printed page drawn through GDI: fonts made for the printer, columns measured with the
// printer's own font metrics, the heading, the rows, the balances and the page number.
#pragma once
#include <windows.h>

#include "accounts/PrintRows.h"
#include "framework/GdiGuards.h"

class PrintLayout {
 public:
  // Measures document's texts on printer; the fonts live as long as the layout.
  PrintLayout(HDC printer, const PrintDocument& document);
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

  // False when a font could not be made for the printer.
  bool IsReady() const;
  // How many rows fit between the heading and the foot of a page.
  int RowsPerPage() const { return m_RowsPerPage; }
  // Draws page number (from 1) of pageCount with its rows and, when the plan says so, the
  // balances.
  void DrawPage(const PrintPage& page, int number, int pageCount) const;

 private:
  void MeasureColumns();
  int DrawHeading() const;
  void DrawRow(const PrintedRow& row, int y) const;
  void DrawBalances(int y) const;
  void DrawCell(const std::string& text, int column, int y) const;
  void DrawRightAligned(const std::string& text, int right, int y) const;
  int TextWidth(const std::string& text) const;

  HDC m_Dc;
  const PrintDocument& m_Document;
  OwnedGdiObject<HFONT> m_TitleFont;
  OwnedGdiObject<HFONT> m_BoldFont;
  OwnedGdiObject<HFONT> m_BodyFont;
  int m_Left = 0, m_Top = 0, m_Right = 0, m_Bottom = 0;
  int m_LineHeight = 1, m_TitleHeight = 1, m_Gap = 0;
  int m_ColumnLeft[PRINT_COLUMNS] = {};
  int m_ColumnRight[PRINT_COLUMNS] = {};
  int m_RowsTop = 0;
  int m_RowsPerPage = 1;
};
