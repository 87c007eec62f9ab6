// The seeded monkey: random user events through the real window (keys, clicks, the wheel, the
// scroll bar, menu commands with their dialogs answered at random) with checks every few hundred
// events: the program answers within 2 s, every box it shows is one of its own, the account file
// is whole records, and the balance boxes agree with the balances of the file's records. At the
// end a quit and a restart show the register as the file holds it. It prints events, checks,
// failures, seed and the program's private memory at the start and the end.
// TARVELLAN_MONKEY_SEED (1221 unless set), TARVELLAN_MONKEY_EVENTS (0: until
// TARVELLAN_MONKEY_SECONDS, 120) choose the run; scripts/monkey.sh SEED EVENTS runs a long one.
#include <windows.h>
// psapi.h needs windows.h before it.
#include <psapi.h>

#include <cmath>
#include <deque>
#include <random>
#include <set>

#include "proofs/ProofSupport.h"
#include "resources/resource.h"
#include "values/Amount.h"

namespace proofs {
namespace {

using namespace editing_test;

constexpr int CHECK_EVERY = 250;
constexpr long DEFAULT_SEED = 1221;
constexpr std::size_t TRACE_LENGTH = 40;

// The titles of the boxes the program shows for what a user can do in a register; any other
// box (a failed save or read, an internal error) is a failure.
const std::set<std::string> OWN_TITLES = {
    "Entry Error",       "Amount Error", "Incorrect Date Format", "Data Entry Error", "Delete Transaction",
    "Balance Tarvellan", "Tarvellan",    "Incorrect Location",    "Name Error",       "Rename Account"};

struct Balances {
  double opening = 0, ending = 0;
};

// The register's rule, written out again: each row adds its deposit and takes its payment, a
// result within a tenth of a cent of 0 is 0; the opening balance sums the reconciled rows.
Balances BalancesOf(const std::vector<TransactionRecord>& records) {
  Balances b;
  for (const TransactionRecord& r : records) {
    double ending = (r.deposit - r.payment) + b.ending;
    b.ending = std::fabs(ending) < 0.001 ? 0.0 : ending;
    if (r.mark[0] == 'R') {
      double opening = (r.deposit - r.payment) + b.opening;
      b.opening = std::fabs(opening) < 0.001 ? 0.0 : opening;
    }
  }
  return b;
}

std::string Shown(double value) {
  char text[64];
  FormatAmountLimited(value, text);
  InsertThousandsCommas(text);
  return text;
}

SIZE_T PrivateMemory(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return 0;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  const BOOL ok =
      GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  CloseHandle(process);
  // Wine leaves PrivateUsage 0; its commit charge (PagefileUsage) counts the same private pages.
  return !ok ? 0 : counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

std::vector<TransactionRecord> StartingRegister() {
  std::vector<TransactionRecord> rows;
  for (int k = 0; k < 40; ++k) {
    char date[16], description[32];
    FormatText(date, "%d/%d/09", 1 + k / 28, 1 + k % 28);
    FormatText(description, "Entry %d", k);
    rows.push_back(Row(date, k % 5 == 0 ? "1001" : "", description, k % 3 ? 12.5 * k : 0,
                       k % 3 ? 0 : 40.25 * k, k < 10));
  }
  return rows;
}

class Monkey : public EditingTest {
 protected:
  std::mt19937 random_;
  std::deque<std::string> trace_;
  int events_ = 0, checks_ = 0, failures_ = 0;

  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  void Note(const std::string& what) {
    trace_.push_back(std::to_string(events_) + ": " + what);
    if (trace_.size() > TRACE_LENGTH) trace_.pop_front();
  }
  void Fail(const std::string& what) {
    ++failures_;
    std::string trace;
    for (const std::string& line : trace_) trace += "  " + line + "\n";
    ADD_FAILURE() << what << " (after event " << events_ << "); the last events:\n" << trace;
  }

  std::string RandomText(int maxLength) {
    static const char chars[] = "0123456789./- ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,R";
    std::string text;
    for (int n = Pick(maxLength + 1); n > 0; --n) text += chars[Pick(sizeof chars - 1)];
    return text;
  }

  // One random user event.
  void Event() {
    ++events_;
    static const char* const KEYS[] = {"Tab",    "Shift+Tab", "Enter",  "Up",        "Down", "Left", "Right",
                                       "PageUp", "PageDown",  "Delete", "Backspace", "Home", "End"};
    static const int COMMANDS[] = {
        CMD_VIEW_ALL,       CMD_VIEW_CURRENT,    CMD_DATE_MMDDYY,        CMD_DATE_DDMMYY, CMD_DATE_YYMMDD,
        CMD_DATE_YYDDMM,    CMD_NEW_TRANSACTION, CMD_DELETE_TRANSACTION, CMD_BALANCE,     CMD_FIND,
        CMD_RENAME_ACCOUNT, CMD_ACCOUNT_INFO,    CMD_INSERT_DATE};
    const int kind = Pick(100);
    if (kind < 30) {
      const std::string text = RandomText(3);
      Note("type \"" + text + "\"");
      if (!text.empty()) app().Type(text);
    } else if (kind < 34) {
      Note("type R");
      app().Type("R");
    } else if (kind < 62) {
      const char* key = KEYS[Pick(sizeof KEYS / sizeof *KEYS)];
      Note(std::string("press ") + key);
      app().Press(key);
    } else if (kind < 76) {
      const int row = Pick(19), column = Pick(6);
      Note("click row " + std::to_string(row) + " column " + std::to_string(column));
      app().Click(Cell(row, column));
    } else if (kind < 81) {
      const int notches = Pick(7) - 3;
      Note("wheel " + std::to_string(notches));
      if (notches != 0) app().Wheel(Cell(Pick(19), DESC_COL), notches);
    } else if (kind < 85) {
      const int position = Pick(60);
      Note("drag the scroll bar to " + std::to_string(position));
      app().Scroll(SB_THUMBTRACK, position);
      app().Scroll(SB_THUMBPOSITION, position);
    } else {
      const int command = COMMANDS[Pick(sizeof COMMANDS / sizeof *COMMANDS)];
      Note("command " + std::to_string(command));
      app().Command(command);
    }
  }

  // Answers every box and dialog the program shows, at random; a box that is not the program's
  // own, or dialogs that do not go away, are failures.
  void AnswerEverything() {
    for (int round = 0; round < 20; ++round) {
      if (Window box = app().FindMessageBox()) {
        const std::string title = box.Title(), text = box.MessageText();
        if (!OWN_TITLES.count(title) || text.empty())
          Fail("a box that is not the program's: " + title + ": " + text);
        std::vector<int> buttons;
        for (int id : {IDOK, IDYES, IDNO, IDCANCEL})
          if (box.Child(id)) buttons.push_back(id);
        const int button = buttons.empty() ? IDOK : buttons[Pick(static_cast<int>(buttons.size()))];
        Note("box \"" + title + "\": button " + std::to_string(button));
        if (Window b = box.Child(button)) b.Press();
        for (int wait = 0; wait < 300 && box.Exists() && box.IsVisible(); ++wait) Sleep(10);
        if (IsRefusal(title) && !app().FindMessageBox() && Pick(2) == 0) CorrectFocusedField();
        continue;
      }
      Window dialog = app().FindDialog([](const Window&) { return true; });
      if (!dialog) return;
      for (const Window& child : dialog.Children())
        if (child.ClassName() == "Edit" && Pick(2) == 0) {
          const std::string text = RandomText(8);
          SendMessageTimeoutA(child.handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                              SMTO_ABORTIFHUNG, 2000, nullptr);
        }
      const int button = round < 10 && Pick(10) < 7 ? IDOK : IDCANCEL;
      Note("dialog \"" + dialog.Title() + "\": button " + std::to_string(button));
      if (Window b = dialog.Child(button)) b.Press();
      // A modeless Find dialog stays after Find Next: the next round answers it again.
      for (int wait = 0; wait < 30 && dialog.Exists() && dialog.IsVisible(); ++wait) Sleep(10);
    }
    Fail("the boxes and dialogs do not go away");
  }

  // What a user does after a refusal: types a valid value over the field the focus came back to.
  void CorrectFocusedField() {
    const int column = FocusCell().second;
    static const char* const VALID[] = {"",  "5/5/09", "", "Corrected",
                                        "1", "",       ""};  // a date of every format
    if (column < 0 || column > DEPOSIT_COL) return;
    Note(std::string("correct column ") + std::to_string(column) + " to \"" + VALID[column] + "\"");
    app().Press("Home Shift+End Delete");
    if (VALID[column][0] != '\0') app().Type(VALID[column]);
  }

  static bool IsRefusal(const std::string& title) {
    return title == "Entry Error" || title == "Amount Error" || title == "Incorrect Date Format" ||
           title == "Data Entry Error";
  }

  // Commits the row in edit through a command that changes nothing else (the view shown); a
  // refusal is answered and the field corrected, a few times. True when the commit went through.
  bool Commit() {
    for (int attempt = 0; attempt < 4; ++attempt) {
      app().Command(app().MenuChecked(CMD_VIEW_ALL) ? CMD_VIEW_ALL : CMD_VIEW_CURRENT);
      Window box = app().FindMessageBox();
      if (!box && !app().FindDialog([](const Window&) { return true; })) return true;
      const bool refused = box && IsRefusal(box.Title());
      AnswerEverything();
      if (refused) CorrectFocusedField();
    }
    std::string dates;
    for (int row = 0; row < 19; ++row) dates += " [" + Text(row, DATE_COL) + "]";
    Fail("the row in edit stays refused; the focus is on row " + std::to_string(FocusCell().first) +
         " column " + std::to_string(FocusCell().second) + "; the dates shown:" + dates);
    return false;
  }

  // Starts the program again and opens the account, whatever Rename made of its name.
  void ReopenUnderAnyName() {
    e2e::App& program = Start();
    Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    ASSERT_TRUE(startup);
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    Window list = program.WaitForDialog("Open Existing Account");
    ASSERT_TRUE(list);
    list.Child(IDOK).Press();
    program.WaitUntil([&] { return program.FindMain().Title().rfind("Tarvellan - [", 0) == 0; },
                      "the account to open");
  }

  bool Answers() {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(app().Main().handle(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) != 0;
  }

  // Commits the row in edit through a command that changes nothing else (the view shown), then
  // compares the file with the balance boxes. A commit refused with a box skips the comparison.
  void Check() {
    if (!Answers()) {
      Fail("the program did not answer within 2 s");
      return;
    }
    if (!Commit()) return;
    ++checks_;
    const Bytes file = FileBytes();
    if (file.size() < 128 || (file.size() - 128) % 128 != 0) {
      Fail("the account file has " + std::to_string(file.size()) + " bytes");
      return;
    }
    const Balances expected = BalancesOf(RecordsOf(file));
    const std::string opening = OpeningBox(), ending = EndingBox();
    if (opening != Shown(expected.opening) || ending != Shown(expected.ending))
      Fail("the boxes show " + opening + " and " + ending + ", the file's records give " +
           Shown(expected.opening) + " and " + Shown(expected.ending));
  }
};

TEST_F(Monkey, RandomSessionsKeepTheFileTheBoxesAndTheRestartInAgreement) {
  // The test command's run repeats one seed; monkey.sh takes any (from the clock by default).
  const uint32_t seed = static_cast<uint32_t>(EnvironmentNumber("TARVELLAN_MONKEY_SEED", DEFAULT_SEED));
  const long eventLimit = EnvironmentNumber("TARVELLAN_MONKEY_EVENTS", 0);
  const DWORD msLimit = static_cast<DWORD>(EnvironmentNumber("TARVELLAN_MONKEY_SECONDS", 120)) * 1000;
  random_.seed(seed);
  std::printf("monkey: seed %u\n", seed);
  ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK1I.TVL"), InfoBytes({"First Bank"})));
  OpenWith(StartingRegister());
  const SIZE_T memoryAtStart = PrivateMemory(app().ProcessId());
  const DWORD start = GetTickCount();
  while (eventLimit > 0 ? events_ < eventLimit : GetTickCount() - start < msLimit) {
    Event();
    AnswerEverything();
    if (!app().IsRunning()) {
      Fail("the program ended");
      break;
    }
    if (events_ % CHECK_EVERY == 0) Check();
    if (failures_ > 20) break;
  }
  ASSERT_TRUE(app().IsRunning());
  Check();
  Commit();
  const SIZE_T memoryAtEnd = PrivateMemory(app().ProcessId());

  // Quit and start again: the register shows what the file holds, the boxes included.
  std::vector<SeenBox> boxes;
  if (!LeaveProgram(app(), &boxes)) Fail("Exit did not end the program");
  for (const SeenBox& box : boxes)
    if (!OWN_TITLES.count(box.title)) Fail("at Exit: " + box.title + ": " + box.text);
  ReopenUnderAnyName();
  const std::vector<TransactionRecord> records = RecordsOf(FileBytes());
  std::vector<std::string> unreconciled;
  for (const TransactionRecord& r : records)
    if (r.mark[0] != 'R')
      unreconciled.push_back(std::string(r.description, strnlen(r.description, sizeof r.description)));
  const std::size_t shown = std::min<std::size_t>(unreconciled.size(), 18);
  for (std::size_t row = 0; row < shown; ++row)
    if (Text(static_cast<int>(row), DESC_COL) != unreconciled[unreconciled.size() - shown + row])
      Fail("after the restart row " + std::to_string(row) + " shows \"" +
           Text(static_cast<int>(row), DESC_COL) + "\", the file holds \"" +
           unreconciled[unreconciled.size() - shown + row] + "\"");
  const Balances expected = BalancesOf(records);
  if (OpeningBox() != Shown(expected.opening) || EndingBox() != Shown(expected.ending))
    Fail("after the restart the boxes show " + OpeningBox() + " and " + EndingBox());
  ++checks_;
  EXPECT_TRUE(LeaveProgram(app()));
  std::printf(
      "monkey: %d events, %d checks, %d failures, seed %u; private memory %lu KB at the start, %lu KB at the "
      "end\n",
      events_, checks_, failures_, seed, static_cast<unsigned long>(memoryAtStart / 1024),
      static_cast<unsigned long>(memoryAtEnd / 1024));
  EXPECT_EQ(failures_, 0);
}

}  // namespace
}  // namespace proofs
