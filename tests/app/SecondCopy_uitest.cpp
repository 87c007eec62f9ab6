// A second copy started while the first asks a question: the question comes to the front and the
// register behind it stays out of reach, so the answer applies to what was asked about.
#include <algorithm>

#include "register/EditingTestSupport.h"

using namespace editing_test;

namespace {

class SecondCopyDuringAQuestion : public EditingTest {};

TEST_F(SecondCopyDuringAQuestion, TheQuestionComesToTheFrontAndTheRegisterStaysDisabled) {
  OpenWith(Items(5));
  ClickCell(3, DESC_COL);
  ASSERT_TRUE(FocusIs(3, DESC_COL));
  const std::string asked = Text(3, DESC_COL);
  app().Command(CMD_DELETE_TRANSACTION);
  Window question = app().WaitForMessageBox();
  ASSERT_TRUE(question);
  Window main = app().Main();
  ASSERT_FALSE(main.IsEnabled());

  e2e::App& second = LaunchAnother();
  EXPECT_EQ(second.WaitForExit(), 0u);
  app().Settle();
  EXPECT_FALSE(main.IsEnabled());
  EXPECT_EQ(GetForegroundWindow(), question.handle());

  // A click on another row reaches no row while the question is up.
  ClickCell(1, DESC_COL);
  app().Settle();
  app().Answer(question, IDYES);
  app().Settle();
  std::vector<std::string> left;
  for (const TransactionRecord& record : FileRecords()) left.push_back(record.description);
  EXPECT_EQ(left.size(), 4u);
  EXPECT_EQ(std::count(left.begin(), left.end(), asked), 0) << asked;
  EXPECT_EQ(std::count(left.begin(), left.end(), Text(1, DESC_COL)), 1);
  EXPECT_TRUE(NoMessageBox());
  EXPECT_EQ(app().Close(), 0u);
}

}  // namespace
