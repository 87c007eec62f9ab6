// The order of the backups: its text read back line by line (whatever the line ends, passing over
// what no file name can be), and brought up to date after a backup.
#include "data/BackupOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(BackupOrder, TheTextReadsBackAsWrittenAndPassesOverEmptyAndOverlongLines) {
  const std::vector<std::string> order = {"CHECK1 2026-11-01 0130.TVL", "CHECK1I 2026-11-01 0130.TVL"};
  EXPECT_EQ(FormatBackupOrder(order), "CHECK1 2026-11-01 0130.TVL\r\nCHECK1I 2026-11-01 0130.TVL\r\n");
  EXPECT_EQ(ParseBackupOrder(FormatBackupOrder(order)), order);
  EXPECT_EQ(ParseBackupOrder("a\nb\r\n\r\n\n" + std::string(BACKUP_NAME_MAX_CHARS + 1, 'x') + "\r\nc"),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(ParseBackupOrder("").empty());
}

TEST(BackupOrder, AfterABackupTheNewNamesComeLastAndGoneFilesAreDropped) {
  const std::vector<std::string> order = {"A 1.TVL", "B 1.TVL", "A 2.TVL", "A 3.TVL"};
  const std::vector<std::string> present = {"a 1.tvl", "A 3.TVL", "A 2.TVL", "A 4.TVL", "notes.txt"};
  EXPECT_EQ(BackupOrderAfter(order, present, {"A 4.TVL"}),
            (std::vector<std::string>{"A 1.TVL", "A 2.TVL", "A 3.TVL", "A 4.TVL"}));
  // A name made again (a backup taken back and made anew) moves to the end.
  EXPECT_EQ(BackupOrderAfter(order, present, {"A 2.TVL"}),
            (std::vector<std::string>{"A 1.TVL", "A 3.TVL", "A 2.TVL"}));
  EXPECT_EQ(BackupOrderAfter({}, {}, {"A 1.TVL", "AI 1.TVL"}),
            (std::vector<std::string>{"A 1.TVL", "AI 1.TVL"}));
}

}  // namespace
