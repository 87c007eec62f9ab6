// Backup names: the stamp of a local date-time, a label, the number of a later backup of the same
// minute, and which backups rotate out (only the file's own, in the order they were made, those
// made before the order was kept first by their names, whatever order the folder lists them in).
#include "data/BackupNames.h"

#include <gtest/gtest.h>

namespace {

TEST(BackupNames, NameCarriesTheLocalDateTimeALabelAndANumberForATakenMinute) {
  const BackupTime time{2026, 12, 21, 9, 30};
  EXPECT_EQ(BackupName("CHECK1.TVL", time, 1), "CHECK1 2026-12-21 0930.TVL");
  EXPECT_EQ(BackupName("CHECK1I.TVL", time, 1), "CHECK1I 2026-12-21 0930.TVL");
  EXPECT_EQ(BackupName("SAMPLE.TVL", {2027, 1, 2, 23, 5}, 3), "SAMPLE 2027-01-02 2305 (3).TVL");
  EXPECT_EQ(BackupName("CHECK1.TVL", time, 1, " before import"), "CHECK1 2026-12-21 0930 before import.TVL");
  EXPECT_EQ(BackupName("CHECK1.TVL", time, 12, " before import"),
            "CHECK1 2026-12-21 0930 before import (12).TVL");
}

// The next number is past the highest of that minute and label for either file, so the 12th
// backup of a minute is "(12)" even after the first ones rotated out.
TEST(BackupNames, ANewBackupIsNumberedPastTheHighestOfItsMinuteAndLabel) {
  const BackupTime time{2026, 11, 1, 1, 30};
  const std::vector<std::string> files = {"CHECK1.TVL", "CHECK1I.TVL"};
  struct Case {
    std::vector<std::string> names;
    std::string label;
    int next;
  } cases[] = {
      {{}, "", 1},
      {{"CHECK1 2026-11-01 0130.TVL"}, "", 2},
      {{"CHECK1 2026-11-01 0130 (10).TVL", "CHECK1 2026-11-01 0130 (11).TVL"}, "", 12},
      {{"CHECK1I 2026-11-01 0130 (4).TVL", "CHECK1 2026-11-01 0130 (2).TVL"}, "", 5},
      {{"CHECK1 2026-11-01 0129 (7).TVL", "CHECK1 2026-11-01 0130 before import (3).TVL"}, "", 1},
      {{"CHECK1 2026-11-01 0130 (3).TVL", "check1 2026-11-01 0130 BEFORE IMPORT.tvl"}, " before import", 2},
      {{"CHECK2 2026-11-01 0130 (9).TVL", "CHECK1 2026-11-01 0130 (x).TVL"}, "", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextBackupSequence(c.names, files, time, c.label), c.next)
        << (c.names.empty() ? "none" : c.names[0]) << ", label \"" << c.label << "\"";
}

TEST(BackupNames, OnlyTheFilesOwnBackupsBeyondTheNewestRotateOutByTheirNamesWhenNoOrderIsKept) {
  const std::vector<std::string> names = {"CHECK1 2026-12-21 0930.TVL",
                                          "CHECK1 2025-01-01 0000.TVL",
                                          "CHECK1 2026-12-21 0930 (2).TVL",
                                          "CHECK1 2026-12-21 0929.TVL",
                                          "check1 2024-06-30 1200.tvl",  // other case: still CHECK1's
                                          "CHECK1 2023-01-01 0000 before import.TVL",
                                          "CHECK1I 2020-01-01 0000.TVL",
                                          "CHECK2 2020-01-01 0000.TVL",  // other files
                                          "CHECK1 2020-01-01 0000.TXT",
                                          "CHECK1 2020-1-01 0000.TVL",
                                          "CHECK1 2020-01-01 0000 (1).TVL",
                                          "CHECK1 2020-01-01 0000 (x).TVL",
                                          "CHECK1 2020-01-01 0000 keep.TVL",  // a user's own copy
                                          "CHECK1 2020-01-01 0000 (1234567890).TVL",
                                          "CHECK1 2020-01-01 00000.TVL",
                                          "CHECK1.TVL",
                                          "copying.part"};
  EXPECT_EQ(
      BackupsBeyondNewest(names, {}, "CHECK1.TVL", 2),
      (std::vector<std::string>{"CHECK1 2023-01-01 0000 before import.TVL", "check1 2024-06-30 1200.tvl",
                                "CHECK1 2025-01-01 0000.TVL", "CHECK1 2026-12-21 0929.TVL"}));
  EXPECT_TRUE(BackupsBeyondNewest(names, {}, "CHECK1.TVL", 10).empty());
  EXPECT_EQ(BackupsBeyondNewest(names, {}, "CHECK1I.TVL", 0),
            std::vector<std::string>{"CHECK1I 2020-01-01 0000.TVL"});
}

// Made in this order: 0130, 0130 (2), 0030 (the clock went back an hour), 0031. The names'
// times say otherwise; the order made decides, and a backup the order lacks is older than all.
TEST(BackupNames, TheOrderMadeDecidesWhichRotateOutAndUnlistedBackupsGoFirst) {
  const std::vector<std::string> made = {"CHECK1 2026-11-01 0130.TVL",     "CHECK1I 2026-11-01 0130.TVL",
                                         "CHECK1 2026-11-01 0130 (2).TVL", "CHECK1 2026-11-01 0030.TVL",
                                         "CHECK1 2026-11-01 0031.TVL",     "CHECK1 gone.TVL"};
  const std::vector<std::string> names = {"CHECK1 2026-11-01 0031.TVL", "CHECK1 2026-11-01 0030.TVL",
                                          "CHECK1 2026-11-01 0130 (2).TVL", "check1 2026-11-01 0130.tvl",
                                          "CHECK1 2027-05-05 0505.TVL"};  // not listed: made before the order
  EXPECT_EQ(BackupsBeyondNewest(names, made, "CHECK1.TVL", 2),
            (std::vector<std::string>{"CHECK1 2027-05-05 0505.TVL", "check1 2026-11-01 0130.tvl",
                                      "CHECK1 2026-11-01 0130 (2).TVL"}));
  EXPECT_EQ(BackupsBeyondNewest(names, made, "CHECK1.TVL", 4),
            std::vector<std::string>{"CHECK1 2027-05-05 0505.TVL"});
}

}  // namespace
