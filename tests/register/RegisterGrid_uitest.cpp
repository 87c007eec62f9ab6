// The register grid through the real program: a long register shown with its amounts, star texts
// and boxes; every typed change counting as a change (and so saved when the row is left); the
// wheel moving one row a notch whatever the system's lines-per-notch setting.
#include <windows.h>

#include <string>
#include <vector>

#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

using grid_records::FortyRecords;

using RegisterGrid = EditingTest;

TEST_F(RegisterGrid, AFortyRecordRegisterShowsItsLastRecordsWithAmountsStarsAndBoxes) {
  ASSERT_TRUE(profile().Write(AccountPath(), AccountBytes(FortyRecords())));
  e2e::App& program = Start();
  Window startup = program.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(startup);
  startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
  Window list = program.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(list);
  list.Child(IDOK).Press();
  // Balances beyond the display are told once, as the account opens.
  EXPECT_TRUE(AnswerBox("Data Entry Error", "The ending balance will be too large to display correctly."));
  ASSERT_TRUE(program.WaitForText(program.Main(), "Tarvellan - [Household]"));
  // The Current view leaves out the two reconciled records: 38 shown, the last 18 at open.
  EXPECT_EQ(RowText(0), "|01/23/09|22|Item 22||100.00|-12,379.50");
  EXPECT_EQ(RowText(1), "|01/24/09|23|Item 23|1,234.50||-13,614.00");
  EXPECT_EQ(RowText(15), "|02/07/09|37|Item 37||20,000,000.00|*,***,***.**");
  EXPECT_EQ(RowText(16), "|02/08/09|38|Item 38|45,000,000.00||-*,***,***.**");
  EXPECT_EQ(RowText(17), "|02/09/09|39|Item 39||25,000,000.00|-20,321.00");
  EXPECT_EQ(RowText(18), "||||||");
  EXPECT_EQ(OpeningBox(), "-1,134.50");
  EXPECT_EQ(EndingBox(), "-20,321.00");
  EXPECT_TRUE(FocusIs(17, DATE_COL));
  // The scroll bar stands at the focused record: top index 20 + focus row 17.
  EXPECT_EQ(SendMessageA(app().ScrollBar().handle(), SBM_GETPOS, 0, 0), 37);

  // The boxes take no click: the focus stays, and nothing is asked.
  for (int box : {OPENING_BALANCE_BOX_ID, ENDING_BALANCE_BOX_ID}) {
    app().Click(app().Main().Child(box));
    EXPECT_TRUE(FocusIs(17, DATE_COL)) << box;
  }
  EXPECT_TRUE(NoMessageBox());
}

// A change typed into a row's description, then Down: every change saves the account.
struct TypedChange {
  const char* name;
  const char* typed;  // typed after a click and End have put the caret at the end of the text,
  const char* keys;  // then these keys pressed (Press syntax)
  const char* stored;  // the description the file then holds
};

TEST_F(RegisterGrid, TypedCharactersDeletionsCutAndPasteAreSavedSpacesAndAccentsIncluded) {
  const TypedChange changes[] = {
      {"space", " ", "", "Alpha "},
      {"e acute", "\xE9", "", "Alpha\xE9"},
      {"pound sign", "\xA3", "", "Alpha\xA3"},
      {"exclamation mark", "!", "", "Alpha!"},
      {"tilde", "~", "", "Alpha~"},
      {"backspace", "", "Backspace", "Alph"},
      {"delete", "", "Home Delete", "lpha"},
      {"cut", "", "Home Shift+End Ctrl+X", ""},
      {"paste", "", "Ctrl+V", "AlphaAlpha"},
  };
  std::vector<TransactionRecord> rows = {Row("12/1/09", "", "OPENING BALANCE", 0, 500, true)};
  for (int day = 2; day <= 11; ++day) {
    char date[16];
    FormatText(date, "12/%d/09", day);
    rows.push_back(Row(date, "", "Alpha", 1, 0));
  }
  OpenWith(rows);

  int row = 0;
  for (const TypedChange& change : changes) {
    SCOPED_TRACE(change.name);
    ClickCell(row, DESC_COL);
    ASSERT_TRUE(FocusIs(row, DESC_COL));
    app().Press("End");
    const Bytes before = FileBytes();
    if (change.typed[0] != '\0') app().Type(change.typed);
    if (change.keys[0] != '\0') app().Press(change.keys);
    app().Press("Down");
    const std::vector<TransactionRecord> stored = FileRecords();
    EXPECT_NE(FileBytes(), before) << "the change was not saved";
    ASSERT_EQ(stored.size(), rows.size());
    EXPECT_STREQ(stored[row + 1].description, change.stored);
    ++row;
  }
  EXPECT_TRUE(NoMessageBox());
}

// The wheel setting is read by the program when it first meets the wheel, so each setting gets a
// program of its own; the setting goes back to the usual 3 lines afterwards.
class WheelSetting : public EditingTest, public ::testing::WithParamInterface<UINT> {
 protected:
  void TearDown() override {
    SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 3, nullptr, SPIF_SENDCHANGE);
    EditingTest::TearDown();
  }
};

TEST_P(WheelSetting, OneNotchMovesOneRow) {
  ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, GetParam(), nullptr, SPIF_SENDCHANGE));
  OpenWith(Items(40));
  ASSERT_TRUE(FocusIs(17, DATE_COL));
  app().Wheel(Cell(17, DESC_COL), 1);
  EXPECT_TRUE(FocusIs(16, DATE_COL)) << "away from the user: one row up";
  EXPECT_EQ(Text(0, DESC_COL), "Item 22");
  app().Wheel(Cell(16, DESC_COL), -1);
  EXPECT_TRUE(FocusIs(17, DATE_COL)) << "towards the user: one row down";
}

INSTANTIATE_TEST_SUITE_P(RegisterGrid, WheelSetting, ::testing::Values(10u, UINT(WHEEL_PAGESCROLL)),
                         [](const ::testing::TestParamInfo<UINT>& info) {
                           return info.param == WHEEL_PAGESCROLL ? std::string("PageAtATime")
                                                                 : std::to_string(info.param) + "Lines";
                         });

}  // namespace
