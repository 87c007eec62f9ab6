// Fuzzes the account file reader: any bytes either are refused or give a register that is
// written back as the same header and whole records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/AccountFileCore.h"
#include "data/TransactionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ACCOUNTDATA header{};
  TransactionList list;
  if (!ParseAccountFile(data, size, header, list)) return 0;
  list.RecomputeBalances();
  std::vector<unsigned char> written;
  BuildAccountFileBytes(header, list, written);
  const std::size_t records = CountAccountRecords(size);
  const std::size_t expected = ACCOUNT_HEADER_SIZE + ACCOUNT_RECORD_SIZE * (records > 0 ? records : 1);
  if (written.size() != expected) std::abort();
  if (records > 0 && std::memcmp(written.data(), data, expected) != 0) std::abort();
  return 0;
}
