// The register's beep: sounded when a move would go above the first record. Tests replace the
// seam to hear it.
#pragma once

using BeepSeam = void (*)();

extern BeepSeam g_BeepSeam;

// Sounds the default system beep through the seam.
void RegisterBeep();

// Puts the program's own beep back.
void ResetBeepSeam();
