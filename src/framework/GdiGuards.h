// Small owners for GDI work: a GDI object deleted when it goes, a pen made that way, a memory
// device context, a selection that puts the previous object back into its device context, and
// a paint.
#pragma once
#include <windows.h>

// Owns one GDI object (a font, a bitmap, a pen...) and deletes it when it goes.
template <typename Handle>
class OwnedGdiObject {
 public:
  explicit OwnedGdiObject(Handle object) : m_Object(object) {}
  OwnedGdiObject(const OwnedGdiObject&) = delete;
  OwnedGdiObject& operator=(const OwnedGdiObject&) = delete;
  ~OwnedGdiObject() {
    if (m_Object != nullptr) DeleteObject(m_Object);
  }
  Handle get() const { return m_Object; }

 private:
  Handle m_Object;
};

class ScopedPen : public OwnedGdiObject<HPEN> {
 public:
  explicit ScopedPen(COLORREF colour) : OwnedGdiObject<HPEN>(CreatePen(PS_SOLID, 1, colour)) {}
};

// A memory device context like a given one, deleted when it goes.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC like) : m_Dc(CreateCompatibleDC(like)) {}
  ~ScopedMemoryDC() {
    if (m_Dc != nullptr) DeleteDC(m_Dc);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  HDC get() const { return m_Dc; }

 private:
  HDC m_Dc;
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

// One WM_PAINT: BeginPaint when made, EndPaint when it goes.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : m_Window(window), m_Dc(BeginPaint(window, &m_Paint)) {}
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  ~PaintScope() { EndPaint(m_Window, &m_Paint); }
  HDC dc() const { return m_Dc; }

 private:
  HWND m_Window;
  PAINTSTRUCT m_Paint{};
  HDC m_Dc;
};
