// Find through the real window: Ctrl+F, typing, Enter for "Find Next", the grid moving to each
// match, "Cannot find", one dialog at a time, a menu closing it, a selection as the search text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"

namespace {

using namespace e2e;
using find_test::Row;

constexpr int FIRST_FIELD = 1130;
constexpr int DESCRIPTION = 3;
constexpr int FIND_TEXT = 2310;

class FindTest : public find_test::AccountAppTest {
 protected:
  Window Cell(App& app, int row, int field) {
    return app.Main().Child(FIRST_FIELD + row * 7 + field);
  }

  // EM_GETSEL packs both ends into its result, so it works across processes.
  std::pair<int, int> Selection(const Window& cell) {
    DWORD_PTR packed = 0;
    SendMessageTimeoutA(cell.handle(), EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &packed);
    return {static_cast<int>(LOWORD(packed)), static_cast<int>(HIWORD(packed))};
  }

  const std::vector<Row> rows_ = {{"R", 1, "OPENING BALANCE", 1000},
                                  {"", 2, "groceries", 0},
                                  {"", 3, "monthly rent", 0},
                                  {"", 4, "car insurance", 0},
                                  {"", 5, "rent refund", 40}};
};

TEST_F(FindTest, EnterFindsEachMatchInTurnThenSaysWhatItCannotFind) {
  App& app = OpenAccount(rows_);
  app.Click(Cell(app, 0, DESCRIPTION));
  app.Press("End");  // a caret after "groceries", nothing selected
  app.Press("Ctrl+F");
  Window find = app.WaitForDialog("Find");
  ASSERT_TRUE(find);
  EXPECT_EQ("", find.Child(FIND_TEXT).Text());
  EXPECT_FALSE(find.Child(IDOK).IsEnabled());
  EXPECT_EQ(FIND_TEXT, app.FocusId());

  app.Type("rent");
  EXPECT_TRUE(find.Child(IDOK).IsEnabled());
  app.Press("Enter");  // the reconciled opening row is not in the view: "monthly rent" is row 1
  EXPECT_EQ(std::make_pair(8, 12), Selection(Cell(app, 1, DESCRIPTION)));
  EXPECT_EQ(FIND_TEXT, app.FocusId());  // typing goes on in the dialog
  app.Press("Enter");
  EXPECT_EQ(std::make_pair(0, 4), Selection(Cell(app, 3, DESCRIPTION)));
  app.Press("Enter");  // round to the top again
  EXPECT_EQ(std::make_pair(8, 12), Selection(Cell(app, 1, DESCRIPTION)));

  app.Press("End Backspace Backspace Backspace Backspace");
  EXPECT_FALSE(find.Child(IDOK).IsEnabled());
  app.Type("xyz");
  app.Press("Enter");
  Window box = app.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ("Tarvellan", box.Title());
  EXPECT_EQ("Cannot find \"xyz\"", box.MessageText());
  ASSERT_TRUE(app.Answer(box, IDOK));
  EXPECT_TRUE(app.WaitUntil([&] { return app.FocusId() == FIND_TEXT; }, "focus back in Find"));
  EXPECT_EQ("monthly rent", Cell(app, 1, DESCRIPTION).Text());
  EXPECT_EQ(std::make_pair(8, 12), Selection(Cell(app, 1, DESCRIPTION)));
}

TEST_F(FindTest, ASelectionIsSearchedOneDialogStaysAndAMenuClosesIt) {
  App& app = OpenAccount(rows_);
  app.Click(Cell(app, 3, DESCRIPTION));  // "rent refund"
  app.Press("Home Shift+Right Shift+Right Shift+Right Shift+Right");
  app.Press("Ctrl+F");
  Window find = app.WaitForDialog("Find");
  ASSERT_TRUE(find);
  EXPECT_EQ("rent", find.Child(FIND_TEXT).Text());
  EXPECT_EQ(std::make_pair(0, 4), Selection(Cell(app, 3, DESCRIPTION)));

  app.Command(1040);  // Find again while it is open
  Window again = app.WaitForDialog("Find");
  ASSERT_TRUE(again);
  int dialogs = 0;
  for (const Window& window : app.TopLevelWindows()) dialogs += window.Title() == "Find";
  EXPECT_EQ(1, dialogs);

  app.Click(Cell(app, 1, DESCRIPTION));
  app.Press("Alt+E");  // the Edit menu opens: the dialog goes
  EXPECT_TRUE(app.WaitUntilGone(again));
  app.Press("Esc Esc");
}

}  // namespace
