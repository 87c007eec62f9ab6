// Backup names: the stamp of a local date-time, the suffix of a taken minute, and which backups
// rotate out (only the file's own, oldest first, whatever order the folder lists them in).
#include "data/BackupNames.h"

#include <gtest/gtest.h>

namespace {

TEST(BackupNames, NameCarriesTheLocalDateTimeAndASuffixForATakenMinute) {
  const BackupTime time{2026, 12, 21, 9, 30};
  EXPECT_EQ(BackupName("CHECK1.TVL", time, 1), "CHECK1 2026-12-21 0930.TVL");
  EXPECT_EQ(BackupName("CHECK1I.TVL", time, 1), "CHECK1I 2026-12-21 0930.TVL");
  EXPECT_EQ(BackupName("SAMPLE.TVL", {2027, 1, 2, 23, 5}, 3), "SAMPLE 2027-01-02 2305 (3).TVL");
}

TEST(BackupNames, OnlyTheFilesOwnBackupsBeyondTheNewestRotateOut) {
  const std::vector<std::string> names = {"CHECK1 2026-12-21 0930.TVL",
                                          "CHECK1 2025-01-01 0000.TVL",
                                          "CHECK1 2026-12-21 0930 (2).TVL",
                                          "CHECK1 2026-12-21 0929.TVL",
                                          "check1 2024-06-30 1200.tvl",  // other case: still CHECK1's
                                          "CHECK1I 2020-01-01 0000.TVL",
                                          "CHECK2 2020-01-01 0000.TVL",  // other files
                                          "CHECK1 2020-01-01 0000.TXT",
                                          "CHECK1 2020-1-01 0000.TVL",
                                          "CHECK1 2020-01-01 0000 (1).TVL",
                                          "CHECK1 2020-01-01 0000 (x).TVL",
                                          "CHECK1 2020-01-01 00000.TVL",
                                          "CHECK1.TVL",
                                          "copying.part"};
  EXPECT_EQ(BackupsBeyondNewest(names, "CHECK1.TVL", 2),
            (std::vector<std::string>{"check1 2024-06-30 1200.tvl", "CHECK1 2025-01-01 0000.TVL",
                                      "CHECK1 2026-12-21 0929.TVL"}));
  EXPECT_TRUE(BackupsBeyondNewest(names, "CHECK1.TVL", 10).empty());
  EXPECT_EQ(BackupsBeyondNewest(names, "CHECK1I.TVL", 0),
            std::vector<std::string>{"CHECK1I 2020-01-01 0000.TVL"});
}

}  // namespace
