// The sample account the build writes beside the program (SAMPLE.TVL), opened in the real program
// from the account folder as a new user opens it: listed under its name, with the household's
// rows that the last statement has not cleared in the Current view, every row in All, and the
// balances of both.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/driver/Driver.h"
#include "find/UiAccount.h"
#include "resources/resource.h"

namespace {

using namespace e2e;

struct ShownRow {
  const char* date;
  const char* num;
  const char* description;
  const char* payment;
  const char* deposit;
  const char* balance;
};

class SampleAccountUiTest : public find_test::AccountAppTest {
 protected:
  static std::string BuiltSample() {
    const std::string exe = TarvellanExe();
    const std::size_t folderEnd = exe.find_last_of("\\/");
    return (folderEnd == std::string::npos ? "" : exe.substr(0, folderEnd + 1)) + "SAMPLE.TVL";
  }

  static std::string Box(App& app, int id) { return app.Main().Child(id).Text(); }

  static void ExpectRow(App& app, int row, const ShownRow& shown) {
    EXPECT_EQ(Cell(app, row, CELL_DATE).Text(), shown.date) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_NUM).Text(), shown.num) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_DESCRIPTION).Text(), shown.description) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_PAYMENT).Text(), shown.payment) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_DEPOSIT).Text(), shown.deposit) << "row " << row;
    EXPECT_EQ(Cell(app, row, CELL_BALANCE).Text(), shown.balance) << "row " << row;
  }
};

TEST_F(SampleAccountUiTest, TheBuiltSampleOpensWithTheHouseholdsRows) {
  const std::optional<Bytes> sample = ReadFileBytes(BuiltSample());
  ASSERT_TRUE(sample) << BuiltSample() << " was not built";
  ASSERT_TRUE(profile().Write(profile().AccountFile("SAMPLE.TVL"), *sample));

  App& app = Launch();
  Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
  ASSERT_TRUE(startup);
  startup.Child(STARTUP_OPEN_EXISTING).Press();
  Window chooser = app.WaitForDialog("Open Existing Account");
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser.Child(IDC_ACCOUNT_LIST).ListItems(), std::vector<std::string>{"Sample Household"});
  ASSERT_TRUE(app.Answer(chooser, IDOK));
  ASSERT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Sample Household]"));

  // Current: the rows from the one check November's statement has not cleared on, and an empty
  // row to type the next one into.
  const ShownRow current[] = {
      {"11/16/26", "1053", "City Water & Sewer", "43.75", "", "3,908.40"},
      {"11/25/26", "", "Green Basket Market - Thanksgiving", "164.52", "", "3,743.88"},
      {"11/27/26", "", "Paycheck - Brightwater Clinic", "", "1,684.52", "5,428.40"},
      {"11/28/26", "1055", "Lincoln Elementary - field trip", "25.00", "", "5,403.40"},
      {"12/01/26", "1056", "Maple Court Apartments - rent", "1,150.00", "", "4,253.40"},
  };
  for (int row = 0; row < static_cast<int>(std::size(current)); ++row) ExpectRow(app, row, current[row]);
  ExpectRow(app, 16, {"12/28/26", "1060", "Hartwell Auto Insurance", "142.00", "", "5,990.09"});
  ExpectRow(app, 17, {"", "", "", "", "", ""});
  EXPECT_EQ(Box(app, OPENING_BALANCE_BOX_ID), "3,952.15");
  EXPECT_EQ(Box(app, ENDING_BALANCE_BOX_ID), "5,990.09");

  // All: from the statement's opening balance on, every reconciled row marked.
  app.Command(CMD_VIEW_ALL);
  app.Scroll(SB_THUMBPOSITION, 0);
  ExpectRow(app, 0, {"08/31/26", "", "OPENING BALANCE", "", "1,842.16", "1,842.16"});
  EXPECT_EQ(Cell(app, 0, CELL_R).Text(), "R");
  ExpectRow(app, 1, {"09/01/26", "1041", "Maple Court Apartments - rent", "1,150.00", "", "692.16"});
  EXPECT_EQ(Cell(app, 1, CELL_R).Text(), "R");
  ExpectRow(app, 2, {"09/04/26", "", "Paycheck - Brightwater Clinic", "", "1,684.52", "2,376.68"});
  EXPECT_EQ(Box(app, ENDING_BALANCE_BOX_ID), "5,990.09");
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
