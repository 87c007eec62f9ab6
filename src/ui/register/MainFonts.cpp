// The six fonts of MainFontSet (see MainFonts.h).
#include "ui/register/MainFonts.h"

#include "ui/register/MainWindowShared.h"

namespace {
struct FontSpec {
  const char* face;
  int height;   // a negative character height
  int weight;
};

// A face named "Arial Bold" gives the regular weight; the bold slots ask for Arial in bold.
constexpr FontSpec FONT_SPECS[MAIN_FONT_COUNT] = {
    {"Arial", -11, FW_BOLD}, {"Arial", -12, FW_BOLD},        {"Arial", -13, FW_BOLD},
    {"Arial", -11, 0},       {"MS Sans Serif", -12, 0}, {"Arial", -13, 0},
};
}  // namespace

void CreateMainFonts() {
  for (int slot = 0; slot < MAIN_FONT_COUNT; ++slot) {
    if (MainFontSet[slot] != nullptr) continue;
    const FontSpec& spec = FONT_SPECS[slot];
    MainFontSet[slot] = CreateFontA(spec.height, 0, 0, 0, spec.weight, 0, 0, 0, 0, 0, 0, 0, 0, spec.face);
  }
}

void DeleteMainFonts() {
  for (HFONT& font : MainFontSet) {
    if (font != nullptr) DeleteObject(font);
    font = nullptr;
  }
}
