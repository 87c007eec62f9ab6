// The dialog template builder: a small byte writer that lays a header and its control records
// out as DLGTEMPLATE and DLGITEMTEMPLATE entries with their texts, inside a bounded block.
#include "framework/DialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "base/Log.h"

// The system reads these layouts byte for byte.
static_assert(sizeof(DLGTEMPLATE) == 18, "DLGTEMPLATE is 18 bytes");
static_assert(offsetof(DLGTEMPLATE, style) == 0 && offsetof(DLGTEMPLATE, dwExtendedStyle) == 4 &&
                  offsetof(DLGTEMPLATE, cdit) == 8 && offsetof(DLGTEMPLATE, x) == 10 &&
                  offsetof(DLGTEMPLATE, y) == 12 && offsetof(DLGTEMPLATE, cx) == 14 &&
                  offsetof(DLGTEMPLATE, cy) == 16,
              "DLGTEMPLATE field offsets");
static_assert(sizeof(DLGITEMTEMPLATE) == 18, "DLGITEMTEMPLATE is 18 bytes");
static_assert(offsetof(DLGITEMTEMPLATE, style) == 0 && offsetof(DLGITEMTEMPLATE, dwExtendedStyle) == 4 &&
                  offsetof(DLGITEMTEMPLATE, x) == 8 && offsetof(DLGITEMTEMPLATE, y) == 10 &&
                  offsetof(DLGITEMTEMPLATE, cx) == 12 && offsetof(DLGITEMTEMPLATE, cy) == 14 &&
                  offsetof(DLGITEMTEMPLATE, id) == 16,
              "DLGITEMTEMPLATE field offsets");
static_assert(sizeof(wchar_t) == 2, "dialog texts are UTF-16");

namespace {

// Writes forward from the start of a block; once something does not fit, it writes nothing more
// and reports failure.
class TemplateWriter {
 public:
  TemplateWriter(void* block, std::size_t capacity)
      : m_base(static_cast<uint8_t*>(block)), m_capacity(capacity) {}

  // Copies the value's bytes as they lie in memory, so it suits only plain values such as the two
  // template structs and 16-bit numbers; the size asserts above guarantee there is no tail
  // padding.
  template <typename T>
  void Write(const T& value) {
    WriteBytes(&value, sizeof value);
  }

  // The terminating zero is written too, as the next field starts right behind it. A null text
  // becomes a single zero word, which the system reads as "no menu" or "standard dialog class" in
  // those two header places.
  void WriteText(const wchar_t* text) {
    if (text == nullptr) text = L"";
    WriteBytes(text, (std::wcslen(text) + 1) * sizeof(wchar_t));
  }

  // Items start on a 4-byte boundary; the block itself is aligned, so offsets suffice.
  void AlignToDword() {
    // Rounds up: 26 becomes 28, while 28 stays 28. The skipped bytes are not written, so they keep
    // the zeros the block was filled with.
    const std::size_t aligned = (m_position + 3) & ~static_cast<std::size_t>(3);
    if (aligned > m_capacity) m_ok = false;
    if (m_ok) m_position = aligned;
  }

  std::size_t position() const { return m_position; }
  bool ok() const { return m_ok; }
  uint8_t* base() const { return m_base; }

 private:
  void WriteBytes(const void* data, std::size_t size) {
    // m_position never passes m_capacity, so the subtraction cannot wrap around. With 10 bytes
    // left a write of 12 fails, and m_ok then stays false so that a shorter write cannot land
    // where the missing one belonged.
    if (!m_ok || size > m_capacity - m_position) {
      m_ok = false;
      return;
    }
    std::memcpy(m_base + m_position, data, size);
    m_position += size;
  }

  uint8_t* m_base;
  std::size_t m_capacity;
  std::size_t m_position = 0;
  bool m_ok = true;
};

short Across(unsigned value, DialogBaseUnits units) {
  return static_cast<short>(TableToDialogUnits(value, 8, units.x));
}

short Down(unsigned value, DialogBaseUnits units) {
  return static_cast<short>(TableToDialogUnits(value, 16, units.y));
}

void WriteHeader(TemplateWriter& out, const DialogHeader& header, DialogBaseUnits units) {
  DLGTEMPLATE dialog = {};
  dialog.style = header.style;
  dialog.x = header.x;
  dialog.y = header.y;
  dialog.cx = Across(header.width, units);
  dialog.cy = Down(header.height, units);
  out.Write(dialog);
  out.WriteText(header.menu);
  out.WriteText(header.windowClass);
  out.WriteText(header.title);
  // The system expects a point size and face name exactly when the style has DS_SETFONT; a
  // mismatch would make it misread what follows the title.
  if ((header.style & DS_SETFONT) != 0) {
    out.Write(static_cast<int16_t>(header.pointSize));
    out.WriteText(header.faceName);
  }
}

void WriteControl(TemplateWriter& out, const ControlRecord& control, DialogBaseUnits units) {
  out.AlignToDword();
  DLGITEMTEMPLATE item = {};
  item.style = control.style | WS_CHILD;
  item.x = Across(control.x, units);
  item.y = Down(control.y, units);
  item.cx = Across(control.width, units);
  item.cy = Down(control.height, units);
  item.id = control.id;
  out.Write(item);
  out.WriteText(control.className);  // always the text form, never an ordinal
  out.WriteText(control.text);
  out.Write(static_cast<uint16_t>(0));  // no creation data
}

}  // namespace

TemplateBlock& TemplateBlock::operator=(TemplateBlock&& other) noexcept {
  // Without this test, a move onto itself would free the block and then keep the dead handle.
  if (this != &other) {
    if (m_block != nullptr) GlobalFree(m_block);
    m_block = other.release();
  }
  return *this;
}

TemplateBlock::~TemplateBlock() {
  if (m_block != nullptr) GlobalFree(m_block);
}

// Ownership passes to the caller, who must free the block; the destructor then finds null and does
// nothing.
HGLOBAL TemplateBlock::release() {
  HGLOBAL block = m_block;
  m_block = nullptr;
  return block;
}

DialogBaseUnits SystemDialogBaseUnits() {
  const LONG units = GetDialogBaseUnits();
  return DialogBaseUnits{LOWORD(units), HIWORD(units)};
}

// Multiplying first loses the fraction only once: 33 at scale 8 and base 10 gives 264 / 10 = 26.
// The base must not be zero, which WriteDialogTemplate checks before any conversion.
int TableToDialogUnits(unsigned value, int scale, int base) { return static_cast<int>(value) * scale / base; }

std::size_t WriteDialogTemplate(const DialogHeader& header, const ControlRecord* controls,
                                DialogBaseUnits units, void* block, std::size_t capacity) {
  if (units.x <= 0 || units.y <= 0 || block == nullptr || controls == nullptr) return 0;
  TemplateWriter out(block, capacity);
  WriteHeader(out, header, units);
  WORD count = 0;
  for (const ControlRecord* control = controls; control->className != nullptr; ++control) {
    WriteControl(out, *control, units);
    if (!out.ok()) return 0;
    ++count;
  }
  // Catches a header that did not fit when the table holds no controls, since the test inside the
  // loop never runs then.
  if (!out.ok()) return 0;
  // The header went out with a count of zero because the number of controls is known only now. A
  // successful writer has put down at least the 18-byte header, so cdit at offset 8 lies inside
  // the block.
  std::memcpy(out.base() + offsetof(DLGTEMPLATE, cdit), &count, sizeof count);
  return out.position();
}

TemplateBlock BuildDialogTemplate(int n) { return BuildDialogTemplate(n, SystemDialogBaseUnits()); }

TemplateBlock BuildDialogTemplate(int n, DialogBaseUnits units) {
  const ControlRecord* controls = ControlTable(n);
  if (controls == nullptr) {
    LogMessage("BuildDialogTemplate: no control table for dialog %i", n);
    return TemplateBlock();
  }
  TemplateBlock block(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, TEMPLATE_BLOCK_SIZE));
  if (!block) return TemplateBlock();
  void* bytes = GlobalLock(block.get());
  // DialogHeaders is indexed only after ControlTable(n) has returned a table.
  const std::size_t used = WriteDialogTemplate(DialogHeaders[n], controls, units, bytes, TEMPLATE_BLOCK_SIZE);
  GlobalUnlock(block.get());
  if (used == 0) {
    LogMessage("BuildDialogTemplate: dialog %i does not fit %i bytes", n,
               static_cast<int>(TEMPLATE_BLOCK_SIZE));
    // The local block goes out of scope here and frees its memory, so a half-written template
    // never reaches the caller.
    return TemplateBlock();
  }
  return block;
}
