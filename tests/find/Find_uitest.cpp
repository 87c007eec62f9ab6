// Find through the real window: Ctrl+F, typing, Enter for "Find Next", the grid moving to each
// match, the options, "Cannot find" (modal for the dialog too), one dialog at a time, a menu
// closing it, a selection as the search text, another account searched from its top, and the
// blank row of an empty view kept through a failed search.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"

namespace {

using namespace e2e;
using namespace find_test;

using Range = std::pair<int, int>;

class FindTest : public AccountAppTest {
 protected:
  Window OpenFind(App& app) {
    app.Press("Ctrl+F");
    return app.WaitForDialog("Find");
  }

  // As a user would: the options clicked to the wanted state, the text typed over the old one,
  // then Enter, which is "Find Next" while there is text.
  void Search(App& app, const Window& find, const std::string& text, bool wholeWord = false,
              bool matchCase = false) {
    if (find.Child(IDC_FIND_WHOLE_WORD).IsChecked() != wholeWord) app.Click(find.Child(IDC_FIND_WHOLE_WORD));
    if (find.Child(IDC_FIND_MATCH_CASE).IsChecked() != matchCase) app.Click(find.Child(IDC_FIND_MATCH_CASE));
    app.Click(find.Child(IDC_FIND_TEXT));
    app.Press("End Shift+Home");
    app.Type(text);
    EXPECT_EQ(text, find.Child(IDC_FIND_TEXT).Text());
    EXPECT_EQ(wholeWord, find.Child(IDC_FIND_WHOLE_WORD).IsChecked());
    EXPECT_EQ(matchCase, find.Child(IDC_FIND_MATCH_CASE).IsChecked());
    app.Press("Enter");
  }

  // The "Cannot find" box for text, answered: the focus goes back into the dialog's text.
  void ExpectCannotFind(App& app, const std::string& text) {
    Window box = app.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ("Tarvellan", box.Title());
    EXPECT_EQ("Cannot find \"" + text + "\"", box.MessageText());
    ASSERT_TRUE(app.Answer(box, IDOK));
    EXPECT_TRUE(app.WaitUntil([&] { return app.FocusId() == IDC_FIND_TEXT; }, "the focus in Find"));
  }

  // The button that Enter presses, and whether its look says so (and only its look).
  static int DefaultButton(const Window& find) {
    DWORD_PTR defId = 0;
    SendMessageTimeoutA(find.handle(), DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, 2000, &defId);
    const int id = LOWORD(defId);
    const int other = id == IDOK ? IDCANCEL : IDOK;
    EXPECT_EQ(BS_DEFPUSHBUTTON, find.Child(id).Style() & BS_TYPEMASK) << id;
    EXPECT_EQ(BS_PUSHBUTTON, find.Child(other).Style() & BS_TYPEMASK) << other;
    return id;
  }

  static int CountMessageBoxes(App& app) {
    int boxes = 0;
    for (const Window& window : app.TopLevelWindows()) boxes += bool(window.Child(MESSAGE_BOX_TEXT_ID));
    return boxes;
  }

  static int CountFindDialogs(App& app) {
    int dialogs = 0;
    for (const Window& window : app.TopLevelWindows()) dialogs += window.Title() == "Find";
    return dialogs;
  }
};

TEST_F(FindTest, FindNextIsEnabledAndTheDefaultOnlyWhileThereIsText) {
  App& app = OpenAccount({Row("1/2/09", "", "groceries", 25, 0)});
  app.Click(Cell(app, 0, CELL_DESCRIPTION));
  app.Press("End");  // a caret, nothing selected
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  EXPECT_EQ("", find.Child(IDC_FIND_TEXT).Text());
  EXPECT_EQ(IDC_FIND_TEXT, app.FocusId());
  EXPECT_FALSE(find.Child(IDOK).IsEnabled());
  EXPECT_EQ(IDCANCEL, DefaultButton(find));

  app.Type("r");
  EXPECT_TRUE(find.Child(IDOK).IsEnabled());
  EXPECT_EQ(IDOK, DefaultButton(find));
  app.Press("Backspace");
  EXPECT_FALSE(find.Child(IDOK).IsEnabled());
  EXPECT_EQ(IDCANCEL, DefaultButton(find));

  app.Press("Enter");  // without text Enter means Cancel
  EXPECT_TRUE(app.WaitUntilGone(find));
  EXPECT_EQ("groceries", Cell(app, 0, CELL_DESCRIPTION).Text());
}

TEST_F(FindTest, EnterWalksEveryMatchInOrderAndWrapsRound) {
  App& app = OpenAccount({Row("1/1/09", "", "OPENING BALANCE", 0, 1000, true),
                          Row("1/12/09", "120", "12 eggs, 12 apples", 12, 0),
                          Row("1/13/09", "", "groceries", 30, 0), Row("1/14/09", "", "rent", 1212.5, 0)});
  app.Click(Cell(app, 0, CELL_DATE));  // the opening row is reconciled: the Current view starts at eggs
  app.Press("Home");
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  app.Type("12");

  struct Stop {
    int row, field;
    Range selected;
  } const walk[] = {
      {0, CELL_DATE, {3, 5}},         {0, CELL_NUM, {0, 2}},     {0, CELL_DESCRIPTION, {0, 2}},
      {0, CELL_DESCRIPTION, {9, 11}}, {0, CELL_PAYMENT, {0, 2}}, {2, CELL_PAYMENT, {3, 5}},  // 1,212.50
      {0, CELL_DATE, {3, 5}},  // round to the top again
  };
  for (const Stop& stop : walk) {
    SCOPED_TRACE(testing::Message() << "row " << stop.row << ", field " << stop.field);
    app.Press("Enter");
    EXPECT_EQ(stop.selected, Cell(app, stop.row, stop.field).Selection());
    EXPECT_EQ("12 eggs, 12 apples", Cell(app, 0, CELL_DESCRIPTION).Text());  // three rows: no scroll
    EXPECT_EQ(IDC_FIND_TEXT, app.FocusId());  // the keyboard stays in the dialog
  }

  app.Press("End Backspace Backspace");
  app.Type("xyz");
  app.Press("Enter");
  ExpectCannotFind(app, "xyz");
  EXPECT_EQ("12 eggs, 12 apples", Cell(app, 0, CELL_DESCRIPTION).Text());
  EXPECT_EQ("rent", Cell(app, 2, CELL_DESCRIPTION).Text());
  EXPECT_EQ(Range(3, 5), Cell(app, 0, CELL_DATE).Selection());  // the last match selected again
}

TEST_F(FindTest, TheOptionsAndTheShownTextsDecideWhatMatches) {
  // Twenty rows in the Current view: every match becomes the grid's top row.
  std::vector<TransactionRecord> rows = {Row("1/1/09", "", "OPENING BALANCE", 0, 1000, true),
                                         Row("1/2/09", "", "Payment to garage", 80, 0),
                                         Row("1/3/09", "", "groceries", 25, 0),
                                         Row("1/4/09", "", "payment plan", 25, 0),
                                         Row("1/5/09", "", "pay bill", 25, 0),
                                         Row("1/6/09", "", "groceries", 25, 0),
                                         Row("1/7/09", "", "tax (pay) slip", 25, 0),
                                         Row("1/8/09", "123", "car service", 1234.12, 0),
                                         Row("1/9/09", "", "salary", 0, 2500)};
  for (int day = 10; day <= 20; ++day) {
    char date[16];
    FormatText(date, "1/%d/09", day);
    rows.push_back(Row(date, "", "groceries", 25, 0));
  }
  rows.push_back(Row("3/15/09", "", "rent", 25, 0));
  App& app = OpenAccount(rows);
  EXPECT_EQ("payment plan", Cell(app, 0, CELL_DESCRIPTION).Text());  // opened on its last 18 rows
  app.Click(Cell(app, 17, CELL_DESCRIPTION));  // "rent", the last row
  app.Press("End");
  Window find = OpenFind(app);
  ASSERT_TRUE(find);

  struct Case {
    const char* text;
    bool wholeWord, matchCase;
    const char* topRow;  // the description of the grid's top row afterwards
    int field;
    Range selected;
  } const cases[] = {
      {"PAY", false, false, "Payment to garage", CELL_DESCRIPTION, {0, 3}},  // after wrapping round
      {"pay", true, false, "pay bill", CELL_DESCRIPTION, {0, 3}},  // not "payment plan"; it scrolls
      {"pay", true, false, "tax (pay) slip", CELL_DESCRIPTION, {5, 8}},  // although it was visible
      {"12", true, false, "car service", CELL_PAYMENT, {6, 8}},  // 1,234.12, not the Num 123
      {"0.00", false, false, "car service", CELL_DEPOSIT, {0, 0}},  // no deposit: shown empty
      {"0.00", false, false, "salary", CELL_PAYMENT, {0, 0}},  // the next empty field
      {"0.00", false, false, "salary", CELL_DEPOSIT, {4, 8}},  // 2,500.00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " -> " << c.topRow << ", field " << c.field);
    Search(app, find, c.text, c.wholeWord, c.matchCase);
    EXPECT_EQ(c.topRow, Cell(app, 0, CELL_DESCRIPTION).Text());
    EXPECT_EQ(c.selected, Cell(app, 0, c.field).Selection());
  }

  // Match case: 'PAY' is nowhere; the register stays as it was.
  Search(app, find, "PAY", false, true);
  ExpectCannotFind(app, "PAY");
  EXPECT_EQ("salary", Cell(app, 0, CELL_DESCRIPTION).Text());

  // The reconciled opening row is searched in the All view only.
  Search(app, find, "OPENING");
  ExpectCannotFind(app, "OPENING");
  app.Command(CMD_VIEW_ALL);
  find = OpenFind(app);  // back from the register to the dialog
  ASSERT_TRUE(find);
  Search(app, find, "OPENING");
  EXPECT_EQ("OPENING BALANCE", Cell(app, 0, CELL_DESCRIPTION).Text());
  EXPECT_EQ(Range(0, 7), Cell(app, 0, CELL_DESCRIPTION).Selection());

  // The date is searched as it is shown: 15 March needs the DD/MM/YY format for '15/03'.
  Search(app, find, "15/03");
  ExpectCannotFind(app, "15/03");
  app.Command(CMD_DATE_DDMMYY);
  find = OpenFind(app);
  ASSERT_TRUE(find);
  Search(app, find, "15/03");
  EXPECT_EQ("rent", Cell(app, 0, CELL_DESCRIPTION).Text());
  EXPECT_EQ("15/03/09", Cell(app, 0, CELL_DATE).Text());
  EXPECT_EQ(Range(0, 5), Cell(app, 0, CELL_DATE).Selection());
}

TEST_F(FindTest, ASelectionIsSearchedCtrlFOpensOneDialogAndAMenuClosesIt) {
  App& app = OpenAccount({Row("1/2/09", "", "groceries", 25, 0), Row("1/3/09", "", "monthly rent", 25, 0),
                          Row("1/4/09", "", "rent refund", 0, 40)});
  Window first = OpenFind(app);
  ASSERT_TRUE(first);
  Search(app, first, "monthly", true);
  EXPECT_EQ(Range(0, 7), Cell(app, 1, CELL_DESCRIPTION).Selection());
  app.Press("Esc");
  EXPECT_TRUE(app.WaitUntilGone(first));

  app.Click(Cell(app, 2, CELL_DESCRIPTION));
  app.Press("Home Shift+Right Shift+Right Shift+Right Shift+Right");
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  EXPECT_EQ("rent", find.Child(IDC_FIND_TEXT).Text());  // the selection, with the options kept
  EXPECT_TRUE(find.Child(IDC_FIND_WHOLE_WORD).IsChecked());
  EXPECT_FALSE(find.Child(IDC_FIND_MATCH_CASE).IsChecked());
  EXPECT_TRUE(find.Child(IDOK).IsEnabled());
  EXPECT_EQ(Range(0, 4), Cell(app, 2, CELL_DESCRIPTION).Selection());

  app.Press("Ctrl+F");  // in the dialog: its own keys, still the same dialog
  EXPECT_TRUE(find.Exists());
  app.Click(Cell(app, 0, CELL_DESCRIPTION));
  Window again = OpenFind(app);  // from the register: the dialog opens anew, only once
  ASSERT_TRUE(again);
  EXPECT_FALSE(find.Exists());
  EXPECT_EQ(1, CountFindDialogs(app));

  for (const char* menu : {"Alt+F", "Alt+E", "Alt+V", "Alt+O", "Alt+H"}) {
    SCOPED_TRACE(menu);
    Window open = OpenFind(app);
    ASSERT_TRUE(open);
    app.Click(Cell(app, 0, CELL_DESCRIPTION));
    app.Press(menu);  // a menu of the main window opens: the dialog goes
    EXPECT_TRUE(app.WaitUntilGone(open));
    app.Press("Esc Esc");
    EXPECT_EQ(0, CountFindDialogs(app));
  }

  // The typed control character of Ctrl+F, as a keyboard without the key would send it.
  PostMessageA(Cell(app, 0, CELL_DESCRIPTION).handle(), WM_CHAR, 6, 1);
  ASSERT_TRUE(app.Settle());
  EXPECT_TRUE(app.WaitForDialog("Find"));
}

// The "Cannot find" box holds the Find dialog as well as the register: neither Find Next nor
// Cancel can be pressed under it, and once it is answered the keyboard is back in the dialog.
TEST_F(FindTest, TheCannotFindBoxKeepsTheDialogStillUntilItIsAnswered) {
  App& app = OpenAccount({Row("1/2/09", "", "groceries", 25, 0)});
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  app.Type("xyz");
  app.Press("Enter");
  Window box = app.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_FALSE(find.IsEnabled());
  EXPECT_FALSE(app.Main().IsEnabled());

  // Real clicks on the dialog's buttons, which lie beside the box, not under it.
  for (int button : {IDOK, IDCANCEL}) {
    RECT buttonRect = find.Child(button).ScreenRect(), boxRect = box.ScreenRect(), overlap;
    ASSERT_FALSE(IntersectRect(&overlap, &buttonRect, &boxRect)) << button;
    app.Click(find.Child(button));
  }
  EXPECT_TRUE(find.Exists());
  EXPECT_EQ(1, CountMessageBoxes(app)) << "no second search ran under the box";

  ExpectCannotFind(app, "xyz");
  EXPECT_TRUE(find.IsEnabled());
  EXPECT_EQ(0, CountMessageBoxes(app));
  app.Press("Esc");
  EXPECT_TRUE(app.WaitUntilGone(find));
}

// A new account shows only its blank row in the Current view. A search that finds nothing there
// leaves that row with its record, so the transaction typed into it afterwards is saved.
TEST_F(FindTest, AfterAFailedSearchOnTheOnlyBlankRowATypedTransactionIsSaved) {
  App& app = OpenAccount({Row("1/1/09", "", "OPENING BALANCE", 0, 500, true)});
  EXPECT_EQ("500.00", Cell(app, 0, CELL_BALANCE).Text());
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  app.Type("xyz");
  app.Press("Enter");
  ExpectCannotFind(app, "xyz");
  app.Press("Esc");
  ASSERT_TRUE(app.WaitUntilGone(find));
  EXPECT_EQ("500.00", Cell(app, 0, CELL_BALANCE).Text()) << "row 0 shows a record to type into";

  app.Click(Cell(app, 0, CELL_DATE));
  app.Type("1/5/09");
  app.Press("Tab Tab");
  app.Type("Stamps");
  app.Press("Tab");
  app.Type("3");
  app.Press("Tab Down");
  EXPECT_EQ("497.00", Cell(app, 0, CELL_BALANCE).Text());

  const Bytes file = profile().Read(profile().AccountFile()).value_or(Bytes{});
  ASSERT_EQ(sizeof(ACCOUNTDATA) + 2 * sizeof(TransactionRecord), file.size());
  TransactionRecord typed;
  std::memcpy(&typed, file.data() + sizeof(ACCOUNTDATA) + sizeof(TransactionRecord), sizeof typed);
  EXPECT_STREQ("20090105", typed.dateKey);
  EXPECT_STREQ("Stamps", typed.description);
  EXPECT_EQ(3.0, typed.payment);
}

TEST_F(FindTest, AfterAnotherAccountIsOpenedTheFirstSearchStartsAtItsTop) {
  const std::vector<TransactionRecord> savings = {Row("1/2/09", "", "rent A", 25, 0),
                                                  Row("1/3/09", "", "food", 25, 0),
                                                  Row("1/4/09", "", "rent B", 25, 0)};
  ASSERT_TRUE(profile().Write(profile().AccountFile("CHECK2.TVL"),
                              fixture::AccountFileBytes(AccountHeader("Savings"), savings)));
  App& app = OpenAccount({Row("1/2/09", "", "rent", 25, 0), Row("1/3/09", "", "food", 25, 0)});
  Window find = OpenFind(app);
  ASSERT_TRUE(find);
  Search(app, find, "rent");
  EXPECT_EQ(Range(0, 4), Cell(app, 0, CELL_DESCRIPTION).Selection());

  app.Command(CMD_OPEN_ACCOUNT);  // opening an account closes the dialog first
  EXPECT_TRUE(app.WaitUntilGone(find));
  ChooseAccount(app, "Tarvellan - [Savings]", 1);
  app.Click(Cell(app, 1, CELL_DESCRIPTION));  // "food": its own next "rent" would be "rent B"
  app.Press("Home");
  Window again = OpenFind(app);
  ASSERT_TRUE(again);
  EXPECT_EQ("rent", again.Child(IDC_FIND_TEXT).Text());
  app.Press("Enter");
  EXPECT_EQ(Range(0, 4), Cell(app, 0, CELL_DESCRIPTION).Selection());
  EXPECT_EQ(Range(0, 0), Cell(app, 2, CELL_DESCRIPTION).Selection());
}

}  // namespace
