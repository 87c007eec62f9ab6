// The six fonts of MainFontSet (see MainFonts.h).
#include "register/MainFonts.h"

#include "framework/OwnerWindow.h"

namespace {
struct FontChoice {
  const char* face;
  int height;  // a negative character height
  int weight;
};

// A face named "Arial Bold" gives the regular weight; the bold slots ask for Arial in bold.
constexpr FontChoice FONT_CHOICES[MAIN_FONT_COUNT] = {
    {"Arial", -11, FW_BOLD}, {"Arial", -12, FW_BOLD},   {"Arial", -13, FW_BOLD},
    {"Arial", -11, 0},       {"MS Sans Serif", -12, 0}, {"Arial", -13, 0},
};
}  // namespace

void CreateMainFonts() {
  for (int slot = 0; slot < MAIN_FONT_COUNT; ++slot) {
    if (MainFontSet[slot] != nullptr) continue;
    const FontChoice& font = FONT_CHOICES[slot];
    MainFontSet[slot] = CreateFontA(font.height, 0, 0, 0, font.weight, 0, 0, 0, 0, 0, 0, 0, 0, font.face);
  }
}

void DeleteMainFonts() {
  for (HFONT& font : MainFontSet) {
    if (font != nullptr) DeleteObject(font);
    font = nullptr;
  }
}
