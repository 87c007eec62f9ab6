// Names of the rotating backups: "CHECK1 2026-12-21 0930.TVL" for CHECK1.TVL saved on that day at
// 09:30 local time, a label such as " before import" after the time where one is given, " (2)" and
// on before the extension for later backups of that minute, and which backups of one file fall
// outside the newest ones kept.
#pragma once
#include <string>
#include <vector>

struct BackupTime {
  int year, month, day, hour, minute;
};

// The labels a backup's name can carry after its time: none, or the mark of a backup made before
// an import. Only names with one of these are taken for backups, so a copy a user named
// "CHECK1 2026-12-21 0930 keep.TVL" never rotates out.
constexpr const char* BACKUP_LABELS[] = {"", " before import"};

// The backup name of fileName (a plain name, no folder) for time, sequence (1: no number) and
// label (one of BACKUP_LABELS).
std::string BackupName(const std::string& fileName, const BackupTime& time, int sequence,
                       const std::string& label = "");

// The sequence number for new backups of each of fileNames at time with label: one past the
// highest that any of their backups of that minute and label has among names, 1 when there is
// none. A backup of a minute is never named again after older ones rotated out.
int NextBackupSequence(const std::vector<std::string>& names, const std::vector<std::string>& fileNames,
                       const BackupTime& time, const std::string& label = "");

// Of the names in a folder, the backups of fileName beyond the newest `keep`, oldest first. They
// are ordered as `made` lists them (oldest first; the times in the names can go back with the
// clock); backups it does not list come before all others, by the time and number in their names.
// Names that are not backups of fileName (other accounts, other files) are never chosen.
std::vector<std::string> BackupsBeyondNewest(const std::vector<std::string>& names,
                                             const std::vector<std::string>& made,
                                             const std::string& fileName, int keep);

// File names compared as Windows does, without regard to the case of the letters.
bool SameFileName(const std::string& a, const std::string& b);
