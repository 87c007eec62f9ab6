// The backups' clock: the system's local time, or the fixed time of the tests' hook.
#include "data/BackupClock.h"

#include <cctype>

namespace {
constexpr char LOCAL_TIME_VARIABLE[] = "TARVELLAN_TEST_LOCAL_TIME";
constexpr char TIME_PATTERN[] = "dddd-dd-dd dd:dd";  // d: a digit

int DigitsAt(const char* text, int start, int count) {
  int value = 0;
  for (int i = start; i < start + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// The hook's time, when the variable holds one in the pattern's form.
bool ConfiguredTime(SYSTEMTIME& out) {
  char text[32] = "";
  const DWORD length = GetEnvironmentVariableA(LOCAL_TIME_VARIABLE, text, sizeof text);
  if (length != sizeof TIME_PATTERN - 1) return false;
  for (DWORD i = 0; i < length; ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (TIME_PATTERN[i] == 'd' ? !digit : text[i] != TIME_PATTERN[i]) return false;
  }
  out = {};
  out.wYear = static_cast<WORD>(DigitsAt(text, 0, 4));
  out.wMonth = static_cast<WORD>(DigitsAt(text, 5, 2));
  out.wDay = static_cast<WORD>(DigitsAt(text, 8, 2));
  out.wHour = static_cast<WORD>(DigitsAt(text, 11, 2));
  out.wMinute = static_cast<WORD>(DigitsAt(text, 14, 2));
  return true;
}
}  // namespace

SYSTEMTIME BackupClockNow() {
  SYSTEMTIME now;
  if (!ConfiguredTime(now)) GetLocalTime(&now);
  return now;
}
