// Reading, writing and bringing up to date the list of backups in the order they were made.
#include "data/BackupOrder.h"

#include <algorithm>

#include "data/BackupNames.h"

namespace {
// Turns the text of the order file into a list of names, a list back into text, and an old list
// plus the backups just made into the next list. The functions share no state, and names are
// compared through SameFileName.
bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameFileName(n, name); });
}
}  // namespace

std::vector<std::string> ParseBackupOrder(const std::string& text) {
  std::vector<std::string> order;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed runs to the end of the text; start then becomes size + 1,
    // which ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.size() <= BACKUP_NAME_MAX_CHARS) order.push_back(line);
    start = end + 1;
  }
  return order;
}

std::string FormatBackupOrder(const std::vector<std::string>& order) {
  std::string text;
  for (const std::string& name : order) text += name + "\r\n";
  return text;
}

std::vector<std::string> BackupOrderAfter(const std::vector<std::string>& order,
                                          const std::vector<std::string>& present,
                                          const std::vector<std::string>& made) {
  std::vector<std::string> after;
  // With order A, B, A, C, present A, B and made B, this loop leaves just A: B moves to the end,
  // the second A is a repeat and C is gone from the folder.
  for (const std::string& name : order)
    if (Lists(present, name) && !Lists(made, name) && !Lists(after, name)) after.push_back(name);
  after.insert(after.end(), made.begin(), made.end());
  return after;
}
