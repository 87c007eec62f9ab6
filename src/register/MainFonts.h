// The six fonts of MainFontSet: created once at start-up, deleted at exit.
#pragma once

void CreateMainFonts();
void DeleteMainFonts();
