// Small owners for GDI work: a pen deleted when it goes, and a selection that puts the
// previous object back into its device context.
#pragma once
#include <windows.h>

class ScopedPen {
 public:
  explicit ScopedPen(COLORREF colour) : m_Pen(CreatePen(PS_SOLID, 1, colour)) {}
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;
  ~ScopedPen() {
    if (m_Pen != nullptr) DeleteObject(m_Pen);
  }
  HPEN get() const { return m_Pen; }

 private:
  HPEN m_Pen;
};

class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : m_Dc(dc), m_Previous(SelectObject(dc, object)) {}
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;
  ~SelectGuard() {
    if (m_Previous != nullptr && m_Previous != HGDI_ERROR) SelectObject(m_Dc, m_Previous);
  }

 private:
  HDC m_Dc;
  HGDIOBJ m_Previous;
};
