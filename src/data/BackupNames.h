// Names of the rotating backups: "CHECK1 2026-12-21 0930.TVL" for CHECK1.TVL saved on that day at
// 09:30 local time, " (2)" and on before the extension when that minute is taken already, and
// which backups of one file fall outside the newest ones kept.
#pragma once
#include <string>
#include <vector>

struct BackupTime {
  int year, month, day, hour, minute;
};

// The backup name of fileName (a plain name, no folder) for time and sequence (1: no suffix).
std::string BackupName(const std::string& fileName, const BackupTime& time, int sequence);

// Of the names in a folder, the backups of fileName beyond the newest `keep`, oldest first.
// Names that are not backups of fileName (other accounts, other files) are never chosen.
std::vector<std::string> BackupsBeyondNewest(const std::vector<std::string>& names,
                                             const std::string& fileName, int keep);
