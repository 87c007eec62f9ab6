// A first session as a new user has it, and as the README's and the help page's pictures show
// it: the start-up dialog, an account created from the last statement, a few transactions typed
// into the register, the cleared ones marked R and balanced, the Current view and Find.
// scripts/screenshot.sh runs it with TARVELLAN_SCREENSHOT_SIGNAL set and photographs the display
// at each pose.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"

namespace e2e {
namespace {

struct Transaction {
  const char* date;
  const char* number;
  const char* description;
  const char* payment;
  const char* deposit;
  const char* balance;  // as the register then shows it
};

const Transaction SESSION[] = {
    {"12/3/09", "101", "Harvest Grocery", "84.27", "", "1,165.73"},
    {"12/4/09", "", "Paycheck - Eastbrook Library", "", "1,420.00", "2,585.73"},
    {"12/7/09", "102", "Eastbrook Power & Light", "96.40", "", "2,489.33"},
    {"12/10/09", "103", "Alder Street Apartments - rent", "850.00", "", "1,639.33"},
    {"12/12/09", "", "Cash withdrawal", "60.00", "", "1,579.33"},
};

class Showcase : public AppTest {
 protected:
  // Answers the create dialog that asks for prompt with text (typed over the proposed one);
  // a pose name photographs the dialog with the text typed, before it is answered.
  void Answer(App& app, const std::string& prompt, const std::string& text, const char* pose = nullptr) {
    Window dialog;
    ASSERT_TRUE(app.WaitUntil(
        [&] {
          dialog = app.FindDialog([&](const Window& d) { return d.Child(IDC_LABEL_0).Text() == prompt; });
          return bool(dialog);
        },
        "the dialog asking for \"" + prompt + "\""));
    ASSERT_TRUE(app.WaitUntil([&] { return app.FocusId() == IDC_ENTRY; }, "the focus on the entry"));
    app.Press("End Shift+Home");
    app.Type(text);
    if (pose != nullptr) PoseForTheScreenshot(app, pose);
    app.Press("Enter");
    ASSERT_TRUE(app.WaitUntilGone(dialog));
  }

  Window Cell(App& app, int row, int column) { return app.Main().Child(FieldIdOf(row, column)); }

  // Lets scripts/screenshot.sh photograph the screen: writes the pose's name and the rectangle
  // of the program's windows (WxH+X+Y) into the signal file and waits until the script deletes it.
  void PoseForTheScreenshot(App& app, const char* name) {
    char signal[MAX_PATH] = "";
    if (GetEnvironmentVariableA("TARVELLAN_SCREENSHOT_SIGNAL", signal, sizeof signal) == 0) return;
    ASSERT_TRUE(app.Settle());
    RECT r = app.Main().ScreenRect();
    for (const Window& w : app.TopLevelWindows()) {
      const RECT o = w.ScreenRect();
      r = RECT{std::min(r.left, o.left), std::min(r.top, o.top), std::max(r.right, o.right),
               std::max(r.bottom, o.bottom)};
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s %ldx%ld+%ld+%ld\n", name, r.right - r.left, r.bottom - r.top, r.left,
                  r.top);
    ASSERT_TRUE(WriteFileBytes(signal, BytesOf(text)));
    EXPECT_TRUE(app.WaitUntil([&] { return !FileExists(signal); }, "the screenshot", 60000));
  }
};

TEST_F(Showcase, ANewAccountTypedMarkedBalancedAndSearched) {
  App& app = Launch();
  Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
  ASSERT_TRUE(startup);
  PoseForTheScreenshot(app, "startup");
  startup.Child(STARTUP_CREATE_NEW).Press();
  Answer(app, "Checking Account Name:", "Household");
  Answer(app, "Ending Balance:", "1,250.00", "create");
  Answer(app, "Date:", "12/1/09");
  Window welcome = app.WaitForMessageBox();
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome.Title(), "Create New Account");
  ASSERT_TRUE(app.Answer(welcome, IDOK));
  EXPECT_EQ(app.Main().Title(), "Tarvellan - [Household]");

  // Typed with the keyboard alone: Tab from field to field, Down to the next row.
  for (const Transaction& t : SESSION) {
    app.Type(t.date);
    app.Press("Tab");
    app.Type(t.number);
    app.Press("Tab");
    app.Type(t.description);
    app.Press("Tab");
    app.Type(t.payment);
    app.Press("Tab");
    app.Type(t.deposit);
    app.Press("Down");
    ASSERT_FALSE(app.FindMessageBox()) << "a message after typing " << t.description;
  }
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(Cell(app, row, CELL_DESCRIPTION).Text(), SESSION[row].description) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_BALANCE).Text(), SESSION[row].balance) << "row " << row;
  }
  EXPECT_EQ(app.Main().Child(OPENING_BALANCE_BOX_ID).Text(), "1,250.00");
  EXPECT_EQ(app.Main().Child(ENDING_BALANCE_BOX_ID).Text(), "1,579.33");
  app.Click(Cell(app, 5, CELL_DATE));  // the new row's date, ready for more
  PoseForTheScreenshot(app, "register");

  // The statement lists the first three: in the All view they are marked R and stay in sight.
  app.Command(CMD_VIEW_ALL);
  for (int row = 1; row <= 3; ++row) {
    app.Click(Cell(app, row, CELL_R));
    app.Type("r");
  }
  app.Click(Cell(app, 6, CELL_DATE));
  EXPECT_EQ(app.Main().Child(OPENING_BALANCE_BOX_ID).Text(), "2,489.33");
  app.Command(CMD_BALANCE);
  Window question = app.WaitForMessageBox();
  ASSERT_TRUE(question);
  ASSERT_TRUE(app.Answer(question, IDYES));
  Window statement = app.WaitForDialog("Balance Tarvellan");
  ASSERT_TRUE(statement);
  app.Click(statement.Child(IDC_ENTRY));
  app.Press("End Shift+Home");
  app.Type("2,489.33");
  PoseForTheScreenshot(app, "balance");
  statement.Child(IDOK).Press();
  Window report = app.WaitForMessageBox();
  ASSERT_TRUE(report);
  EXPECT_EQ(report.MessageText(), "Your account balanced.");
  PoseForTheScreenshot(app, "balanced");
  ASSERT_TRUE(app.Answer(report, IDOK));

  // The Current view: what has not cleared yet.
  app.Command(CMD_VIEW_CURRENT);
  EXPECT_EQ(Cell(app, 0, CELL_DESCRIPTION).Text(), SESSION[3].description);
  EXPECT_EQ(Cell(app, 1, CELL_DESCRIPTION).Text(), SESSION[4].description);
  PoseForTheScreenshot(app, "current");

  app.Press("Ctrl+F");
  Window find = app.WaitForDialog("Find");
  ASSERT_TRUE(find);
  app.Click(find.Child(IDC_FIND_TEXT));
  app.Press("End Shift+Home");  // over the selected date the dialog proposes
  app.Type("cash");
  app.Press("Enter");
  EXPECT_EQ(Cell(app, 1, CELL_DESCRIPTION).Selection(), std::make_pair(0, 4));  // "Cash"
  PoseForTheScreenshot(app, "find");
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
}  // namespace e2e
