// The main window's title, with and without an account, and the cut of a name too long for it.
#include "register/TitleBarCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/AccountData.h"

namespace {

std::string TitleFor(const std::string& name, bool withAccount) {
  char field[ACCOUNT_NAME_SIZE] = {};
  std::memcpy(field, name.data(), name.size() < sizeof field ? name.size() : sizeof field);
  TitleText title;
  BuildWindowTitle(field, sizeof field, withAccount, title);
  return title;
}

TEST(WindowTitle, ShowsTheAccountNameInBrackets) {
  struct Case {
    std::string name;
    bool withAccount;
    std::string expected;
  };
  const std::string fits(65, 'F');  // 13 + 65 + 1 = 79 characters: the longest whole name
  const std::string tooLong(66, 'L');
  const Case cases[] = {
      {"Household", false, "Tarvellan"},
      {"", false, "Tarvellan"},
      {"Household", true, "Tarvellan - [Household]"},
      {fits, true, "Tarvellan - [" + fits + "]"},
      {tooLong, true, "Tarvellan - [" + std::string(62, 'L') + "...]"},
  };
  for (const Case& c : cases) { EXPECT_EQ(TitleFor(c.name, c.withAccount), c.expected) << c.name; }
}

TEST(WindowTitle, LongestNameAndUnterminatedFieldStayWithinTheTitle) {
  // An account name field filled to its last byte (a damaged file) is read no further.
  const std::string title = TitleFor(std::string(ACCOUNT_NAME_SIZE, 'X'), true);
  EXPECT_EQ(title.size(), TITLE_SIZE - 1);
  EXPECT_EQ(title.substr(title.size() - 4), "...]");
}

}  // namespace
