// LogErrorReporter: a severity line, then the text, in the diagnostic log; and the lines of a
// caught exception.
#include "data/ErrorReporter.h"

#include "data/StreamExceptions.h"
#include "base/Log.h"

namespace {
const char* SeverityPrefix(int32_t severity) {
  switch (severity) {
    case 1: return "Warning: ";
    case 2: return "ERROR: ";
    case 3: return "FATAL ERROR: ";
    default: return nullptr;
  }
}
}  // namespace

void LogErrorReporter::Report(const char* text, int32_t severity) {
  if (const char* prefix = SeverityPrefix(severity)) LogMessage("%s", prefix);
  LogMessage("%s", text);
}

void LogException(const char* line, const ExceptionBase& exception) {
  LogMessage("%s", line);
  LogErrorReporter reporter;
  exception.Describe(reporter);
}
