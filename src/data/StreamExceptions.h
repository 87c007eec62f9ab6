// The exceptions of the typed streams and the account-info record. Each carries a code and
// describes itself to an ErrorReporter as its prefix and then the message for its code.
#pragma once
#include <cstdint>

class ErrorReporter;

class ExceptionBase {
 public:
  explicit ExceptionBase(int32_t code) : code(code) {}
  virtual ~ExceptionBase() = default;
  virtual void Describe(ErrorReporter& reporter) const = 0;

  int32_t code;
};

// 0 file not found (any failure to create), 1 write failed, 2 fewer bytes written.
class ExceptionsSerializer : public ExceptionBase {
 public:
  using ExceptionBase::ExceptionBase;
  void Describe(ErrorReporter& reporter) const override;
};

// 0 file not found, 1 invalid file size, 2 read failed, 3 fewer bytes read (or a text length
// that the file cannot hold), 4 corrupted boolean.
class ExceptionsDeSerializer : public ExceptionBase {
 public:
  using ExceptionBase::ExceptionBase;
  void Describe(ErrorReporter& reporter) const override;
};

// 0 wrong version text, 1 wrong version number.
class ExceptionsAcctInfoCreditCard : public ExceptionBase {
 public:
  using ExceptionBase::ExceptionBase;
  void Describe(ErrorReporter& reporter) const override;
};
