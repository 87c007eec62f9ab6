// Fuzzes the format detector: any bytes get an answer without a crash; the answer does not change
// with blank lines or a byte-order mark before an OFX file, and ReadStatementFile reads what the
// detector says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "import/Statement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const StatementFormat format = DetectStatementFormat(bytes);
  if (DetectStatementFormat(bytes) != format) std::abort();
  if (format == StatementFormat::Ofx && bytes.compare(0, 3, "\xEF\xBB\xBF") != 0) {
    if (DetectStatementFormat("\r\n\n  \r" + bytes) != StatementFormat::Ofx) std::abort();
    if (DetectStatementFormat("\xEF\xBB\xBF" + bytes) != StatementFormat::Ofx) std::abort();
  }
  const StatementFile file = ReadStatementFile(bytes, ReadChoices());
  if (file.format != format) std::abort();
  if (format == StatementFormat::Unknown && !file.statements.empty()) std::abort();
  return 0;
}
