// The text helpers the statement readers share: line ends, one-line cuts that keep UTF-8 whole,
// words folded for matching, and the bounds on rows and skipped lines.
#include "import/ImportText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NextLine, EveryLineEndEndsALine) {
  // A CR LF pair ends one line, a lone CR or LF also ends one. After "d" the first CR ends the
  // line and the CR LF that follows ends an empty one.
  const std::string text = "a\r\nb\rc\nd\r\r\ne";
  std::vector<std::string> lines;
  std::size_t pos = 0;
  std::string_view line;
  while (NextLine(text, pos, line)) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
}

TEST(OneLine, LineBreaksBecomeSpacesAndACutKeepsCharactersWhole) {
  // CR and LF each become a space, hence the two between the words, and the ends are trimmed.
  EXPECT_EQ(OneLine("  two\r\nlines\there  "), "two  lines here");
  EXPECT_EQ(OneLine("ab\xC3\xA9", 3), "ab");  // é would be cut in half
  EXPECT_EQ(OneLine("ab\xC3\xA9", 4), "ab\xC3\xA9");
  // The euro sign takes three bytes. Five bytes would split the second, so the cut falls back to
  // three.
  EXPECT_EQ(OneLine("\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
  EXPECT_EQ(OneLine(std::string(300, 'x')).size(), SOURCE_LIMIT);
}

TEST(FoldedWords, AccentsFallAwayAndSignsSeparateWords) {
  EXPECT_EQ(FoldedWords("Libell\xC3\xA9"), "libelle");
  EXPECT_EQ(FoldedWords("Auftraggeber/Empf\xC3\xA4nger"), "auftraggeber empfanger");
  // The literal is split because a hex escape would take a following "e" as another digit.
  EXPECT_EQ(FoldedWords("Stra\xC3\x9F"
                        "e \xC5\x98"
                        "e\xC5\xBE"
                        " \xC5\x91"
                        "r"),
            "strasse rez or");
  EXPECT_EQ(FoldedWords("N\xC2\xB0 de  transaction"), "n de transaction");
  // Hebrew letters have no Latin form to fold to, so no word is left.
  EXPECT_EQ(FoldedWords("\xD7\x97\xD7\xA0"), "");
}

TEST(AddRow, TheFileStopsAtTheRowLimitWithAnErrorRowSayingSo) {
  Statement statement;
  std::size_t rows = 0;
  ImportedRow row;
  row.line = 7;
  for (std::size_t i = 0; i < ROW_LIMIT; ++i) ASSERT_TRUE(AddRow(statement, rows, row));
  EXPECT_FALSE(AddRow(statement, rows, row));
  // The first refusal adds the error row and later ones add nothing, which keeps the size at
  // ROW_LIMIT + 1.
  EXPECT_FALSE(AddRow(statement, rows, row));
  ASSERT_EQ(statement.rows.size(), ROW_LIMIT + 1);
  EXPECT_EQ(statement.rows.back().error,
            "the file holds more than 250000 transactions: the rest was not read");
}

TEST(AddSkipped, PastTheListOnlyTheCountGrows) {
  ReadEvidence evidence;
  for (std::size_t i = 0; i < SKIPPED_LIMIT + 5; ++i) AddSkipped(evidence, 1, "line\n", "pending");
  EXPECT_EQ(evidence.skipped.size(), SKIPPED_LIMIT);
  EXPECT_EQ(evidence.skippedNotListed, 5);
  EXPECT_EQ(evidence.skipped[0].text, "line");
}
