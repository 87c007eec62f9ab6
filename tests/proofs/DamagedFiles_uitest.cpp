// Damaged files through the real program: account files, options files and account-info files
// cut short, filled with noise or holding values no save writes. Each account either opens,
// showing only what its fields hold, or is refused with "File Type Error"; no file crashes, hangs
// or traps the program (Exit always ends it); an open followed by Exit changes no byte of the
// account, and a damaged options or account-info file is only ever replaced by a sound one.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "data/OptionsCore.h"
#include "proofs/ProofSupport.h"
#include "resources/resource.h"

namespace proofs {
namespace {

using namespace editing_test;

// OpenAndSee tells a refusal by this title alone. IsAllowedOnTheWay also wants the text below to
// match exactly.
constexpr char FILE_TYPE_TITLE[] = "File Type Error";
constexpr char FILE_TYPE_TEXT[] = "This is not a Tarvellan file or the file has been damaged.";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Opens means the main window carries an account title and no dialog is left. Refused means the
// start-up dialog came back and the last box answered was the file type error. Unreadable covers
// the rest: no start-up dialog at all, neither end reached, or a return to the start-up dialog
// after some other message or none.
enum class Outcome { Opens, Refused, Unreadable };

const char* Name(Outcome o) {
  return o == Outcome::Opens ? "opens" : o == Outcome::Refused ? "refused" : "unreadable";
}

// ---- account files ----

std::vector<TransactionRecord> ThreeRows() {
  // These become records 0, 1 and 2, at bytes 128, 256 and 384 behind the 128-byte header, so the
  // sound file is 512 bytes long. The builders below count on this: record 1 is an ordinary middle
  // row and record 2 is the last one.
  return {Row("1/5/09", "101", "Rent", 500, 0), Row("1/6/09", "", "Pay", 0, 1000),
          Row("1/7/09", "", "Food", 20, 0)};
}

Bytes Sound() { return AccountBytes(ThreeRows()); }
// Keeps the first bytes of the sound file. Cut(178) is the header and 50 bytes of record 0. A size
// above 512 would lengthen the file with zeros instead of cutting it.
Bytes Cut(std::size_t size) {
  Bytes b = Sound();
  b.resize(size);
  return b;
}
// The fixed seed gives the same bytes on every call. The case of 200 noise bytes needs that,
// because it builds the file and its expected remainder in two separate calls. The first byte is
// then set to the account mark, so that the noise gets past the check that refuses the files
// marked 0xFF and 0x00.
Bytes Noise(std::size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes b(size);
  for (auto& byte : b) byte = static_cast<std::uint8_t>(random());
  if (!b.empty()) b[0] = ACCOUNT_FILE_MARK;
  return b;
}
// The sound file with bytes of record `record` (-1: the header) at `offset` replaced.
Bytes Patched(int record, std::size_t offset, const Bytes& bytes) {
  // Record 2 at offset 22 lands on 128 + 256 + 22 = byte 406. The copy has no bounds check, so the
  // offset and the replacement together must stay inside the 512 bytes.
  Bytes b = Sound();
  std::memcpy(&b[(record < 0 ? 0 : 128 + 128 * record) + offset], bytes.data(), bytes.size());
  return b;
}
Bytes Filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }
Bytes WithAmounts(double payment, double deposit) {
  // The amounts go into the middle row, so what is tested is how the program loads, shows and
  // totals them, not how it commits a row in edit.
  std::vector<TransactionRecord> rows = ThreeRows();
  rows[1].payment = payment;
  rows[1].deposit = deposit;
  return AccountBytes(rows);
}
// Record 2 is the row in edit when the account opens: Exit commits it.
Bytes WithDate(const char* key, uint16_t year, uint16_t dayOfYear, int record = 1) {
  std::vector<TransactionRecord> rows = ThreeRows();
  TransactionRecord& row = rows[record];
  // The field is zeroed first so that a short key leaves nothing of the row's own date behind; an
  // empty key gives a field of zeros. The copy is capped at the field's size and adds no
  // terminator. The year and the day of year are set separately, which lets a case make them
  // contradict the key.
  std::memset(row.dateKey, 0, sizeof row.dateKey);
  std::memcpy(row.dateKey, key, std::min(std::strlen(key), sizeof row.dateKey));
  row.year = year;
  row.dayOfYear = dayOfYear;
  return AccountBytes(rows);
}
// Appends whole records of zeros: a count of 5 makes the 512 bytes 1152. The matching case expects
// one record fewer after Exit, which is this same function with 4.
Bytes WithEmptyRecords(int count) {
  Bytes b = Sound();
  b.resize(b.size() + 128 * count, 0);
  return b;
}

// One damaged file and what must come of it. Without a value in the last member, the file must be
// byte for byte the same after Exit, and this goes for refused files too.
struct AccountCase {
  const char* name;
  Bytes bytes;
  Outcome outcome;
  // What Exit leaves, when not the file itself: an empty last row is dropped and the register
  // saved when the focus leaves it, which also drops the bytes of a record cut short.
  std::optional<Bytes> after = std::nullopt;
};

// The size must not exceed the length of the bytes, since the end iterator is not checked.
Bytes Prefix(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

std::vector<AccountCase> AccountCases() {
  Bytes lateMark = Sound();
  lateMark[0] = 0xFF;
  Bytes zeroMark = Sound();
  zeroMark[0] = 0x00;
  // Damages header bytes that must be kept though they do not stop the open: byte 1, and the 16
  // bytes from 112 up to the header's end at 128.
  Bytes oddHeader = Patched(-1, 1, Bytes(1, 0x55));
  std::memset(&oddHeader[112], 0xA5, 16);
  // Files shorter than the 128-byte header are refused, and so are those with a wrong mark; the
  // others must open. An expected remainder is given where Exit shortens the file. Cut(178) and
  // the 200 bytes of noise hold no whole record, so only their 128-byte header stays. Cut(320)
  // holds one whole record and 64 bytes more, and must stay as it is. A new case needs the
  // remainder only if the program drops an empty last row.
  return {
      {"empty file", {}, Outcome::Refused},
      {"one byte, the mark", Cut(1), Outcome::Refused},
      {"cut inside the header", Cut(64), Outcome::Refused},
      {"one byte short of a header", Cut(127), Outcome::Refused},
      {"header only", Cut(128), Outcome::Opens},
      {"cut inside the first record", Cut(128 + 50), Outcome::Opens, Cut(128)},
      {"cut inside the second record", Cut(128 + 128 + 64), Outcome::Opens},
      {"mark 0xFF", lateMark, Outcome::Refused},
      {"mark 0x00", zeroMark, Outcome::Refused},
      {"all 0xFF", Filled(128 + 128 * 3, 0xFF), Outcome::Refused},
      {"0xFE and noise, 5 records", Noise(128 + 128 * 5, 1), Outcome::Opens},
      {"0xFE and noise, 40 records", Noise(128 + 128 * 40, 2), Outcome::Opens},
      {"0xFE and noise, 1000 bytes", Noise(1000, 3), Outcome::Opens},
      {"0xFE and noise, 200 bytes", Noise(200, 4), Outcome::Opens, Prefix(Noise(200, 4), 128)},
      {"account name without terminator", Patched(-1, 2, Filled(89, 'N')), Outcome::Opens},
      {"description without terminator", Patched(0, 22, Filled(90, 'D')), Outcome::Opens},
      {"number without terminator", Patched(0, 15, Filled(5, '9')), Outcome::Opens},
      {"date key without terminator", Patched(0, 2, Filled(9, '2')), Outcome::Opens},
      {"mark without terminator, on the row in edit", Patched(2, 0, Filled(2, 'R')), Outcome::Opens},
      {"payment NaN", WithAmounts(NaN, 0), Outcome::Opens},
      {"deposit NaN", WithAmounts(0, NaN), Outcome::Opens},
      {"payment infinite", WithAmounts(INF, 0), Outcome::Opens},
      {"deposit minus infinite", WithAmounts(0, -INF), Outcome::Opens},
      {"payment 1e300", WithAmounts(1e300, 0), Outcome::Opens},
      {"deposit beyond what a field shows", WithAmounts(0, 1e15), Outcome::Opens},
      {"both amounts set", WithAmounts(12.5, 40), Outcome::Opens},
      {"negative payment", WithAmounts(-75, 0), Outcome::Opens},
      {"negative deposit", WithAmounts(0, -75), Outcome::Opens},
      {"date key of letters", WithDate("2009XX05", 2009, 5), Outcome::Opens},
      {"date key month 13 day 45", WithDate("20091345", 2009, 400), Outcome::Opens},
      {"date key zeros", WithDate("00000000", 0, 0), Outcome::Opens},
      {"date key of letters, on the row in edit", WithDate("2009XX07", 2009, 7, 2), Outcome::Opens},
      {"date key month 13 day 45, on the row in edit", WithDate("20091345", 2009, 400, 2), Outcome::Opens},
      {"date key of high bytes, on the row in edit", WithDate("\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9", 2009, 7, 2),
       Outcome::Opens},
      {"no date key but a year", WithDate("", 2009, 6), Outcome::Opens},
      {"year and day of year 65535", WithDate("20090106", 65535, 65535), Outcome::Opens},
      {"mark X", Patched(1, 0, e2e::BytesOf("X")), Outcome::Opens},
      {"mark X, on the row in edit", Patched(2, 0, e2e::BytesOf("X")), Outcome::Opens},
      {"mark r, on the row in edit", Patched(2, 0, e2e::BytesOf("r")), Outcome::Opens},
      {"mark of two high bytes, on the row in edit", Patched(2, 0, Filled(2, 0xAE)), Outcome::Opens},
      {"mark x, on the row in edit", Patched(2, 0, Bytes{'x', 'y'}), Outcome::Opens},
      {"mark e acute, on the row in edit", Patched(2, 0, Bytes{0xE9, 0}), Outcome::Opens},
      {"trailing empty records", WithEmptyRecords(5), Outcome::Opens, WithEmptyRecords(4)},
      {"only empty records", AccountBytes(std::vector<TransactionRecord>(10, TransactionRecord{})),
       Outcome::Opens, AccountBytes(std::vector<TransactionRecord>(9, TransactionRecord{}))},
      {"header byte 1 and reserved bytes set", oddHeader, Outcome::Opens},
      {"number value not the number text", Patched(0, 20, Bytes{0xFF, 0xFF}), Outcome::Opens},
      {"description of high bytes", Patched(2, 22, Filled(89, 0xE9)), Outcome::Opens},
  };
}

// Each shown description is a prefix of the description field of some record: nothing read past
// the field (a missing terminator shows at most the field's 90 bytes).
bool ShowsOnlyStoredDescriptions(const Bytes& file, const std::vector<std::string>& shown, std::string& bad) {
  // An empty text passes, as unused rows show nothing. Any other must match the start of a
  // description field, at byte 22 of a record: byte 150 for record 0. Only whole records are
  // searched, so a text shown out of a cut record counts as bad. The limit of 90 keeps the
  // comparison inside the record, as 22 + 90 = 112 is below 128. The first text that fails is
  // handed back for the message.
  for (const std::string& text : shown) {
    bool found = text.empty();
    for (std::size_t at = 128; !found && at + 128 <= file.size(); at += 128)
      found = text.size() <= 90 && std::memcmp(&file[at + 22], text.data(), text.size()) == 0;
    if (!found) {
      bad = text;
      return false;
    }
  }
  return true;
}

// Adds to the editing fixture the steps these tests share: clear the account's place, open it
// while noting message boxes, and leave the program. The open and the exit append to the caller's
// list of boxes and do not empty it.
class DamagedFiles : public EditingTest {
 protected:
  void RemoveAccountFiles() {
    for (const std::string& path : {AccountPath(), profile().AccountFile("CHECK1I.TVL")}) {
      // Windows does not delete a read-only file, so the attribute is reset first. If the deletion
      // fails, the name may belong to a folder, which needs its own call and must be empty. When
      // nothing is there the calls fail without effect, and their results are ignored.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
    }
  }

  // Opens the account through the start-up dialog's list and says how it went; every message
  // box on the way is answered and kept.
  Outcome OpenAndSee(std::vector<SeenBox>& boxes) {
    e2e::App& program = Start();
    Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    if (!startup) return Outcome::Unreadable;
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    Outcome outcome = Outcome::Unreadable;
    // Looks at the program again and again and takes one step each time. Returning false after
    // answering a box or the list means the state has changed and must be looked at afresh; true
    // is returned only at one of the two ends.
    program.WaitUntil(
        [&] {
          // Message boxes come first because one can stand in front of the list or the main
          // window, and would hold up the program if it were left unanswered. The title and text
          // are taken before the answer closes it.
          if (Window box = program.FindMessageBox()) {
            boxes.push_back({box.Title(), box.MessageText()});
            program.Answer(box, IDOK);
            return false;
          }
          if (Window list =
                  program.FindDialog([](const Window& d) { return d.Title() == "Open Existing Account"; })) {
            list.Child(IDOK).Press();
            return false;
          }
          // Searching backwards from position 0 tests whether the title starts with this text. The
          // title alone is not enough: with a dialog still up, the open is not over.
          if (program.FindMain().Title().rfind("Tarvellan - [", 0) == 0 &&
              !program.FindDialog([](const Window&) { return true; })) {
            outcome = Outcome::Opens;
            return true;
          }
          if (program.FindDialog([](const Window& d) { return bool(d.Child(e2e::STARTUP_OPEN_EXISTING)); })) {
            // Only the last box counts, so an earlier message about balances does not hide a
            // refusal. A list that still holds boxes from an earlier open could be misread here,
            // so callers start with an empty one.
            const bool typeError = !boxes.empty() && boxes.back().title == FILE_TYPE_TITLE;
            outcome = typeError ? Outcome::Refused : Outcome::Unreadable;
            return true;
          }
          return false;
        },
        "the account to open or to be refused");
    return outcome;
  }

  // Reads the description cells of rows 0 to 18 as they stand on the screen, the blank ones
  // included.
  std::vector<std::string> ShownDescriptions() {
    std::vector<std::string> texts;
    for (int row = 0; row < 19; ++row) texts.push_back(Text(row, DESC_COL));
    return texts;
  }

  // Exit from wherever the program is; every box on the way is kept.
  void ExpectExitWorks(std::vector<SeenBox>& boxes) {
    // An ended program must also have exit code 0; if no code can be had, 999 stands in, so the
    // check fails and does not pass by default. A program that will not end is recorded as a
    // failure and then killed.
    const bool ended = LeaveProgram(app(), &boxes);
    EXPECT_TRUE(ended) << "the program did not end; its windows:\n"
                       << e2e::DescribeWindows(app().ProcessId());
    if (!ended) app().Kill();  // so that the next case's start is not a second copy
    else EXPECT_EQ(app().ExitCode().value_or(999), 0u);
  }
};

// Messages an open of a damaged account may show besides the refusal: the register's own
// messages about balances beyond what a field shows.
bool IsAllowedOnTheWay(const SeenBox& box) {
  // A file type error with any other wording is not accepted, while a data entry error is accepted
  // whatever its text.
  return box.title == "Data Entry Error" || (box.title == FILE_TYPE_TITLE && box.text == FILE_TYPE_TEXT);
}

TEST_F(DamagedFiles, AccountFilesOpenShowingTheirFieldsOrAreRefusedAndExitChangesNoByte) {
  // A sound account-info file is put beside each account, so that a failure here comes from the
  // account file and not from its companion.
  const Bytes info = InfoBytes({"First Bank"});
  int opened = 0, refused = 0;
  for (const AccountCase& c : AccountCases()) {
    SCOPED_TRACE(c.name);
    RemoveAccountFiles();
    ASSERT_TRUE(profile().Write(AccountPath(), c.bytes));
    ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"), info));
    std::vector<SeenBox> boxes;
    const Outcome outcome = OpenAndSee(boxes);
    // The names are compared as strings so that a failure prints words. One side has to be a
    // std::string, because two plain char pointers would be compared by address.
    EXPECT_EQ(Name(outcome), std::string(Name(c.outcome)));
    for (const SeenBox& box : boxes) EXPECT_TRUE(IsAllowedOnTheWay(box)) << box.title << ": " << box.text;
    if (outcome == Outcome::Opens) {
      ++opened;
      std::string bad;
      EXPECT_TRUE(ShowsOnlyStoredDescriptions(c.bytes, ShownDescriptions(), bad))
          << "shown: \"" << bad << "\"";
      // The fixed part of the title is 14 characters, and the name may add at most its field's
      // size less one for the terminator. The case whose name has no terminator would exceed this
      // if the program read on into the bytes behind the field.
      EXPECT_LE(app().Main().Title().size(), std::strlen("Tarvellan - []") + ACCOUNT_NAME_SIZE - 1);
    } else {
      refused += outcome == Outcome::Refused;
    }
    std::vector<SeenBox> onExit;
    ExpectExitWorks(onExit);
    // The message after the check is built only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(onExit.empty()) << onExit.front().title << ": " << onExit.front().text;
    const Bytes after = profile().Read(AccountPath()).value_or(Bytes{});
    // Compared only after the program has ended, since Exit can still write the file. The message
    // gives the two sizes and not the bytes.
    EXPECT_TRUE(after == c.after.value_or(c.bytes))
        << "the account file changed: " << c.bytes.size() << " bytes became " << after.size();
  }
  std::printf("damaged account files: %zu cases, %d opened, %d refused\n", AccountCases().size(), opened,
              refused);
}

TEST_F(DamagedFiles, AFolderOrAFileOver2GbInTheAccountsPlaceTrapsNobody) {
  // A folder of the account file's name.
  ASSERT_TRUE(profile().Write(AccountPath(), Sound()));  // makes the folders
  // The file was written only for the sake of its folders, and it must go before a folder can take
  // its name.
  ASSERT_TRUE(DeleteFileA(AccountPath().c_str()));
  ASSERT_TRUE(CreateDirectoryA(AccountPath().c_str(), nullptr));
  std::vector<SeenBox> boxes;
  // Either kind of failure will do here, but at least one message must have told the user.
  EXPECT_NE(OpenAndSee(boxes), Outcome::Opens);
  EXPECT_FALSE(boxes.empty());
  for (const SeenBox& box : boxes)
    EXPECT_TRUE(box.title == "File Read Error" || box.title == "No Accounts Found")
        << box.title << ": " << box.text;
  ExpectExitWorks(boxes);
  EXPECT_TRUE(GetFileAttributesA(AccountPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  // The name must be free again before a file can be written under it.
  RemoveDirectoryA(AccountPath().c_str());

  // A sound start followed by a hole up to 2.5 GB (sparse: no disk is used).
  ASSERT_TRUE(profile().Write(AccountPath(), Sound()));
  // Opening the existing file keeps its sound start; creating it anew would empty it. The handle
  // shares nothing, so it has to be closed before the program can open the file.
  HANDLE file = CreateFileA(AccountPath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER size;
  // 2560 × 1024 × 1024 is 2,684,354,560, above the 2,147,483,647 a signed 32-bit size can hold.
  // The LL suffix makes the multiplication itself run in 64 bits.
  size.QuadPart = 2560LL * 1024 * 1024;
  // Moving the pointer past the end does not lengthen the file; setting the end of file there
  // does.
  EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
  CloseHandle(file);
  // The list still holds the boxes of the folder attempt, which would fail the check below and
  // could decide the outcome of this open.
  boxes.clear();
  const Outcome outcome = OpenAndSee(boxes);
  // Opening and refusing are both accepted for a file of this size. What matters is that the
  // program reaches one of them, ends normally and leaves the length alone.
  EXPECT_NE(outcome, Outcome::Unreadable);
  for (const SeenBox& box : boxes) EXPECT_TRUE(IsAllowedOnTheWay(box)) << box.title << ": " << box.text;
  ExpectExitWorks(boxes);
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExA(AccountPath().c_str(), GetFileExInfoStandard, &data));
  // The size comes in two 32-bit halves. For this file the high half is 0, but joining them keeps
  // the comparison right for any length.
  EXPECT_EQ((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            static_cast<uint64_t>(size.QuadPart));
  std::printf("a file of 2.5 GB: %s\n", Name(outcome));
  DeleteFileA(AccountPath().c_str());
}

// ---- account-info files ----

Bytes InfoCut(std::size_t size) {
  // The file starts with a 4-byte length, the 8-letter version text and a 4-byte version number,
  // so text 0 begins at byte 16. Each text is a 4-byte length and its characters: "First Bank"
  // takes 14 bytes, "1 Main Street" 17 and "555-0100" 12. A cut at 16 + 14 + 17 + 12 + 3 = 62 thus
  // leaves three of the four length bytes of text 3. A size beyond the end gives the whole file.
  Bytes b = InfoBytes({"First Bank", "1 Main Street", "555-0100", "12345", "Checking", "1.5", "Notes"});
  b.resize(std::min(size, b.size()));
  return b;
}
Bytes InfoPatched(std::size_t offset, const Bytes& bytes) {
  Bytes b = InfoBytes({"First Bank", "1 Main Street", "555-0100", "12345", "Checking", "1.5", "Notes"});
  // The file grows if the patch reaches past its end, so the copy below stays in bounds.
  if (b.size() < offset + bytes.size()) b.resize(offset + bytes.size());
  std::memcpy(&b[offset], bytes.data(), bytes.size());
  return b;
}
Bytes Long32(int32_t value) {
  Bytes b(4);
  // Copies the number in the machine's own byte order, low byte first on Windows: -5 becomes FB FF
  // FF FF.
  std::memcpy(b.data(), &value, 4);
  return b;
}

// What the program must leave in the account-info file after opening the account: the file
// itself when it reads whole (or could not be read at all), else the texts read before the
// damage, written again.
Bytes InfoAfterOpen(const Bytes& damaged) {
  // Runs the program's own loading code in the test process to work out the expected file. When
  // the damage is found, the texts read so far are in the shared fields, and writing those out
  // gives the rebuilt file. Both ways out clear the fields, so no text is carried into the next
  // case; on the second way this must wait until the fields have been written.
  MemoryChannel input(damaged.data(), damaged.size());
  if (LoadAccountInfo(input) != InfoLoad::Damaged) {
    ClearFields();
    return damaged;
  }
  MemoryChannel channel;
  Serializer out(channel);
  SerializeAccountInfo(out);
  ClearFields();
  return Bytes(channel.bytes().begin(), channel.bytes().end());
}

TEST_F(DamagedFiles, DamagedAccountInfoFilesNeverStopTheOpenAndAreRebuiltFromWhatTheyHold) {
  const Bytes noise = Noise(300, 7);
  // 1000 is more than the file's length, so this is the complete file, and the four bytes added
  // next are its only oddity.
  Bytes trailing = InfoCut(1000);
  trailing.insert(trailing.end(), {1, 2, 3, 4});
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"cut in the version length", InfoCut(2)},
      {"cut in the version text", InfoCut(8)},
      {"cut in the version number", InfoCut(14)},
      {"version text and number only", InfoCut(16)},
      {"cut inside text 3", InfoCut(16 + 14 + 17 + 12 + 3)},
      {"version text one letter off", InfoPatched(4, e2e::BytesOf("VELDRAMY"))},
      {"version number off", InfoPatched(12, Long32(0x12345678))},
      {"version length 7", InfoPatched(0, Long32(7))},
      {"version length huge", InfoPatched(0, Long32(0x7FFFFFFF))},
      {"text 0 length negative", InfoPatched(16, Long32(-5))},
      {"text 0 length huge", InfoPatched(16, Long32(0x7FFFFFF0))},
      {"text 0 length past the end", InfoPatched(16, Long32(500))},
      {"noise", noise},
      {"all 0xFF", Filled(64, 0xFF)},
      {"bytes after text 6", trailing},
      {"a text of 100,000 bytes",
       [] {
         ClearFields();
         return InfoBytes({std::string(100000, 'x')});
       }()},
  };
  const Bytes account = Sound();
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    RemoveAccountFiles();
    ASSERT_TRUE(profile().Write(AccountPath(), account));
    ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"), bytes));
    std::vector<SeenBox> boxes;
    EXPECT_EQ(Name(OpenAndSee(boxes)), std::string("opens"));
    EXPECT_TRUE(boxes.empty()) << boxes.front().title << ": " << boxes.front().text;
    ExpectExitWorks(boxes);
    EXPECT_EQ(profile().Read(AccountPath()), account);
    // The read gives an optional, so a file that cannot be read differs even from an expected
    // empty one. The account file is checked as well, because rebuilding its companion must not
    // touch it.
    EXPECT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), InfoAfterOpen(bytes));
  }
  std::printf("damaged account-info files: %zu cases\n", cases.size());
}

// ---- options files ----

OptionsRecord DefaultRecord() {
  OptionsRecord record;
  SetDefaultOptions(record);
  return record;
}
// The record comes in by value, so scrambling leaves the caller's copy readable. The file is the
// plain memory image of the record, and its length is therefore the size of the struct.
Bytes OptionsBytes(OptionsRecord record, bool scramble = true) {
  if (scramble) {
    ScramblePassword(record);
    ScrambleRecentPath(record);
  }
  const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
  return Bytes(raw, raw + sizeof record);
}
// The change is made before scrambling, so a case can write a recent path as ordinary text and
// still get it into the file in the stored form.
template <typename Change>
Bytes Options(Change change) {
  OptionsRecord record = DefaultRecord();
  change(record);
  return OptionsBytes(record);
}

TEST_F(DamagedFiles, DamagedOptionsFilesGiveAWindowOnTheScreenAndASoundFileAtExit) {
  Bytes noTerminator = Options([](OptionsRecord&) {});
  // Written over the finished bytes, after the scrambling, so the program gets whatever this run
  // of 'P' unscrambles to.
  std::memset(&noTerminator[32], 'P', RECENT_PATH_SIZE);  // unscrambles to no zero at all
  // A sound file has 813 bytes, so the two size cases miss it by one byte either way. The noise
  // has exactly the right length, which leaves only its values to give it away.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"812 bytes",
       [] {
         Bytes b = Options([](OptionsRecord&) {});
         b.pop_back();
         return b;
       }()},
      {"814 bytes",
       [] {
         Bytes b = Options([](OptionsRecord&) {});
         b.push_back(0);
         return b;
       }()},
      {"version -2", Options([](OptionsRecord& r) { r.version = -2; })},
      {"date format 4", Options([](OptionsRecord& r) { r.dateFormat = 4; })},
      {"date format -1", Options([](OptionsRecord& r) { r.dateFormat = -1; })},
      {"show state 2", Options([](OptionsRecord& r) { r.showState = 2; })},
      {"start show state 0", Options([](OptionsRecord& r) { r.startShowState = 0; })},
      {"window far to the left and above",
       Options([](OptionsRecord& r) { r.windowLeft = r.windowTop = -30000; })},
      {"window far to the right and below",
       Options([](OptionsRecord& r) { r.windowLeft = r.windowTop = 30000; })},
      {"window 100,000 pixels wide and high",
       Options([](OptionsRecord& r) { r.windowWidth = r.windowHeight = 100000; })},
      {"window of negative size", Options([](OptionsRecord& r) { r.windowWidth = r.windowHeight = -600; })},
      {"window of no size", Options([](OptionsRecord& r) { r.windowWidth = r.windowHeight = 0; })},
      {"maximised", Options([](OptionsRecord& r) { r.showState = r.startShowState = 3; })},
      {"recent path without terminator", noTerminator},
      {"recent path of a missing file",
       Options([](OptionsRecord& r) { CopyText(r.recentPath, "C:\\nowhere\\CHECK7.TVL"); })},
      {"recent path with no folder", Options([](OptionsRecord& r) { CopyText(r.recentPath, "CHECK1.TVL"); })},
      {"noise", Noise(813, 9)},
  };
  int onScreen = 0;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(profile().Write(profile().OptionsFile(), bytes));
    e2e::App& program = Start();
    Window main = program.Main();
    ASSERT_TRUE(main);
    const RECT window = main.ScreenRect();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The slack of 8 pixels lets a maximised window pass, whose frame reaches slightly over the
    // screen's edge. The rest asks for a corner the user can reach and a usable size. On a screen
    // of 1920 by 1080 the left edge must be below 1820, so a window still at 30000 fails, as does
    // one at -30000.
    const bool visible = window.left >= -8 && window.top >= -8 && window.left < screenWidth - 100 &&
                         window.top < screenHeight - 50 && window.right > window.left + 100 &&
                         window.bottom > window.top + 50;
    EXPECT_TRUE(visible) << window.left << "," << window.top << " to " << window.right << ","
                         << window.bottom;
    // The start-up dialog comes, on the screen.
    Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
    EXPECT_TRUE(startup);
    if (startup) {
      // The dialog has no such slack: all four edges must lie within the primary screen.
      const RECT dialog = startup.ScreenRect();
      EXPECT_TRUE(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= screenWidth &&
                  dialog.bottom <= screenHeight)
          << dialog.left << "," << dialog.top << " to " << dialog.right << "," << dialog.bottom;
    }
    onScreen += visible;
    std::vector<SeenBox> boxes;
    ExpectExitWorks(boxes);
    for (const SeenBox& box : boxes)
      ADD_FAILURE() << "a message on the way out: " << box.title << ": " << box.text;
    const Bytes after = profile().Read(profile().OptionsFile()).value_or(Bytes{});
    // This must stop the test before the copy below, which reads a full record from the bytes. A
    // file that could not be read arrives as empty and fails here too.
    ASSERT_EQ(after.size(), sizeof(OptionsRecord));
    OptionsRecord record;
    std::memcpy(&record, after.data(), sizeof record);
    // Validity is checked on the record as stored. The path is unscrambled only afterwards,
    // because its terminator can be looked for only in the readable form. The search is limited to
    // the field, so a missing zero is reported and not read past.
    EXPECT_TRUE(IsValidOptions(record));
    UnscrambleRecentPath(record);
    EXPECT_NE(std::memchr(record.recentPath, 0, RECENT_PATH_SIZE), nullptr);
  }
  std::printf("damaged options files: %zu cases, %d windows on the screen\n", cases.size(), onScreen);
}

}  // namespace
}  // namespace proofs
