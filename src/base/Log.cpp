// LogMessage: one time-stamped line per call, the file opened and closed each time.
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>

int32_t LogEnabled = 0;
int32_t LogStartTime = 0;
const char* const LOG_FILE_PATH = "C:\\Quenmark\\Tarvellan\\Log.txt";

void FormatLogStamp(int32_t tickMilliseconds, char (&out)[32]) {
  const int32_t t = tickMilliseconds / 100 - LogStartTime;
  std::snprintf(out, sizeof out, "%.4i:\t", static_cast<int>(t));
}

int LogMessage(const char* format, ...) {
  if (LogEnabled == 0) return 1;
  char stamp[32];
  FormatLogStamp(LogTickCount(), stamp);
  // Text mode turns the "\n" into a carriage return and line feed on Windows.
  FILE* file = std::fopen(LOG_FILE_PATH, "a+");
  if (file == nullptr) return 0;
  std::fputs(stamp, file);
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  std::fputs("\n", file);
  std::fclose(file);
  return 1;
}
