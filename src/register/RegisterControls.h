// The main window's child controls: the 133 row fields, the two balance boxes and the scroll
// bar, created at their cells and moved with the horizontal offset.
#pragma once
#include <windows.h>

// Creates the 135 edit controls and the scroll bar in parent at g_XOffset (handles into
// g_FieldHandles and g_hScrollBar), gives the scroll bar the range 0..0 and puts the field
// procedure in front of every edit control.
void CreateRegisterControls(HWND parent, HINSTANCE instance);

// Moves every control to its cell at g_XOffset, repainting.
void LayoutMainWindow();

// Gives every edit control the main window's font, redrawing.
void SetFieldFonts();

// The controls of the register in parent with their font, made once: while none exist yet it
// creates them (CreateRegisterControls) and sets their font; afterwards it does nothing. The
// start makes them once the start-up dialog is up, and the start-up loop calls it again before
// an account can be shown.
void EnsureRegisterControls(HWND parent, HINSTANCE instance);
