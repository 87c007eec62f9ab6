// Fuzzes the QIF reader: any bytes read without a crash, a hang or a read past the input, into
// rows that hold what fuzz/StatementChecks.h requires. Seeded from the QIF fixtures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "StatementChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_checks::CheckReader(ReadQif, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
