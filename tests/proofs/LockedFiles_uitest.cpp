// Files held by another process (this test process, holding them open with no sharing) and
// read-only files, through the real program: a held account is not opened and nothing is shown
// as open; a save to a held file says so and loses nothing, and the next save once it is free
// writes everything; a hold shorter than the save's retries is ridden out; a held account-info
// file is never rewritten empty; a read-only account is made writable and saved.
#include <thread>

#include "accounts/AccountsUiSupport.h"
#include "proofs/ProofSupport.h"

namespace proofs {
namespace {

using namespace editing_test;

constexpr char SAVE_TITLE[] = "Error Saving File";
constexpr char SAVE_TEXT[] =
    "Cannot save Tarvellan data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";

// Another process's hold on a file: open with no sharing until released or destroyed.
class Hold {
 public:
  explicit Hold(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Hold() { Release(); }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

std::vector<TransactionRecord> ThreeRows() {
  return {Row("1/5/09", "", "Rent", 500, 0), Row("1/6/09", "", "Pay", 0, 1000),
          Row("1/7/09", "", "Food", 20, 0)};
}

class LockedFiles : public EditingTest {
 protected:
  std::string InfoPath() { return profile().AccountFile("CHECK1I.TVL"); }
  // Adds text to the description of a grid row and moves down, which saves.
  void AppendToDescription(int row, const std::string& text) {
    ClickCell(row, DESC_COL);
    app().Press("End");
    app().Type(text);
    app().Press("Down");
  }
  std::vector<std::string> Descriptions() {
    std::vector<std::string> texts;
    for (const TransactionRecord& record : FileRecords()) texts.push_back(record.description);
    return texts;
  }
};

TEST_F(LockedFiles, AHeldAccountIsNotOpenedAndIsLeftAsItWas) {
  const Bytes account = AccountBytes(ThreeRows());
  ASSERT_TRUE(profile().Write(AccountPath(), account));
  ASSERT_TRUE(profile().Write(profile().OptionsFile(), accounts_ui::OptionsFile(AccountPath(), "")));
  Hold hold(AccountPath());
  ASSERT_TRUE(hold.held());
  e2e::App& program = Start();
  Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_RECENT).Press();
  Window box = program.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box.Title(), "File Read Error");
  const std::string text = box.MessageText();
  EXPECT_EQ(text.rfind("Unable to open account ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 12), "\\CHECK1.TVL.") << text;
  ASSERT_TRUE(program.Answer(box, IDOK));
  ASSERT_TRUE(program.WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT));
  EXPECT_EQ(program.Main().Title(), "Tarvellan");
  EXPECT_EQ(Text(0, DESC_COL), "");
  hold.Release();
  EXPECT_TRUE(LeaveProgram(program));
  EXPECT_EQ(FileBytes(), account);
}

TEST_F(LockedFiles, ASaveToAHeldAccountLosesNothingAndAShortHoldIsRiddenOut) {
  OpenWith(ThreeRows());
  const Bytes account = FileBytes();
  {
    Hold hold(AccountPath());
    ASSERT_TRUE(hold.held());
    AppendToDescription(0, "X");
    EXPECT_TRUE(AnswerBox(SAVE_TITLE, SAVE_TEXT));
    EXPECT_EQ(Text(0, DESC_COL), "RentX");  // still in the register
  }
  EXPECT_EQ(FileBytes(), account);  // read once the hold is gone
  // Free again: the next save writes every change, the one that failed included.
  AppendToDescription(1, "Y");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"RentX", "PayY", "Food"}));

  // Held for less than the save's retries (about a second): no message, the save goes through.
  Hold brief(AccountPath());
  ASSERT_TRUE(brief.held());
  std::thread releaser([&] {
    Sleep(300);
    brief.Release();
  });
  AppendToDescription(2, "Z");
  releaser.join();
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"RentX", "PayY", "FoodZ"}));
  EXPECT_EQ(app().Close(), 0u);
}

TEST_F(LockedFiles, AHeldAccountInfoFileIsNeverRewrittenEmpty) {
  const Bytes info = InfoBytes({"First Bank", "1 Main Street", "", "12345"});
  ASSERT_TRUE(profile().Write(InfoPath(), info));
  {
    // Held while the account opens and while it is saved.
    Hold hold(InfoPath());
    ASSERT_TRUE(hold.held());
    OpenWith(ThreeRows());
    EXPECT_TRUE(NoMessageBox());
    AppendToDescription(0, "X");
    EXPECT_TRUE(NoMessageBox());
  }
  AppendToDescription(1, "Y");  // the first save after the hold
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(profile().Read(InfoPath()), info);
  EXPECT_EQ(app().Close(), 0u);

  // Opened while free, then held during a save, then free again.
  OpenExisting();
  {
    Hold hold(InfoPath());
    ASSERT_TRUE(hold.held());
    AppendToDescription(0, "Y");
    EXPECT_TRUE(NoMessageBox());
  }
  EXPECT_EQ(profile().Read(InfoPath()), info);
  AppendToDescription(1, "Z");
  EXPECT_EQ(profile().Read(InfoPath()), info);
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"RentXY", "PayYZ", "Food"}));
  EXPECT_EQ(app().Close(), 0u);
}

TEST_F(LockedFiles, AReadOnlyAccountIsMadeWritableAndSaved) {
  ASSERT_TRUE(profile().Write(AccountPath(), AccountBytes(ThreeRows())));
  ASSERT_TRUE(SetFileAttributesA(AccountPath().c_str(), FILE_ATTRIBUTE_READONLY));
  OpenExisting();
  AppendToDescription(0, "X");
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"RentX", "Pay", "Food"}));
  EXPECT_EQ(GetFileAttributesA(AccountPath().c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(app().Close(), 0u);
}

}  // namespace
}  // namespace proofs
