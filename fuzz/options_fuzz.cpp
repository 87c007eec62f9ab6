// Fuzzes the options record as loaded from a file: validity, unscrambling, rebasing onto a long
// folder, and scrambling back, with no read or write outside the record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/OptionsCore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OptionsRecord record;
  std::memset(&record, 0, sizeof record);
  std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
  if (!IsValidOptions(record)) SetDefaultOptions(record);
  UnscramblePassword(record);
  UnscrambleRecentPath(record);
  // Both texts must end inside their fields whatever the file held.
  if (std::memchr(record.recentPath, 0, RECENT_PATH_SIZE) == nullptr) std::abort();
  if (std::memchr(record.password, 0, PASSWORD_FIELD_SIZE) == nullptr) std::abort();
  const std::string folder = "C:\\" + std::string(size % 800, 'd') + "\\";
  if (record.recentPath[0] != '\0') RebaseRecentPath(record, folder.c_str());

  OptionsRecord plain = record;
  ScramblePassword(record);
  ScrambleRecentPath(record);
  UnscramblePassword(record);
  UnscrambleRecentPath(record);
  if (std::strcmp(plain.recentPath, record.recentPath) != 0) std::abort();
  if (std::memcmp(plain.password, record.password, PASSWORD_FIELD_SIZE) != 0) std::abort();
  return 0;
}
