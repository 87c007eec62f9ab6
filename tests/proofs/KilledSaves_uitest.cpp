// Kills during saves: the real program, its saves paused between their steps by the test hook, is
// ended by TerminateProcess at random moments while it saves an account of 10,000 rows, and while
// it writes the options at exit. After every kill each file is byte for byte the old or the new
// content, and the next start opens the account with no message and no temporary file left.
// TARVELLAN_KILLS sets the number of kills (20 here, 100 in scripts/kills.sh), TARVELLAN_KILL_SEED
// the random delays; both print with the figures.
#include <random>

#include "proofs/ProofSupport.h"
#include "resources/resource.h"

namespace proofs {
namespace {

using namespace editing_test;

constexpr int ROWS = 10000;
constexpr int EDITED_GRID_ROW = 0;  // opening shows records 9982..9999
constexpr int EDITED_RECORD = ROWS - 18 + EDITED_GRID_ROW;
constexpr DWORD PAUSE_MS = 20;  // at each of the save's three steps
constexpr char PAUSE_SETTING[] = "TARVELLAN_TEST_SAVE_PAUSE_MS=20";

std::size_t DescriptionOffset(int record) { return 128 + 128 * static_cast<std::size_t>(record) + 22; }

// Where two byte strings first differ (or the shorter length), for a failure message.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// A register of `count` rows in date order: 28 a day through 2009, each paying 1.00.
std::vector<TransactionRecord> LongRegister(int count) {
  std::vector<TransactionRecord> rows;
  for (int k = 0; k < count; ++k) {
    int month = 1, day = 1 + k / 28;
    while (day > DaysInMonth(month, 2009)) day -= DaysInMonth(month++, 2009);
    char date[16], description[16];
    FormatText(date, "%d/%d/09", month, day);
    FormatText(description, "Row %d", k);
    rows.push_back(Row(date, "", description, 1, 0));
  }
  return rows;
}

class KilledSaves : public EditingTest {
 protected:
  e2e::LaunchOptions Paused() {
    e2e::LaunchOptions options;
    options.environment.push_back(PAUSE_SETTING);
    return options;
  }

  // A start after a kill: no temporary file is left and the account opens with no message.
  void ExpectCleanStart() {
    OpenExisting(Paused());
    EXPECT_TRUE(NoMessageBox());
    const std::vector<std::string> entries = FolderEntries(profile().DataFolder());
    const std::vector<std::string> expected = {"Backups", "CHECK1.TVL", "CHECK1I.TVL"};
    EXPECT_TRUE(entries == expected ||
                entries == std::vector<std::string>(expected.begin() + 1, expected.end()))
        << Joined(entries);
  }

  // Puts letter as the whole description of the edited row, leaving the row uncommitted.
  void TypeDescription(char letter) {
    ClickCell(EDITED_GRID_ROW, DESC_COL);
    app().Press("Home Shift+End");
    app().Type(std::string(1, letter));
  }

  // Commits the row without waiting (the key is posted, the save runs on its own), then after
  // delayMs ends the program with TerminateProcess.
  void CommitAndKill(DWORD delayMs) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, app().ProcessId());
    ASSERT_NE(process, nullptr);
    PostMessageA(app().Focus().handle(), WM_KEYDOWN, VK_DOWN, 1);
    KillAfter(process, delayMs);
  }

  void KillAfter(HANDLE process, DWORD delayMs) {
    Sleep(delayMs);
    TerminateProcess(process, 9);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    app().Kill();
  }
};

TEST_F(KilledSaves, EveryKillDuringAnAccountSaveLeavesBothFilesOldOrNew) {
  const int kills = static_cast<int>(EnvironmentNumber("TARVELLAN_KILLS", 20));
  const uint32_t seed = SeedFromEnvironment("TARVELLAN_KILL_SEED");
  std::mt19937 random(seed);
  const Bytes info = InfoBytes({"First Bank", "1 Main Street"});
  ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"), info));

  // One whole save first: from then on a save changes only the first byte of the description.
  OpenWith(LongRegister(ROWS), Paused());
  TypeDescription('A');
  app().Press("Down");
  ASSERT_TRUE(app().Close().has_value());
  Bytes old = FileBytes();
  ASSERT_EQ(old.size(), 128u + 128u * ROWS);
  ASSERT_EQ(old[DescriptionOffset(EDITED_RECORD)], 'A');
  ASSERT_EQ(old[DescriptionOffset(EDITED_RECORD) + 1], 0);
  ASSERT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), info);

  int intact = 0, stillOld = 0, becameNew = 0, midSave = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1) + ", seed " + std::to_string(seed));
    ExpectCleanStart();
    const char letter = static_cast<char>('B' + kill % 24);
    Bytes fresh = old;
    fresh[DescriptionOffset(EDITED_RECORD)] = static_cast<std::uint8_t>(letter);
    TypeDescription(letter);
    // From the commit to past the end of the save: the backup, the three pauses, the writes.
    CommitAndKill(std::uniform_int_distribution<DWORD>(0, 3 * PAUSE_MS + 60)(random));
    const Bytes now = FileBytes();
    // A file beside the three of the account is the temporary file of a save the kill cut short.
    midSave += FolderEntries(profile().DataFolder()).size() > 3;
    const bool isOld = now == old, isNew = now == fresh;
    EXPECT_TRUE(isOld || isNew) << now.size() << " bytes, differing from the old content at "
                                << FirstDifference(now, old);
    EXPECT_EQ(profile().Read(profile().AccountFile("CHECK1I.TVL")), info);
    if ((isOld || isNew) && profile().Read(profile().AccountFile("CHECK1I.TVL")) == info) ++intact;
    stillOld += isOld;
    becameNew += isNew;
    if (isNew) old = fresh;
  }
  ExpectCleanStart();
  EXPECT_EQ(LeaveProgram(app()), true);
  std::printf("account saves: %d kills, %d intact (%d old, %d new; %d cut a save short), seed %u\n", kills,
              intact, stillOld, becameNew, midSave, seed);
  EXPECT_EQ(intact, kills);
}

TEST_F(KilledSaves, EveryKillDuringTheOptionsSaveAtExitLeavesThemOldOrNew) {
  const int kills = static_cast<int>(EnvironmentNumber("TARVELLAN_KILLS", 20)) / 2;
  const uint32_t seed = SeedFromEnvironment("TARVELLAN_KILL_SEED");
  std::mt19937 random(seed);
  const std::vector<TransactionRecord> rows = {Row("1/5/09", "", "Rent", 500, 0)};
  const std::string optionsPath = profile().OptionsFile();

  // What the options file holds after a whole exit in each date format.
  Bytes saved[4];
  OpenWith(rows, Paused());
  for (int format = 0; format < 4; ++format) {
    if (format > 0) OpenExisting(Paused());
    app().Command(CMD_DATE_FORMAT_FIRST + format);
    ASSERT_TRUE(app().Close().has_value());
    saved[format] = profile().Read(optionsPath).value_or(Bytes{});
    ASSERT_EQ(saved[format].size(), 813u);
  }
  const Bytes account = FileBytes();

  int intact = 0, format = 3;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1) + ", seed " + std::to_string(seed));
    OpenExisting(Paused());
    const int next = (format + 1 + kill % 3) % 4;
    app().Command(CMD_DATE_FORMAT_FIRST + next);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, app().ProcessId());
    ASSERT_NE(process, nullptr);
    PostMessageA(app().Main().handle(), WM_CLOSE, 0, 0);
    KillAfter(process, std::uniform_int_distribution<DWORD>(0, 3 * PAUSE_MS + 40)(random));
    const Bytes now = profile().Read(optionsPath).value_or(Bytes{});
    const bool isOld = now == saved[format], isNew = now == saved[next];
    EXPECT_TRUE(isOld || isNew) << now.size() << " bytes";
    EXPECT_EQ(FileBytes(), account);
    if ((isOld || isNew) && FileBytes() == account) ++intact;
    if (isNew) format = next;
  }
  std::printf("options saves at exit: %d kills, %d intact, seed %u\n", kills, intact, seed);
  EXPECT_EQ(intact, kills);
}

}  // namespace
}  // namespace proofs
