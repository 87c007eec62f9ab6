// A first session as a new user has it, and as the README's picture shows it: an account created
// from the start-up dialog and a few transactions typed into the register. scripts/screenshot.sh
// runs it with TARVELLAN_SCREENSHOT_SIGNAL set and photographs the display while it waits.
#include <windows.h>

#include <cstdio>

#include "e2e/driver/Driver.h"

namespace e2e {
namespace {

constexpr int FIRST_FIELD = 1130;
constexpr int ENTRY_ID = 2120;   // the edit box of each create dialog
constexpr int PROMPT_ID = 2500;  // the create dialog's prompt, which tells the three apart

struct Transaction {
  const char* date;
  const char* number;
  const char* description;
  const char* payment;
  const char* deposit;
  const char* balance;   // as the register then shows it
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
  // Answers the create dialog that asks for prompt with text (typed over the proposed one).
  void Answer(App& app, const std::string& prompt, const std::string& text) {
    Window dialog;
    ASSERT_TRUE(app.WaitUntil([&] {
      dialog = app.FindDialog([&](const Window& d) { return d.Child(PROMPT_ID).Text() == prompt; });
      return bool(dialog);
    }, "the dialog asking for \"" + prompt + "\""));
    ASSERT_TRUE(app.WaitUntil([&] { return app.FocusId() == ENTRY_ID; }, "the focus on the entry"));
    app.Press("End Shift+Home");
    app.Type(text);
    app.Press("Enter");
    ASSERT_TRUE(app.WaitUntilGone(dialog));
  }

  std::string Cell(App& app, int row, int column) {
    return app.Main().Child(FIRST_FIELD + 7 * row + column).Text();
  }

  // Lets scripts/screenshot.sh photograph the screen: writes the main window's rectangle into
  // the signal file and waits until the script deletes it.
  void PoseForTheScreenshot(App& app) {
    char signal[MAX_PATH] = "";
    if (GetEnvironmentVariableA("TARVELLAN_SCREENSHOT_SIGNAL", signal, sizeof signal) == 0) return;
    RECT r = app.Main().ScreenRect();
    char text[64];
    std::snprintf(text, sizeof text, "%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top,
                  r.left, r.top);
    ASSERT_TRUE(WriteFileBytes(signal, BytesOf(text)));
    EXPECT_TRUE(app.WaitUntil([&] { return !FileExists(signal); }, "the screenshot", 60000));
  }
};

TEST_F(Showcase, ANewAccountWithAFewTypedTransactions) {
  App& app = Launch();
  Window startup = app.WaitForDialogWithControl(STARTUP_CREATE_NEW);
  ASSERT_TRUE(startup);
  startup.Child(STARTUP_CREATE_NEW).Press();
  Answer(app, "Checking Account Name:", "Household");
  Answer(app, "Ending Balance:", "1,250.00");
  Answer(app, "Date:", "12/1/09");
  Window welcome = app.WaitForMessageBox();
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome.Title(), "Create New Account");
  ASSERT_TRUE(app.Answer(welcome, IDOK));
  EXPECT_EQ(app.Main().Title(), "Tarvellan - [Household]");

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
    EXPECT_EQ(Cell(app, row, 3), SESSION[row].description) << "row " << row;
    EXPECT_EQ(Cell(app, row, 6), SESSION[row].balance) << "row " << row;
  }
  EXPECT_EQ(app.Main().Child(1263).Text(), "1,250.00");
  EXPECT_EQ(app.Main().Child(1264).Text(), "1,579.33");
  app.Click(app.Main().Child(FIRST_FIELD + 7 * 5 + 1));   // the new row's date, ready for more
  PoseForTheScreenshot(app);
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
}  // namespace e2e
