// The account file's bytes: the layout of header and records, and reading files of odd sizes.
#include "data/AccountFileCore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/TransactionList.h"

namespace {
using Bytes = std::vector<unsigned char>;

// The vector is not grown here, so the caller must have sized it to hold offset + size bytes.
void Put(Bytes& bytes, std::size_t offset, const void* data, std::size_t size) {
  std::memcpy(bytes.data() + offset, data, size);
}
void PutText(Bytes& bytes, std::size_t offset, const char* text) {
  Put(bytes, offset, text, std::strlen(text));
}
// Stores the low byte first: 335 is 0x014F, so it goes in as 4F 01.
void PutU16(Bytes& bytes, std::size_t offset, unsigned value) {
  bytes[offset] = static_cast<unsigned char>(value);
  bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
}
// Copies the double's bits into an integer and shifts them out lowest byte first, so the expected
// bytes do not depend on the byte order of the machine running the test.
void PutDouble(Bytes& bytes, std::size_t offset, double value) {
  uint64_t v;
  std::memcpy(&v, &value, 8);
  for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

// The Savings account, its statement of 12/1/09 with 1,234.56, written by offsets alone.
Bytes SavingsFileBytes() {
  // 256 bytes are a 128-byte header and one 128-byte record. The zero fill also ends each text,
  // since PutText copies no terminator.
  Bytes bytes(256, 0);
  bytes[0] = 0xFE;
  PutText(bytes, 2, "Savings");
  PutDouble(bytes, 91, 1234.56);
  PutText(bytes, 99, "20091201");
  PutU16(bytes, 108, 2009);
  // December 1 is day 335 of 2009: the eleven months before it have 334 days in a year that is not
  // a leap year.
  PutU16(bytes, 110, 335);
  PutText(bytes, 128 + 0, "R");
  PutText(bytes, 128 + 2, "20091201");
  PutU16(bytes, 128 + 11, 2009);
  PutU16(bytes, 128 + 13, 335);
  PutText(bytes, 128 + 22, "OPENING BALANCE");
  // The deposit takes the last eight bytes of the record, 120 to 127.
  PutDouble(bytes, 128 + 120, 1234.56);
  return bytes;
}

Bytes HeaderOnly(unsigned char mark) {
  Bytes bytes(128, 0);
  bytes[0] = mark;
  return bytes;
}
}  // namespace

// The input is filled through the struct fields and the expected bytes through plain offsets, so a
// field that moves or changes size in either struct shows up as a difference.
TEST(AccountFileFormat, SavingsAccountIsWrittenByteForByte) {
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  std::strcpy(header.accountName, "Savings");
  header.statementBalance = 1234.56;
  std::strcpy(header.statementDate, "20091201");
  header.statementYear = 2009;
  header.statementDayOfYear = 335;
  TransactionList list;
  TransactionRecord& row = *list.AppendEmpty()->record;
  std::strcpy(row.mark, "R");
  std::strcpy(row.dateKey, "20091201");
  row.year = 2009;
  row.dayOfYear = 335;
  std::strcpy(row.description, "OPENING BALANCE");
  row.deposit = 1234.56;

  Bytes written;
  BuildAccountFileBytes(header, list, written);
  EXPECT_EQ(written, SavingsFileBytes());
}

TEST(AccountFileFormat, ReadingGivesHeaderAndRowsAndWritesThemBackUnchanged) {
  Bytes file = SavingsFileBytes();
  // Each byte holds its own offset, so a reserved byte that is lost, zeroed or moved on the way
  // through the header is noticed when the file is written back.
  for (int i = 112; i < 128; ++i) file[i] = static_cast<unsigned char>(i);  // reserved bytes kept
  ACCOUNTDATA header{};
  TransactionList list;
  ASSERT_TRUE(ParseAccountFile(file.data(), file.size(), header, list));
  EXPECT_STREQ(header.accountName, "Savings");
  const double balance = header.statementBalance;  // packed field: no reference to it
  EXPECT_EQ(balance, 1234.56);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_STREQ(list.first()->record->description, "OPENING BALANCE");

  Bytes again;
  BuildAccountFileBytes(header, list, again);
  EXPECT_EQ(again, file);
}

TEST(AccountFileFormat, RecordCountFollowsTheSizeAndDropsAPartialRecord) {
  struct Case {
    std::size_t size;
    std::size_t rows;  // rows in the register after reading (an empty file still gets one)
  };
  // 128 + 3 * 128 + 50 is 562 bytes: 434 follow the header, which makes 3 whole records and 50
  // bytes to drop. Sizes 128, 200 and 255 hold no whole record, and their single row is the blank
  // one that reading adds.
  const Case cases[] = {{128, 1}, {200, 1}, {255, 1}, {256, 1}, {128 + 3 * 128 + 50, 3}, {128 + 5 * 128, 5}};
  for (const Case& c : cases) {
    Bytes file(c.size, 0);
    file[0] = 0xFE;
    // Marks the start of a partial record too, so the bytes to be dropped are not all zeros.
    for (std::size_t i = 128; i < c.size; i += 128) file[i] = 'R';
    ACCOUNTDATA header{};
    TransactionList list;
    ASSERT_TRUE(ParseAccountFile(file.data(), file.size(), header, list)) << c.size;
    EXPECT_EQ(list.Count(), c.rows) << c.size;
    Bytes again;
    BuildAccountFileBytes(header, list, again);
    // The size written follows the rows, not the file that was read: 200 bytes come back as 256,
    // and 562 as 512.
    EXPECT_EQ(again.size(), 128 + 128 * c.rows) << c.size;
  }
  // This counts only the records in the file, without the blank row that reading adds. Sizes below
  // 128 must give 0, because subtracting the header size from them would wrap around.
  EXPECT_EQ(CountAccountRecords(0), 0u);
  EXPECT_EQ(CountAccountRecords(127), 0u);
  EXPECT_EQ(CountAccountRecords(128 + 3 * 128 + 50), 3u);
}

TEST(AccountFileFormat, RefusesWhatIsNotAnAccountFile) {
  // The first two are too short, the second by a single byte although its mark is right; the last
  // two have the full header size but a wrong mark.
  const Bytes refused[] = {Bytes(), Bytes(127, 0xFE), HeaderOnly(0xFF), HeaderOnly(0x00)};
  for (const Bytes& file : refused) {
    ACCOUNTDATA header{};
    // A sentinel: it must survive the call, which shows that a refused file leaves the caller's
    // header untouched.
    header.accountName[0] = 'x';
    TransactionList list;
    EXPECT_FALSE(ParseAccountFile(file.data(), file.size(), header, list)) << file.size();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(header.accountName[0], 'x');
  }
}

TEST(AccountFileFormat, EmptyRowsAreWrittenAsZeroRecords) {
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  TransactionList list;
  std::strcpy(list.AppendEmpty()->record->description, "first");
  list.AppendEmpty();
  Bytes written;
  BuildAccountFileBytes(header, list, written);
  // 384 is the header and two records, so the blank second row starts at byte 256.
  ASSERT_EQ(written.size(), 384u);
  EXPECT_EQ(Bytes(written.begin() + 256, written.end()), Bytes(128, 0));
}

namespace {
// Records numbered in their descriptions; it can stop early, as a file that shrank does.
class NumberedRecords : public RecordSource {
 public:
  explicit NumberedRecords(std::size_t available) : m_Left(available) {}
  // Returning fewer records than asked for is how the source says it has ended. m_Next runs on
  // between calls, so the numbers continue across blocks.
  std::size_t ReadRecords(TransactionRecord* records, std::size_t count) override {
    const std::size_t n = count < m_Left ? count : m_Left;
    for (std::size_t i = 0; i < n; ++i) {
      records[i] = TransactionRecord{};
      std::snprintf(records[i].description, sizeof records[i].description, "%zu", m_Next++);
    }
    m_Left -= n;
    return n;
  }

 private:
  std::size_t m_Left;
  std::size_t m_Next = 0;
};
}  // namespace

TEST(AccountFileFormat, RecordsAreAppendedInOrderAcrossBlocksAndUpToWhereTheSourceEnds) {
  struct Case {
    std::size_t wanted;
    std::size_t available;
  };
  // The second source ends 80,000 records early, and the third at once. Both still count as
  // success, and the empty one leaves the list with no rows at all.
  const Case cases[] = {{150000, 150000}, {150000, 70000}, {3, 0}};
  for (const Case& c : cases) {
    TransactionList list;
    NumberedRecords source(c.available);
    ASSERT_TRUE(AppendRecordsFrom(source, c.wanted, list)) << c.wanted << " " << c.available;
    ASSERT_EQ(list.Count(), c.available);
    std::size_t i = 0;
    const TransactionNode* previous = nullptr;
    // Checks the order by the numbers and each back link against the node just visited. After the
    // loop previous is the final node, or null for an empty list, which is what last() must give.
    for (const TransactionNode* n = list.first(); n != nullptr; n = n->next, ++i) {
      ASSERT_EQ(std::to_string(i), n->record->description);
      ASSERT_EQ(n->prev, previous);
      previous = n;
    }
    EXPECT_EQ(list.last(), previous);
  }
}

namespace {
// The pieces a save hands on, each kept with whether it came straight from the rows' memory;
// it refuses the piece numbered refuseAt (from 1), as a full disk does.
class PieceRecorder : public FileBlockSink {
 public:
  PieceRecorder(const unsigned char* block, int refuseAt = 0) : m_Block(block), m_RefuseAt(refuseAt) {}
  bool WriteBlock(const void* bytes, std::size_t count) override {
    if (++pieces == m_RefuseAt) return false;
    const unsigned char* from = static_cast<const unsigned char*>(bytes);
    written.insert(written.end(), from, from + count);
    sizes.push_back(count);
    fromRows += from != m_Block;
    return true;
  }
  Bytes written;
  std::vector<std::size_t> sizes;
  int pieces = 0;
  int fromRows = 0;

 private:
  const unsigned char* m_Block;
  int m_RefuseAt;
};

// An account of count records read as an open reads it, each record numbered in its description.
void ReadNumbered(std::size_t count, ACCOUNTDATA& header, TransactionList& list) {
  Bytes file(ACCOUNT_HEADER_SIZE + count * ACCOUNT_RECORD_SIZE, 0);
  file[0] = ACCOUNT_FILE_MARK;
  file[2] = 'A';
  for (std::size_t k = 0; k < count; ++k)
    std::snprintf(reinterpret_cast<char*>(file.data()) + ACCOUNT_HEADER_SIZE + k * ACCOUNT_RECORD_SIZE + 22,
                  20, "row %zu", k);
  ASSERT_TRUE(ParseAccountFile(file.data(), file.size(), header, list));
}

TransactionNode* NodeAt(TransactionList& list, int index) {
  TransactionNode* node = list.first();
  for (int k = 0; k < index; ++k) node = node->next;
  return node;
}
}  // namespace

// A save hands the file on in blocks of 64 KB at multiples of 64 KB, the last one shorter. The
// first block holds the header; a later one whose rows an open read side by side goes straight
// from their memory, and one with a row added, moved or removed since is copied. Either way the
// file gets the bytes of the header and every row in order.
TEST(AccountFileFormat, ASaveInBlocksGivesTheBytesOfTheWholeFile) {
  struct Case {
    const char* name;
    std::size_t rows;
    void (*change)(TransactionList&);
    int fromRows;  // blocks straight from the rows' memory
  };
  const Case cases[] = {
      {"one row", 1, [](TransactionList&) {}, 0},
      {"the header's block full", 511, [](TransactionList&) {}, 0},
      {"and one row more", 512, [](TransactionList&) {}, 0},
      {"and a whole block more", 1023, [](TransactionList&) {}, 1},
      {"three blocks and a part", 1800, [](TransactionList&) {}, 2},
      {"a row inserted in the first block, one added at the end", 1800,
       [](TransactionList& list) {
         std::strcpy(list.InsertEmptyBefore(list.first()->next)->record->description, "inserted");
         std::strcpy(list.AppendEmpty()->record->description, "added");
       },
       2},
      {"rows moved and removed in the second block", 1800,
       [](TransactionList& list) {
         TransactionNode* node = NodeAt(list, 700);
         std::swap(node->record, node->next->next->record);  // as SortEditedRow moves a record
         list.Unlink(node->prev);
       },
       1},
  };
  for (const Case& c : cases) {
    ACCOUNTDATA header{};
    TransactionList list;
    ReadNumbered(c.rows, header, list);
    c.change(list);
    Bytes expected;
    BuildAccountFileBytes(header, list, expected);
    std::vector<unsigned char> block(SAVE_BLOCK_BYTES);
    PieceRecorder pieces(block.data());
    EXPECT_TRUE(WriteAccountFileBlocks(header, list, block.data(), pieces)) << c.name;
    EXPECT_EQ(pieces.written, expected) << c.name;
    ASSERT_EQ(pieces.sizes.size(), (expected.size() + SAVE_BLOCK_BYTES - 1) / SAVE_BLOCK_BYTES) << c.name;
    for (std::size_t k = 0; k + 1 < pieces.sizes.size(); ++k)
      EXPECT_EQ(pieces.sizes[k], SAVE_BLOCK_BYTES) << c.name;
    EXPECT_EQ(pieces.fromRows, c.fromRows) << c.name;
  }
}

TEST(AccountFileFormat, ASaveInBlocksStopsAtTheBlockThatCannotBeWritten) {
  ACCOUNTDATA header{};
  TransactionList list;
  ReadNumbered(1800, header, list);
  std::vector<unsigned char> block(SAVE_BLOCK_BYTES);
  for (int refuseAt = 1; refuseAt <= 4; ++refuseAt) {
    PieceRecorder refusing(block.data(), refuseAt);
    EXPECT_FALSE(WriteAccountFileBlocks(header, list, block.data(), refusing)) << refuseAt;
    EXPECT_EQ(refusing.pieces, refuseAt) << "nothing after the refused block";
  }
}
