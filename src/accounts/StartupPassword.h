// The start-up password check: asked before a start-up choice is carried out, with retries.
#pragma once
#include <windows.h>

constexpr int PASSWORD_PASSED = 0;  // or no password is set
constexpr int PASSWORD_CANCELLED = 1;  // the start-up dialog comes back
constexpr int PASSWORD_QUIT = 2;  // the program ends

// Whether the options hold a non-empty start-up password.
bool StartupPasswordIsSet();

// Asks for the password until it matches exactly (case counts, nothing trimmed, the first 8
// typed characters read) or the user cancels or quits.
int CheckStartupPassword(HWND mainWindow);
