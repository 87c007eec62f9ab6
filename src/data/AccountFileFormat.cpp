// Turning account file bytes into a register and back.
#include "data/AccountFileFormat.h"

#include <cstring>

#include "data/TransactionList.h"

// Converts between an account file's bytes and the rows of a TransactionList, one record at a time
// through a local copy. ParseAccountFile checks the header, appends the records, and compares the
// number appended with the number the size promises to notice that memory ran out. The caller's
// header is written only after that.
uint32_t CountAccountRecords(uint64_t fileSize) {
  if (fileSize < ACCOUNT_HEADER_SIZE) return 0;
  const uint64_t count = (fileSize - ACCOUNT_HEADER_SIZE) / ACCOUNT_RECORD_SIZE;
  return count > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(count);
}

bool IsAccountHeader(const unsigned char* bytes, std::size_t size) {
  return size >= ACCOUNT_HEADER_SIZE && bytes[0] == ACCOUNT_FILE_MARK;
}

std::size_t AppendAccountRecords(const unsigned char* bytes, std::size_t size, TransactionList& list) {
  const std::size_t count = size / ACCOUNT_RECORD_SIZE;
  TransactionRecord record;
  for (std::size_t i = 0; i < count; ++i) {
    // Copying into a real record means bytes needs no particular alignment.
    std::memcpy(&record, bytes + i * ACCOUNT_RECORD_SIZE, ACCOUNT_RECORD_SIZE);
    if (list.AppendRecord(record) == nullptr) return i;   // out of memory
  }
  return count;
}

bool ParseAccountFile(const unsigned char* bytes, std::size_t size, ACCOUNTDATA& header, TransactionList& list) {
  if (!IsAccountHeader(bytes, size)) return false;
  const std::size_t records = CountAccountRecords(size);
  const std::size_t appended =
      AppendAccountRecords(bytes + ACCOUNT_HEADER_SIZE, size - ACCOUNT_HEADER_SIZE, list);
  // A 400-byte file promises 2 records, its last 16 bytes being ignored, so 1 appended is a
  // failure. Clear empties the whole list, including rows it held before the call.
  if (appended < records || (records == 0 && list.AppendEmpty() == nullptr)) {
    list.Clear();
    return false;
  }
  std::memcpy(&header, bytes, ACCOUNT_HEADER_SIZE);
  return true;
}

void BuildAccountFileBytes(const ACCOUNTDATA& header, const TransactionList& list, std::vector<unsigned char>& out) {
  // Rows are counted first so that out is sized once and p stays valid through the second walk.
  std::size_t rows = 0;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) ++rows;
  out.resize(ACCOUNT_HEADER_SIZE + rows * ACCOUNT_RECORD_SIZE);
  unsigned char* p = out.data();
  std::memcpy(p, &header, ACCOUNT_HEADER_SIZE);
  p += ACCOUNT_HEADER_SIZE;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) {
    std::memcpy(p, node->record, ACCOUNT_RECORD_SIZE);
    p += ACCOUNT_RECORD_SIZE;
  }
}
