// Building and recognising backup names, and choosing the old backups that rotate out.
#include "data/BackupNames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
constexpr char STAMP_PATTERN[] = "dddd-dd-dd dddd";  // d: a digit
constexpr std::size_t STAMP_LENGTH = sizeof STAMP_PATTERN - 1;
// At most 999999999, so neither the sum in TrailingSequence nor the next sequence number can
// overflow.
constexpr std::size_t SEQUENCE_DIGITS_MAX = 9;  // fits a 32-bit long

// "CHECK1.TVL" -> "CHECK1" and ".TVL" (no dot: the whole name and "").
void SplitExtension(const std::string& fileName, std::string& stem, std::string& extension) {
  // The last dot counts: "A.B.TVL" gives "A.B" and ".TVL". The extension keeps its dot, so stem +
  // extension is the name again.
  const std::size_t dot = fileName.rfind('.');
  stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
  extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
}

std::string Stamp(const BackupTime& time) {
  char stamp[64];
  // The remainders hold each part to its width, so stamps have the 15 characters MatchesStamp
  // expects and sort by time when compared as text.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d", time.year % 10000, time.month % 100,
                time.day % 100, time.hour % 100, time.minute % 100);
  return stamp;
}

bool MatchesStamp(const std::string& text) {
  if (text.size() != STAMP_LENGTH) return false;
  for (std::size_t i = 0; i < STAMP_LENGTH; ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (STAMP_PATTERN[i] == 'd' ? !digit : text[i] != STAMP_PATTERN[i]) return false;
  }
  return true;
}

bool IsLabel(const std::string& text) {
  for (const char* label : BACKUP_LABELS)
    if (SameFileName(text, label)) return true;
  return false;
}

// The number of a " (n)" ending text, n of 2 and up; 0 when text has no such ending.
long TrailingSequence(const std::string& text) {
  const std::size_t open = text.rfind(" (");
  if (open == std::string::npos || text.back() != ')') return 0;
  // Takes off the space and both brackets: " (12)" has 5 characters, so 2 digits. It can't go
  // below zero, because the ")" found at the end lies after the " (".
  const std::size_t digits = text.size() - open - 3;
  if (digits == 0 || digits > SEQUENCE_DIGITS_MAX) return 0;
  long n = 0;
  for (std::size_t i = open + 2; i + 1 < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    n = n * 10 + (text[i] - '0');
  }
  // A first backup carries no number, so " (1)" is no sequence; it stays in the label, and IsLabel
  // then refuses the name.
  return n >= 2 ? n : 0;
}

struct Backup {
  std::string stamp;
  std::string label;
  long sequence;
  std::string name;
};

// The backup of stem/extension that name is, if it is one: the stem, a space, the stamp, a label
// and a " (n)" where there are, and the extension.
bool ParseBackup(const std::string& name, const std::string& stem, const std::string& extension,
                 Backup& out) {
  // The shortest possible name, 6 + 1 + 15 + 4 = 26 characters for CHECK1.TVL. Checking it first
  // keeps the substr calls and the index below in range.
  const std::size_t fixed = stem.size() + 1 + STAMP_LENGTH + extension.size();
  // The space right after the stem keeps accounts apart: "CHECK1I 2026-12-21 0930.TVL" has an "I"
  // there and is no backup of CHECK1.TVL.
  if (name.size() < fixed || !SameFileName(name.substr(0, stem.size()), stem) || name[stem.size()] != ' ')
    return false;
  if (!SameFileName(name.substr(name.size() - extension.size()), extension)) return false;
  out.stamp = name.substr(stem.size() + 1, STAMP_LENGTH);
  const std::size_t suffixStart = stem.size() + 1 + STAMP_LENGTH;
  // What stands between stamp and extension: " before import (2)" gives sequence 2 and, once the
  // number is cut off, the label " before import".
  std::string suffix = name.substr(suffixStart, name.size() - extension.size() - suffixStart);
  out.sequence = TrailingSequence(suffix);
  if (out.sequence > 0) suffix.erase(suffix.rfind(" ("));
  else out.sequence = 1;
  out.label = suffix;
  out.name = name;
  // Checked last, so out may be filled even when the result is false; BackupsOf keeps it only on
  // true.
  return MatchesStamp(out.stamp) && IsLabel(out.label);
}

std::vector<Backup> BackupsOf(const std::vector<std::string>& names, const std::string& fileName) {
  std::string stem, extension;
  SplitExtension(fileName, stem, extension);
  std::vector<Backup> backups;
  for (const std::string& name : names) {
    Backup backup;
    if (ParseBackup(name, stem, extension, backup)) backups.push_back(backup);
  }
  return backups;
}

// Where name stands in made (the last time it is listed), -1 when it is not listed.
long PlaceIn(const std::vector<std::string>& made, const std::string& name) {
  // Tests i before lowering it, so the unsigned index stops at 0 and an empty list gives -1.
  for (std::size_t i = made.size(); i-- > 0;)
    if (SameFileName(made[i], name)) return static_cast<long>(i);
  return -1;
}
}  // namespace

bool SameFileName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::toupper is undefined for negative char values other than EOF, which
  // letters beyond ASCII can have.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string BackupName(const std::string& fileName, const BackupTime& time, int sequence,
                       const std::string& label) {
  std::string stem, extension;
  SplitExtension(fileName, stem, extension);
  std::string name = stem + " " + Stamp(time) + label;
  if (sequence > 1) name += " (" + std::to_string(sequence) + ")";
  return name + extension;
}

int NextBackupSequence(const std::vector<std::string>& names, const std::vector<std::string>& fileNames,
                       const BackupTime& time, const std::string& label) {
  const std::string stamp = Stamp(time);
  // One maximum across all fileNames, so an account file and its info file get the same number:
  // with (3) on one and (2) on the other, both get 4. An unnumbered backup counts as 1, so the
  // next is 2.
  long highest = 0;
  for (const std::string& fileName : fileNames)
    for (const Backup& backup : BackupsOf(names, fileName))
      if (backup.stamp == stamp && SameFileName(backup.label, label))
        highest = std::max(highest, backup.sequence);
  return static_cast<int>(highest + 1);
}

std::vector<std::string> BackupsBeyondNewest(const std::vector<std::string>& names,
                                             const std::vector<std::string>& made,
                                             const std::string& fileName, int keep) {
  struct Ranked {
    long place;
    Backup backup;
  };
  std::vector<Ranked> ranked;
  for (const Backup& backup : BackupsOf(names, fileName))
    ranked.push_back({PlaceIn(made, backup.name), backup});
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    // Unlisted backups have place -1 and so sort first, which makes them the first to rotate out.
    // The later keys mainly order those among themselves; sequences compare as numbers, so (10)
    // follows (9).
    if (a.place != b.place) return a.place < b.place;
    if (a.backup.stamp != b.backup.stamp) return a.backup.stamp < b.backup.stamp;
    if (a.backup.sequence != b.backup.sequence) return a.backup.sequence < b.backup.sequence;
    return a.backup.name < b.backup.name;
  });
  std::vector<std::string> old;
  const std::size_t kept = keep > 0 ? static_cast<std::size_t>(keep) : 0;
  // Adding kept to i, rather than subtracting it from the size, avoids unsigned wraparound with
  // few backups: 3 with 10 kept gives none, 12 gives the two oldest. A keep of 0 or less gives
  // them all.
  for (std::size_t i = 0; i + kept < ranked.size(); ++i) old.push_back(ranked[i].backup.name);
  return old;
}
