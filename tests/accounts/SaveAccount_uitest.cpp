// Saves that fail through the real program: the account file is held open by another program (a
// backup or sync tool), so no save can put its new file in place. The register keeps what the
// file lacks, saves it again once the file is free, and Exit or the close box ask before losing it.
#include "accounts/HeldFile.h"
#include "ui/register/EditingTestSupport.h"

using namespace editing_test;

namespace {

constexpr int EXIT = 1023;
constexpr char SAVE_ERROR_TITLE[] = "Error Saving File";
constexpr char SAVE_ERROR_TEXT[] =
    "Cannot save Tarvellan data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";
constexpr char CLOSE_TITLE[] = "Exit Tarvellan";
constexpr char CLOSE_QUESTION[] = "Tarvellan could not save your latest changes.\nClose anyway and lose them?";

const TransactionRecord LUNCH = Row("12/15/09", "", "Lunch", 8, 0);
const TransactionRecord BUS = Row("12/16/09", "", "Bus", 2, 0);
const TransactionRecord DINNER = Row("12/15/09", "", "Dinner", 8, 0);

class FailedSave : public EditingTest {
 protected:
  // Lunch and Bus open, "Lunch" typed over with "Dinner"; the row is still in edit.
  void OpenAndEdit() {
    OpenWith({LUNCH, BUS});
    ClickCell(0, DESC_COL);
    app().Type("Dinner");
  }

  // The question Exit and the close box ask after a failed save: its title, text and buttons.
  ::testing::AssertionResult AnswerCloseQuestion(int button) {
    Window box = app().WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no question before closing";
    const std::string title = box.Title();
    const std::string text = box.MessageText();
    const bool yesAndNo = box.Child(IDYES) && box.Child(IDNO) && !box.Child(IDOK);
    app().Answer(box, button);
    if (title == CLOSE_TITLE && text == CLOSE_QUESTION && yesAndNo) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box \"" << title << "\": \"" << text << "\""
                                         << (yesAndNo ? "" : " without Yes and No alone");
  }
};

TEST_F(FailedSave, TheNextCommitSavesWhatTheFailedSaveCouldNot) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  }
  EXPECT_EQ(FileBytes(), opened) << "a failed save leaves the old file as it was";
  EXPECT_TRUE(FocusIs(1, DESC_COL));

  app().Press("Up");   // leaving an unchanged row, which on its own would not save
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
  EXPECT_EQ(app().Close(), 0u);
}

TEST_F(FailedSave, ExitSavesWhatTheFailedSaveCouldNot) {
  OpenAndEdit();
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  }
  app().Command(EXIT);
  EXPECT_EQ(app().WaitForExit(), 0u);
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
}

// A failed save followed by the blank row at the end, left empty: dropping the blank row must not
// forget that the rows above it were never saved.
TEST_F(FailedSave, LeavingTheBlankRowAfterAFailedSaveStillSaves) {
  OpenWith({LUNCH, BUS});
  ClickCell(1, DESC_COL);
  app().Type("Taxi");
  {
    HeldFile held(AccountPath());
    ASSERT_TRUE(held.held());
    app().Press("Down");
    EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
    EXPECT_TRUE(FocusIs(2, DATE_COL));
  }
  ClickCell(0, DESC_COL);
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{LUNCH, Row("12/16/09", "", "Taxi", 2, 0)}));
  EXPECT_EQ(app().Close(), 0u);
}

// Exit and the close box with the file still held: No keeps the program and the register as they
// are, and once the file is free the next Exit saves; Yes ends with the old file.
TEST_F(FailedSave, ExitAsksAndNoKeepsTheRegisterForAnotherTry) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  HeldFile held(AccountPath());
  ASSERT_TRUE(held.held());
  app().Command(EXIT);
  EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  EXPECT_TRUE(AnswerCloseQuestion(IDNO));
  EXPECT_TRUE(NoMessageBox());
  EXPECT_TRUE(app().IsRunning());
  EXPECT_EQ(Text(0, DESC_COL), "Dinner");

  held.Release();
  EXPECT_EQ(FileBytes(), opened);
  app().Command(EXIT);
  EXPECT_EQ(app().WaitForExit(), 0u);
  EXPECT_EQ(Describe(FileRecords()), Describe(std::vector<TransactionRecord>{DINNER, BUS}));
}

TEST_F(FailedSave, TheCloseBoxAsksAndYesEndsWithTheOldFile) {
  OpenAndEdit();
  const Bytes opened = FileBytes();
  HeldFile held(AccountPath());
  ASSERT_TRUE(held.held());
  PostMessageA(app().Main().handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(AnswerBox(SAVE_ERROR_TITLE, SAVE_ERROR_TEXT));
  EXPECT_TRUE(AnswerCloseQuestion(IDYES));
  EXPECT_EQ(app().WaitForExit(), 0u);
  held.Release();
  EXPECT_EQ(FileBytes(), opened);
}

}  // namespace
