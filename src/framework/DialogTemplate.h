// Turns a dialog's control table into an in-memory dialog template for the system.
#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/DialogTables.h"

constexpr std::size_t TEMPLATE_BLOCK_SIZE = 4096;

// Owns one global memory block; frees it when it goes out of scope.
class TemplateBlock {
 public:
  TemplateBlock() = default;
  explicit TemplateBlock(HGLOBAL block) : m_block(block) {}
  TemplateBlock(const TemplateBlock&) = delete;
  TemplateBlock& operator=(const TemplateBlock&) = delete;
  TemplateBlock(TemplateBlock&& other) noexcept : m_block(other.release()) {}
  TemplateBlock& operator=(TemplateBlock&& other) noexcept;
  ~TemplateBlock();

  HGLOBAL get() const { return m_block; }
  HGLOBAL release();
  explicit operator bool() const { return m_block != nullptr; }

 private:
  HGLOBAL m_block = nullptr;
};

// The horizontal and vertical dialog base units the table units are converted with.
struct DialogBaseUnits {
  int x;
  int y;
};

// GetDialogBaseUnits: low word x, high word y.
DialogBaseUnits SystemDialogBaseUnits();

// Table units to template units: value × scale / base, truncating (scale 8 across, 16 down).
int TableToDialogUnits(unsigned value, int scale, int base);

// Writes the template of a header and its control table (ended by a null className) into
// block, which must be zero-filled and 4-byte aligned. Returns the bytes used, or 0 when the
// template does not fit capacity or a base unit is not positive.
std::size_t WriteDialogTemplate(const DialogHeader& header, const ControlRecord* controls,
                                DialogBaseUnits units, void* block, std::size_t capacity);

// The template of dialog n in a fresh zero-filled block of TEMPLATE_BLOCK_SIZE bytes, converted
// with the system's base units (or the given ones). Empty when n has no table, the block cannot
// be had or the template does not fit.
TemplateBlock BuildDialogTemplate(int n);
TemplateBlock BuildDialogTemplate(int n, DialogBaseUnits units);
