// The account file's bytes: a 128-byte ACCOUNTDATA header, then 128-byte TransactionRecords in
// register order; the record count is (size - 128) / 128 and a trailing partial record is ignored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"

class TransactionList;

constexpr std::size_t ACCOUNT_HEADER_SIZE = sizeof(ACCOUNTDATA);
constexpr std::size_t ACCOUNT_RECORD_SIZE = sizeof(TransactionRecord);

// (size - 128) / 128 rounded down; 0 below 128 bytes.
uint32_t CountAccountRecords(uint64_t fileSize);

// At least 128 bytes and a first byte of 0xFE.
bool IsAccountHeader(const unsigned char* bytes, std::size_t size);

// Where the records of an account come from: the account file, its bytes in memory, or a test's source.
class RecordSource {
 public:
  // Fills up to count records in place and returns how many whole records it filled; fewer
  // than count when the source ends early.
  virtual std::size_t ReadRecords(TransactionRecord* records, std::size_t count) = 0;

 protected:
  ~RecordSource() = default;
};

// Appends up to count records of source to the list, read straight into the rows' memory a
// block at a time; a source that ends early gives the rows it held. False only when memory
// runs out (the rows read so far stay in the list).
bool AppendRecordsFrom(RecordSource& source, std::size_t count, TransactionList& list);

// The rows of an account whose header has been read: up to count records of source, and one
// empty row when it holds none. False when memory runs out, with the list left empty.
bool ReadAccountRows(RecordSource& source, std::size_t count, TransactionList& list);

// The whole file in memory: false when it is not an account file, or memory runs out (header
// untouched, list left empty); otherwise the header, every record, and one empty row when the
// file holds none.
bool ParseAccountFile(const unsigned char* bytes, std::size_t size, ACCOUNTDATA& header,
                      TransactionList& list);

// The header and every row of the list in order (also empty and hidden rows).
void BuildAccountFileBytes(const ACCOUNTDATA& header, const TransactionList& list,
                           std::vector<unsigned char>& out);

// A save writes the file a block of 64 KB at a time from the rows, so it never holds a second
// copy of a large register beside the register itself. The header takes the room of a record.
constexpr std::size_t SAVE_BLOCK_RECORDS = 512;
constexpr std::size_t SAVE_BLOCK_BYTES = SAVE_BLOCK_RECORDS * ACCOUNT_RECORD_SIZE;
static_assert(ACCOUNT_HEADER_SIZE == ACCOUNT_RECORD_SIZE, "the header fills the room of one record");

// Where a save puts the pieces of the file, in order: false when a piece could not be written.
class FileBlockSink {
 public:
  virtual bool WriteBlock(const void* bytes, std::size_t count) = 0;

 protected:
  ~FileBlockSink() = default;
};

// The bytes of BuildAccountFileBytes handed to sink in pieces of SAVE_BLOCK_BYTES (the last one
// shorter), each at a multiple of SAVE_BLOCK_BYTES in the file: a piece whose records lie side by
// side in memory, as an open reads them, goes straight from there; the others (the header's
// among them) are copied into block (SAVE_BLOCK_BYTES) first. Stops with false at the first
// piece the sink refuses.
bool WriteAccountFileBlocks(const ACCOUNTDATA& header, const TransactionList& list, unsigned char* block,
                            FileBlockSink& sink);
