// The texts each exception reports: a class prefix, then the message chosen by its code.
#include "data/StreamExceptions.h"

#include "data/ErrorReporter.h"

namespace {
// Codes outside 0 to count - 1, negative ones included, get the fallback: with count 3, code 2
// picks the last message and code 3 the fallback.
const char* PickMessage(const char* const* messages, int32_t count, int32_t code, const char* otherwise) {
  return code >= 0 && code < count ? messages[code] : otherwise;
}

void DescribeAs(ErrorReporter& reporter, const char* prefix, const char* message) {
  reporter.Report(prefix, 0);
  reporter.Report(message, 0);
}

const char STREAM_UNKNOWN[] = "Serializer unknown problem,";
}  // namespace

void ExceptionsSerializer::Describe(ErrorReporter& reporter) const {
  // Position is the code thrown: PutBytes throws 1 for a failed write and 2 for a short one, so
  // reordering these texts would mislabel failures.
  static const char* const messages[] = {
      "Serializer: File not found.",
      "Serializer: WriteFile was not successful.",
      "Serializer: Number of bytes written not correct.",
  };
  // The 3 must equal the number of messages: a larger value would let a code index past the array,
  // a smaller one would hide the last text.
  DescribeAs(reporter, "ExceptionsSerializer Error: ", PickMessage(messages, 3, code, STREAM_UNKNOWN));
}

void ExceptionsDeSerializer::Describe(ErrorReporter& reporter) const {
  static const char* const messages[] = {
      "DeSerializer: File not found.",
      "DeSerializer: Invalid file size.",
      "DeSerializer: ReadFile not successful.",
      "DeSerializer: Number of bytes read is not correct.",
      "DeSerializer: Boolean value read is corrupted.",
  };
  // Adding a message means raising this 5 as well.
  DescribeAs(reporter, "DeSerializerExceptions Error: ", PickMessage(messages, 5, code, STREAM_UNKNOWN));
}

void ExceptionsAcctInfoCreditCard::Describe(ErrorReporter& reporter) const {
  static const char* const messages[] = {
      "Initialization: Version type is incorrect.",
      "Initialization: Version number is incorrect.",
  };
  // This record has its own fallback text instead of the one the streams share.
  DescribeAs(reporter, "ExceptionsInitialization Error: ",
             PickMessage(messages, 2, code, "Initialization class unknown problem,"));
}
