// The system calculator, started as a program of its own.
#pragma once
#include <windows.h>

// Starts the system calculator "calc"; "Unable to load calc.exe." over owner when it cannot.
void StartCalculator(HWND owner);

// Starting another program: the seam tests replace to see what would have been started. True
// when the program was started.
using ProcessStartSeam = bool (*)(const char* commandLine);
extern ProcessStartSeam g_ProcessStartSeam;
void ResetProcessStartSeam();
