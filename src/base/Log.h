// The developer trace: printf-style lines appended to a fixed file, behind a switch that is off.
#pragma once
#include <cstdint>

extern int32_t LogEnabled;  // 0: every LogMessage returns at once and touches nothing
extern int32_t LogStartTime;  // time base of the stamps, in tenths of a second
extern const char* const LOG_FILE_PATH;

// Returns 1 when the switch is off or the line was written, 0 when the log file could not be opened.
int LogMessage(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Builds the "%0.4i:\t" stamp for a tick count in milliseconds (exposed for tests).
void FormatLogStamp(int32_t tickMilliseconds, char (&out)[32]);

// The system's millisecond tick count: the multimedia timer on Windows, a steady clock elsewhere.
int32_t LogTickCount();
