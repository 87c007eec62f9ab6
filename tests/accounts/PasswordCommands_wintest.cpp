// The password commands' store, in the program itself: the icons and buttons of their
// messages, and a change the options file could not take reported as not made.
#include "accounts/PasswordCommands.h"

#include "accounts/AccountTestSupport.h"
#include "data/SafeSave.h"

namespace accounts_test {
namespace {

// Records like RecordMessageBox; a question is answered Yes.
int RecordAndSayYes(HWND owner, const char* text, const char* title, UINT flags) {
  RecordMessageBox(owner, text, title, flags);
  // MB_TYPEMASK keeps only the button bits, so a question is recognised even with MB_ICONQUESTION
  // added to its flags.
  return (flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
}

// One successful run of a command: the password before and after it, the dialogs it opens in
// order, and the title of its closing message. When the write fails, storedBefore must still be
// there and doneTitle must not appear.
struct Command {
  const char* name;
  void (*run)();
  const char* storedBefore;
  const char* storedAfter;
  std::vector<DialogVisit> dialogs;
  const char* doneTitle;
};

// Fills both boxes but presses nothing, so a Click(IDOK) has to follow. The lambda copies the
// pointers, not the text, so the strings must outlive it, as literals do.
DialogAction TypeOldAndNew(const char* oldText, const char* newText) {
  return [=](HWND d) {
    SetDlgItemTextA(d, IDC_PASSWORD, oldText);
    SetDlgItemTextA(d, IDC_NEW_PASSWORD, newText);
  };
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"create",
       CreatePassword,
       "",
       "new1",
       {{DLG_CREATE_PASSWORD, Enter(IDC_PASSWORD, "new1")},
        {DLG_CONFIRM_PASSWORD, Enter(IDC_PASSWORD, "new1")}},
       "Password Set"},
      {"change",
       ChangePassword,
       "old1",
       "new1",
       {{DLG_CHANGE_PASSWORD, {TypeOldAndNew("old1", "new1"), Click(IDOK)}},
        {DLG_CONFIRM_NEW_PASSWORD, Enter(IDC_PASSWORD, "new1")}},
       "New Password Set"},
      {"remove",
       RemovePassword,
       "old1",
       "",
       {{DLG_REMOVE_PASSWORD, Enter(IDC_PASSWORD, "old1")}},
       "Password Protect"},
  };
  return commands;
}

class PasswordCommandsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    g_MessageBoxSeam = RecordAndSayYes;
    optionsPath_ = folder_ + "Options.dta";
    g_Options.LoadOptions(folder_.c_str(), optionsPath_.c_str());
  }
  void TearDown() override {
    // Clears the global faults, so a write failure set by one test cannot reach the next.
    g_SaveFaults = SaveFaults();
    DeleteFileA(optionsPath_.c_str());
    AccountsTest::TearDown();
  }
  // Zeroes the whole field first, so nothing of a longer earlier password stays behind a shorter
  // one, then writes the file so that memory and disk start equal. A failed ASSERT here ends only
  // Store, not the test that called it.
  void Store(const char* password) {
    std::memset(g_Options.record.password, 0, sizeof g_Options.record.password);
    CopyText(g_Options.record.password, password);
    ASSERT_TRUE(g_Options.WriteOptions());
  }
  // strnlen looks at nine bytes at most, room for eight characters and the zero; with no zero
  // among them the result has nine characters and matches none of the expected values.
  std::string Stored() const {
    return std::string(g_Options.record.password, strnlen(g_Options.record.password, 9));
  }

  std::string optionsPath_;
};

TEST_F(PasswordCommandsTest, EachCommandTellsWithTheInformationIconAndRemoveAsksYesOrNo) {
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    Store(c.storedBefore);
    g_Messages.clear();
    for (const DialogVisit& visit : c.dialogs) Expect(visit.dialogNumber, visit.actions);
    c.run();
    EXPECT_EQ(Stored(), c.storedAfter);
    ASSERT_FALSE(g_Messages.empty());
    if (c.run == RemovePassword) {
      ASSERT_EQ(g_Messages.size(), 2u);
      EXPECT_EQ(g_Messages[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
      EXPECT_EQ(g_Messages[0].owner, main_);
    }
    EXPECT_EQ(g_Messages.back().title, c.doneTitle);
    EXPECT_EQ(g_Messages.back().flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(g_Messages.back().owner, main_);
  }
}

TEST_F(PasswordCommandsTest, AChangeTheOptionsFileCannotTakeIsNotReportedAsMade) {
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    Store(c.storedBefore);
    const Bytes before = ReadBytes(optionsPath_);
    g_Messages.clear();
    for (const DialogVisit& visit : c.dialogs) Expect(visit.dialogNumber, visit.actions);
    // Set only after Store, which writes the options file too and would otherwise meet the failure
    // itself; cleared right after the run so that the next pass can store again.
    g_SaveFaults.failWriteAt = 1;
    c.run();
    g_SaveFaults = SaveFaults();
    EXPECT_EQ(Stored(), c.storedBefore);
    EXPECT_EQ(ReadBytes(optionsPath_), before);
    ASSERT_FALSE(g_Messages.empty());
    EXPECT_EQ(g_Messages.back().text,
              "Tarvellan could not write its options file.\nYour password has not been changed.");
    EXPECT_EQ(g_Messages.back().title, "Password Error");
    // Looks at each message, since remove also has its question recorded before the error.
    for (const ShownMessage& m : g_Messages) EXPECT_NE(m.title, c.doneTitle);
  }
}

}  // namespace
}  // namespace accounts_test
