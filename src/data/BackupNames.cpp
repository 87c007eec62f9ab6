// Building and recognising backup names, and choosing the old backups that rotate out.
#include "data/BackupNames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
constexpr char STAMP_PATTERN[] = "dddd-dd-dd dddd";  // d: a digit
constexpr std::size_t STAMP_LENGTH = sizeof STAMP_PATTERN - 1;

// "CHECK1.TVL" -> "CHECK1" and ".TVL" (no dot: the whole name and "").
void SplitExtension(const std::string& fileName, std::string& stem, std::string& extension) {
  const std::size_t dot = fileName.rfind('.');
  stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
  extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
}

bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool MatchesStamp(const std::string& text) {
  if (text.size() != STAMP_LENGTH) return false;
  for (std::size_t i = 0; i < STAMP_LENGTH; ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (STAMP_PATTERN[i] == 'd' ? !digit : text[i] != STAMP_PATTERN[i]) return false;
  }
  return true;
}

// "" or " (n)" with n of 2 to 9 digits; the sequence number, 0 when the text is neither.
long SequenceOf(const std::string& suffix) {
  if (suffix.empty()) return 1;
  if (suffix.size() < 4 || suffix.size() > 13 || suffix.compare(0, 2, " (") != 0 || suffix.back() != ')')
    return 0;
  long n = 0;
  for (std::size_t i = 2; i + 1 < suffix.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(suffix[i]))) return 0;
    n = n * 10 + (suffix[i] - '0');
  }
  return n >= 2 ? n : 0;
}

struct Backup {
  std::string stamp;
  long sequence;
  std::string name;
};

// The backup of stem/extension that name is, if it is one.
bool ParseBackup(const std::string& name, const std::string& stem, const std::string& extension,
                 Backup& out) {
  const std::size_t fixed = stem.size() + 1 + STAMP_LENGTH + extension.size();
  if (name.size() < fixed || !SameLetters(name.substr(0, stem.size()), stem) || name[stem.size()] != ' ')
    return false;
  if (!SameLetters(name.substr(name.size() - extension.size()), extension)) return false;
  out.stamp = name.substr(stem.size() + 1, STAMP_LENGTH);
  const std::size_t suffixStart = stem.size() + 1 + STAMP_LENGTH;
  out.sequence = SequenceOf(name.substr(suffixStart, name.size() - extension.size() - suffixStart));
  out.name = name;
  return MatchesStamp(out.stamp) && out.sequence > 0;
}
}  // namespace

std::string BackupName(const std::string& fileName, const BackupTime& time, int sequence) {
  std::string stem, extension;
  SplitExtension(fileName, stem, extension);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d %02d%02d", time.year % 10000, time.month % 100,
                time.day % 100, time.hour % 100, time.minute % 100);
  std::string name = stem + stamp;
  if (sequence > 1) name += " (" + std::to_string(sequence) + ")";
  return name + extension;
}

std::vector<std::string> BackupsBeyondNewest(const std::vector<std::string>& names,
                                             const std::string& fileName, int keep) {
  std::string stem, extension;
  SplitExtension(fileName, stem, extension);
  std::vector<Backup> backups;
  for (const std::string& name : names) {
    Backup backup;
    if (ParseBackup(name, stem, extension, backup)) backups.push_back(backup);
  }
  std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.sequence < b.sequence;
  });
  std::vector<std::string> old;
  const std::size_t kept = keep > 0 ? static_cast<std::size_t>(keep) : 0;
  for (std::size_t i = 0; i + kept < backups.size(); ++i) old.push_back(backups[i].name);
  return old;
}
