// Fuzzes the account-info reader: any bytes load without a crash, and what was loaded is
// written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/AccountInfoCore.h"
#include "data/ByteChannel.h"
#include "data/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryChannel input(data, size);
  LoadAccountInfo(input);
  std::string loaded[ACCOUNT_INFO_FIELD_COUNT];
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) loaded[i] = AccountInfoFields[i];

  MemoryChannel saved;
  Serializer out(saved);
  SerializeAccountInfo(out);
  MemoryChannel again(saved.bytes().data(), saved.bytes().size());
  if (LoadAccountInfo(again) != InfoLoad::Loaded) std::abort();
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i)
    if (AccountInfoFields[i] != loaded[i]) std::abort();
  ClearFields();
  return 0;
}
