// Account files on disk: opening files of odd sizes and kinds, files that cannot be opened, and
// what a save writes back.
#include "data/AccountFile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/AccountFileCore.h"
#include "data/DataFile.h"
#include "data/SafeSave.h"
#include "data/FileTestSupport.h"
#include "data/TransactionList.h"
#include "support/AccountFileBuilder.h"
#include "register/MainWindowShared.h"

using filetest::Bytes;

namespace {
// The Savings account, its reserved bytes numbered from A0, with every whole record of a file of
// size bytes described "row" and the rest zeros; mark as its first byte.
Bytes AccountBytes(std::size_t size, unsigned char mark = ACCOUNT_FILE_MARK) {
  ACCOUNTDATA header = fixture::Header("Savings");
  for (std::size_t i = 0; i < sizeof header.reserved; ++i)
    header.reserved[i] = static_cast<unsigned char>(0xA0 + i);
  // A size below the header is caught first, because the unsigned subtraction would wrap to a huge
  // count. The division drops a partial record: 562 bytes give (562 - 128) / 128 = 3 rows.
  const std::size_t records = size < sizeof header ? 0 : (size - sizeof header) / sizeof(TransactionRecord);
  const std::vector<TransactionRecord> rows(records, fixture::Row("", "", "row", 0, 0));
  Bytes bytes = fixture::AccountFileBytes(header, rows);
  // The bytes built so far are the header and whole records. This pads them with zeros for a
  // partial record, 512 to 562, or cuts them below a header, 128 to 100.
  bytes.resize(size);
  // Set last, so a caller's mark replaces the one in the built header; an empty file has no first
  // byte to set.
  if (size > 0) bytes[0] = mark;
  return bytes;
}

class AccountFile : public filetest::FileTest {
 protected:
  // Reads into the fixture's own header and list, which stay filled until the test clears them or
  // ends.
  bool Open(const std::string& path) { return ReadAccountFile(path.c_str(), header, list); }
  // Expects exactly one message since the list of shown messages was last cleared, so a test that
  // provokes several clears it before each.
  void ExpectOneMessage(HWND owner, const std::string& text, const char* title, UINT flags) {
    // Leaves this helper when the count is wrong, so that shown()[0] is not read from an empty
    // list; the calling test goes on.
    ASSERT_EQ(shown().size(), 1u) << text;
    EXPECT_EQ(shown()[0].owner, owner);
    EXPECT_EQ(shown()[0].text, text);
    EXPECT_EQ(shown()[0].title, title);
    EXPECT_EQ(shown()[0].flags, flags);
  }

  ACCOUNTDATA header{};
  TransactionList list;
};
}  // namespace

TEST_F(AccountFile, OpensFilesByTheirSizeAndRefusesOthers) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool opens;
    std::size_t rows;
  };
  // A file with a header and no records still opens with one row, so that the register is not
  // empty.
  const Case cases[] = {
      {"header only", AccountBytes(128), true, 1},
      {"three rows and a partial one", AccountBytes(128 + 3 * 128 + 50), true, 3},
      {"first byte FF", AccountBytes(256, 0xFF), false, 0},
      {"empty", Bytes(), false, 0},
      {"shorter than a header", AccountBytes(100), false, 0},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("CHECK1.TVL");
    filetest::WriteAll(path, c.bytes);
    filetest::ShownMessages().clear();
    // Every case writes to the same path and reads into the same list, so rows of the case before
    // must not be counted; a refused file then has to leave the list at 0.
    list.Clear();
    EXPECT_EQ(Open(path), c.opens) << c.name;
    EXPECT_EQ(list.Count(), c.rows) << c.name;
    if (c.opens) {
      EXPECT_TRUE(shown().empty()) << c.name;
      EXPECT_STREQ(header.accountName, "Savings");
    } else {
      ExpectOneMessage(g_hWnd, "This is not a Tarvellan file or the file has been damaged.",
                       "File Type Error", MB_OK | MB_ICONINFORMATION);
    }
  }
}

// Another program may hold the file for a moment at any step of reading it (a virus scanner, a
// backup or sync tool): the open then fails whole, never giving fewer rows than the file holds.
TEST_F(AccountFile, AFailureAtAnyStepOfReadingFailsTheWholeOpen) {
  const std::string path = PathOf("CHECK1.TVL");
  const Bytes original = AccountBytes(128 + 3 * 128);
  filetest::WriteAll(path, original);
  int call = 1;
  // Each pass lets the open get one call further before it fails. The loop ends at the first pass
  // whose fault is not reached, which is an ordinary open and must give all three rows.
  for (;; ++call) {
    list.Clear();
    filetest::ShownMessages().clear();
    g_ReadFaults.failCallAt = call;
    const bool opened = Open(path);
    // The countdown stands at 0 once the fault has struck. It has to be looked at before the next
    // line resets it, and the reset keeps the fault out of later reads.
    const bool hit = g_ReadFaults.failCallAt == 0;
    g_ReadFaults = ReadFaults();
    if (!hit) {
      EXPECT_TRUE(opened);
      EXPECT_EQ(list.Count(), 3u);
      EXPECT_TRUE(shown().empty());
      break;
    }
    EXPECT_FALSE(opened) << "call " << call;
    EXPECT_TRUE(list.IsEmpty()) << "call " << call;
    ExpectOneMessage(g_hWnd, "Unable to open account " + path + ".", "File Read Error",
                     MB_OK | MB_ICONINFORMATION);
    // g_DataFile is shared by all opens, so a failed one must not leave it holding the file.
    EXPECT_FALSE(g_DataFile.IsOpen()) << "call " << call;
  }
  // The last pass is the one without a fault, so ending at call 4 means that calls 1 to 3 each
  // failed the open.
  EXPECT_GE(call, 4) << "an open, a size and a read at least";
  EXPECT_EQ(filetest::ReadAll(path), original);
}

TEST_F(AccountFile, SaveAfterOpenKeepsTheHeaderAndDropsThePartialRecord) {
  const std::string path = PathOf("CHECK1.TVL");
  const Bytes original = AccountBytes(128 + 3 * 128 + 50);
  filetest::WriteAll(path, original);
  ASSERT_TRUE(Open(path));
  ASSERT_TRUE(WriteAccountFile(path.c_str(), header, list));
  const Bytes saved = filetest::ReadAll(path);
  // Of the 562 bytes the first 512 come back, header and three records, with the numbered reserved
  // bytes unchanged; the 50 bytes of the partial record are gone.
  EXPECT_EQ(saved, Bytes(original.begin(), original.begin() + 512));
  EXPECT_TRUE(shown().empty());
}

// A save writes the file a block at a time: a register of several blocks, its rows no longer in
// the order of their memory, gives the bytes of the whole file, and a write failing in any
// block leaves the old file as it was.
TEST_F(AccountFile, ASaveOfManyBlocksWritesEveryRowInOrderOrNothing) {
  const std::string path = PathOf("CHECK1.TVL");
  const Bytes original = AccountBytes(128 + 1100 * 128);
  filetest::WriteAll(path, original);
  ASSERT_TRUE(Open(path));
  ASSERT_EQ(list.Count(), 1100u);
  int n = 0;
  // The rows all read "row" in the file; numbering them makes a row that is lost or out of place
  // show in the comparison.
  for (TransactionNode* node = list.first(); node != nullptr; node = node->next, ++n)
    std::snprintf(node->record->description, sizeof node->record->description, "row %d", n);
  TransactionNode* moved = list.InsertEmptyBefore(list.first()->next);
  std::strcpy(moved->record->description, "inserted");
  Bytes expected;
  BuildAccountFileBytes(header, list, expected);
  ASSERT_EQ(expected.size(), 128u + 1101 * 128);

  // The 141056 bytes take three blocks of at most 65536, the last of 9984, so these passes fail
  // each block once.
  for (int failAt = 1; failAt <= 3; ++failAt) {
    filetest::ShownMessages().clear();
    g_SaveFaults.failWriteAt = failAt;
    EXPECT_FALSE(WriteAccountFile(path.c_str(), header, list)) << failAt;
    g_SaveFaults = SaveFaults();
    EXPECT_EQ(filetest::ReadAll(path), original) << failAt;
    ExpectOneMessage(g_hWnd,
                     "Cannot save Tarvellan data because there is not enough free disk space.\n"
                     "Delete files to free disk space and then try again.",
                     "Error Saving File", MB_OK | MB_ICONINFORMATION);
  }
  filetest::ShownMessages().clear();
  // The same header and list are saved again, so this also shows that the failed saves did not
  // change them.
  ASSERT_TRUE(WriteAccountFile(path.c_str(), header, list));
  EXPECT_EQ(filetest::ReadAll(path), expected);
  EXPECT_TRUE(shown().empty());
}

TEST_F(AccountFile, AReadOnlyFileIsMadeWritableByOpening) {
  const std::string path = PathOf("CHECK1.TVL");
  filetest::WriteAll(path, AccountBytes(256));
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(Open(path));
  EXPECT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN), 0u);
  std::strcpy(list.first()->record->description, "changed");
  EXPECT_TRUE(WriteAccountFile(path.c_str(), header, list));
  // The first record's description starts 22 bytes into it, after the 128 of the header. Comparing
  // 8 bytes takes in the ending zero of "changed".
  EXPECT_EQ(std::memcmp(filetest::ReadAll(path).data() + 128 + 22, "changed", 8), 0);
}

TEST_F(AccountFile, AFileThatCannotBeOpenedSaysSoWithItsPath) {
  const std::string held = PathOf("HELD.TVL");
  filetest::WriteAll(held, AccountBytes(256));
  // A share mode of 0 keeps every other open out until the handle is closed, which has to come
  // before the file is read back at the end.
  HANDLE other = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  // A file held by another handle, one in a folder that does not exist, and one missing from a
  // folder that does.
  const std::string cases[] = {held, PathOf("missing\\CHECK1.TVL"), PathOf("CHECK1.TVL")};
  for (const std::string& path : cases) {
    filetest::ShownMessages().clear();
    EXPECT_FALSE(Open(path)) << path;
    EXPECT_TRUE(list.IsEmpty());
    ExpectOneMessage(g_hWnd, "Unable to open account " + path + ".", "File Read Error",
                     MB_OK | MB_ICONINFORMATION);
  }
  CloseHandle(other);
  EXPECT_EQ(filetest::ReadAll(held), AccountBytes(256));
}

TEST_F(AccountFile, APathLongerThanTheBufferFailsWithItsMessage) {
  // The name alone is longer than MAX_PATH (260), yet the message must show the path uncut.
  const std::string path = PathOf((std::string(260, 'x') + ".TVL").c_str());
  EXPECT_FALSE(Open(path));
  ExpectOneMessage(g_hWnd, "Unable to open account " + path + ".", "File Read Error",
                   MB_OK | MB_ICONINFORMATION);
  filetest::ShownMessages().clear();
  list.AppendEmpty();
  EXPECT_FALSE(WriteAccountFile(path.c_str(), header, list));
  ExpectOneMessage(g_hWnd,
                   "Cannot save Tarvellan data because there is not enough free disk space.\n"
                   "Delete files to free disk space and then try again.",
                   "Error Saving File", MB_OK | MB_ICONINFORMATION);
}

TEST_F(AccountFile, CountingRecordsOfAnEmptyFileSaysItIsEmpty) {
  const std::string path = PathOf("CHECK1.TVL");
  filetest::WriteAll(path, Bytes());
  EXPECT_EQ(g_DataFile.FileCountAcctRecords(path.c_str()), 0);
  ExpectOneMessage(nullptr, "The file was empty.", "Error: DataFile::FileCountAcctRecords", MB_OK);
  filetest::ShownMessages().clear();
  // Only a file of no bytes brings the message; one too short for a header counts as 0 silently.
  filetest::WriteAll(path, AccountBytes(100));
  EXPECT_EQ(g_DataFile.FileCountAcctRecords(path.c_str()), 0);
  // 511 bytes: (511 - 128) / 128 = 2, with 127 bytes left over, one short of a third record.
  filetest::WriteAll(path, AccountBytes(128 + 2 * 128 + 127));
  EXPECT_EQ(g_DataFile.FileCountAcctRecords(path.c_str()), 2);
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(g_DataFile.IsOpen());
  // With no file open there is no pointer to move, and the call answers -1.
  EXPECT_EQ(g_DataFile.MoveFilePointerPastACCOUNTDATA(), -1);
}

TEST_F(AccountFile, ANewAccountFileHoldsItsHeaderAlone) {
  const std::string path = PathOf("CHECK1.TVL");
  // Copies all 128 bytes, reserved ones included, so the new file can be compared byte for byte.
  std::memcpy(&header, AccountBytes(128).data(), 128);
  ASSERT_TRUE(WriteNewAccountFile(path.c_str(), header));
  EXPECT_EQ(filetest::ReadAll(path), AccountBytes(128));
  EXPECT_TRUE(g_DataFile.FileExists(path.c_str()));
  // A folder counts as existing too, not only a file.
  EXPECT_TRUE(g_DataFile.FileExists(folder.c_str()));
  EXPECT_FALSE(g_DataFile.FileExists(PathOf("CHECK2.TVL").c_str()));
  // Nothing but the account file may remain in the folder after the write.
  EXPECT_EQ(filetest::ListFolder(folder), std::vector<std::string>{"CHECK1.TVL"});
}

TEST_F(AccountFile, ReadingTheHeaderAloneTakesAnyFile) {
  const std::string path = PathOf("SAMPLE.TVL");
  // A first byte of 00 makes a full open refuse the file, but reading the header alone does not
  // check it.
  filetest::WriteAll(path, AccountBytes(128, 0x00));
  ACCOUNTDATA read{};
  EXPECT_TRUE(ReadAccountHeader(path.c_str(), read));
  EXPECT_STREQ(read.accountName, "Savings");
  EXPECT_FALSE(ReadAccountHeader(PathOf("none.TVL").c_str(), read));
}
