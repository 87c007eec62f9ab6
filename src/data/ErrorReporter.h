// Where exceptions of the streams describe themselves: the reporter interface and the one
// reporter of the program, which writes to the diagnostic log.
#pragma once
#include <cstdint>

class ExceptionBase;

class ErrorReporter {
 public:
  virtual void Report(const char* text, int32_t severity) = 0;

 protected:
  ~ErrorReporter() = default;
};

// Severity 1 "Warning: ", 2 "ERROR: ", 3 "FATAL ERROR: " as a line of its own before the text;
// any other severity writes the text alone.
class LogErrorReporter : public ErrorReporter {
 public:
  void Report(const char* text, int32_t severity) override;
};

// What a catch site writes: its own line, then the exception's description, to the log.
void LogException(const char* line, const ExceptionBase& exception);
