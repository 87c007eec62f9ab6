// Turning account file bytes into a register and back.
#include "data/AccountFileCore.h"

#include <cstdint>
#include <cstring>

#include "data/TransactionList.h"

// Converts between an account file's bytes and the linked rows of a TransactionList. Loading goes
// through ReadAccountRows, which has AppendRecordsFrom pull blocks from a RecordSource, so a file
// on disk and a buffer in memory share one path. ParseAccountFile wraps its buffer in such a
// source and copies the header out last, so a failed load leaves the caller's header alone. Saving
// walks the list and lays the records after the header.
uint32_t CountAccountRecords(uint64_t fileSize) {
  if (fileSize < ACCOUNT_HEADER_SIZE) return 0;
  const uint64_t count = (fileSize - ACCOUNT_HEADER_SIZE) / ACCOUNT_RECORD_SIZE;
  return count > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(count);
}

bool IsAccountHeader(const unsigned char* bytes, std::size_t size) {
  return size >= ACCOUNT_HEADER_SIZE && bytes[0] == ACCOUNT_FILE_MARK;
}

namespace {
// A block of records is read and linked at a time: 8 MB, so that even a large account never
// needs one block of memory that a 32-bit address space may not have free in one piece.
constexpr std::size_t RECORDS_PER_BLOCK = 65536;

// The records of an account file held in memory.
class MemoryRecords : public RecordSource {
 public:
  MemoryRecords(const unsigned char* bytes, std::size_t size) : m_Bytes(bytes), m_Left(size) {}
  // Only whole records are handed out: with 300 bytes left and 5 records asked for, 2 are copied
  // and the last 44 bytes stay unread.
  std::size_t ReadRecords(TransactionRecord* records, std::size_t count) override {
    const std::size_t whole = m_Left / ACCOUNT_RECORD_SIZE;
    const std::size_t n = count < whole ? count : whole;
    if (n > 0) std::memcpy(records, m_Bytes, n * ACCOUNT_RECORD_SIZE);
    m_Bytes += n * ACCOUNT_RECORD_SIZE;
    m_Left -= n * ACCOUNT_RECORD_SIZE;
    return n;
  }

 private:
  const unsigned char* m_Bytes;
  std::size_t m_Left;
};
}  // namespace

bool AppendRecordsFrom(RecordSource& source, std::size_t count, TransactionList& list) {
  for (std::size_t left = count; left > 0;) {
    const std::size_t wanted = left < RECORDS_PER_BLOCK ? left : RECORDS_PER_BLOCK;
    // Memory is reserved first, filled by the source, and only then linked, so the list gains just
    // the rows that were really read. 70,000 records take two rounds, 65,536 and then 4,464.
    TransactionRecord* records = list.ReserveRecords(wanted);
    if (records == nullptr) return false;
    const std::size_t got = source.ReadRecords(records, wanted);
    if (!list.LinkReservedRecords(got < wanted ? got : wanted)) return false;
    // A short block ends the loop but still returns true; a caller that must tell a read error
    // from an early end asks its source, as ReadAccountFile does.
    if (got < wanted) break;
    left -= got;
  }
  return true;
}

bool ReadAccountRows(RecordSource& source, std::size_t count, TransactionList& list) {
  if (AppendRecordsFrom(source, count, list) && (count > 0 || list.AppendEmpty() != nullptr)) return true;
  list.Clear();
  return false;
}

bool ParseAccountFile(const unsigned char* bytes, std::size_t size, ACCOUNTDATA& header,
                      TransactionList& list) {
  if (!IsAccountHeader(bytes, size)) return false;
  const std::size_t records = CountAccountRecords(size);
  // The subtraction cannot wrap below zero, because IsAccountHeader has already required a full
  // header.
  MemoryRecords source(bytes + ACCOUNT_HEADER_SIZE, size - ACCOUNT_HEADER_SIZE);
  if (!ReadAccountRows(source, records, list)) return false;
  std::memcpy(&header, bytes, ACCOUNT_HEADER_SIZE);
  return true;
}

void BuildAccountFileBytes(const ACCOUNTDATA& header, const TransactionList& list,
                           std::vector<unsigned char>& out) {
  std::size_t rows = 0;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) ++rows;
  // Sized once before p is taken; a later resize could move the buffer and leave p dangling.
  out.resize(ACCOUNT_HEADER_SIZE + rows * ACCOUNT_RECORD_SIZE);
  unsigned char* p = out.data();
  std::memcpy(p, &header, ACCOUNT_HEADER_SIZE);
  p += ACCOUNT_HEADER_SIZE;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) {
    std::memcpy(p, node->record, ACCOUNT_RECORD_SIZE);
    p += ACCOUNT_RECORD_SIZE;
  }
}

namespace {
bool SideBySide(const TransactionRecord* record, const TransactionRecord* next) {
  return reinterpret_cast<std::uintptr_t>(next) ==
         reinterpret_cast<std::uintptr_t>(record) + ACCOUNT_RECORD_SIZE;
}

// Copies count records side by side from run into the block's room of records from at on.
std::size_t CopyRun(unsigned char* block, std::size_t at, const TransactionRecord* run, std::size_t count) {
  if (count > 0) std::memcpy(block + at * ACCOUNT_RECORD_SIZE, run, count * ACCOUNT_RECORD_SIZE);
  return count;
}
}  // namespace

bool WriteAccountFileBlocks(const ACCOUNTDATA& header, const TransactionList& list, unsigned char* block,
                            FileBlockSink& sink) {
  std::memcpy(block, &header, ACCOUNT_HEADER_SIZE);
  std::size_t copied = 1;  // the block's room of records filled so far
  const TransactionNode* node = list.first();
  do {
    // The rest of the block's room, from node on: records side by side make one run, copied into
    // the block when another run follows.
    const TransactionRecord* run = nullptr;
    const TransactionRecord* runEnd = nullptr;  // the run's last record
    std::size_t runLength = 0;
    for (; node != nullptr && copied + runLength < SAVE_BLOCK_RECORDS; node = node->next) {
      if (runLength > 0 && SideBySide(runEnd, node->record)) {
        runEnd = node->record;
        ++runLength;
        continue;
      }
      copied += CopyRun(block, copied, run, runLength);
      run = runEnd = node->record;
      runLength = 1;
    }
    bool written;
    if (copied == 0 && runLength == SAVE_BLOCK_RECORDS) {
      written = sink.WriteBlock(run, SAVE_BLOCK_BYTES);
    } else {
      copied += CopyRun(block, copied, run, runLength);
      written = sink.WriteBlock(block, copied * ACCOUNT_RECORD_SIZE);
    }
    if (!written) return false;
    copied = 0;
  } while (node != nullptr);
  return true;
}
