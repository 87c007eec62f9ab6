// Painting the main window: the raised frame with its two separator lines, and the column
// headings and balance labels.
#pragma once
#include <windows.h>

void PaintFrame(HDC dc);
void PaintHeaders(HDC dc);
