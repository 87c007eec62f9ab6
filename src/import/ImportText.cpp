// Trimming, cutting and folding of statement text, and the bounded lists of rows and skipped lines.
#include "import/ImportText.h"

#include <algorithm>
#include <cstdint>

#include "import/TextDecoding.h"

namespace {

// The plain lowercase letter of U+00C0..U+017F, a space for a sign (× ÷); ß, æ and œ are handled apart.
constexpr char FOLD_LATIN[] =
    "aaaaaaaceeeeiiiidnooooo ouuuuytsaaaaaaaceeeeiiiidnooooo ouuuuyty"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllll"
    "lllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
// The range holds 192 code points and the literal adds a terminator, so the size must be 193. A
// letter lost or added in the table would shift the letters after it, and this stops the build
// instead.
static_assert(sizeof FOLD_LATIN == 0x180 - 0xC0 + 1, "one letter per code point from U+00C0 to U+017F");

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Appends one or two ASCII characters for each code point, a space for whatever is no letter or
// digit, so the caller only has to collapse spaces.
void AppendFolded(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    const char c = static_cast<char>(cp);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out += c;
    } else {
      out += ' ';
    }
  } else if (cp == 0xDF) {
    out += "ss";
  } else if (cp == 0xC6 || cp == 0xE6) {
    out += "ae";
  } else if (cp == 0x152 || cp == 0x153) {
    out += "oe";
  } else if (cp >= 0xC0 && cp < 0x180 && FOLD_LATIN[cp - 0xC0] != ' ') {
    // For é, U+00E9, the index is 0xE9 - 0xC0 = 41, which holds 'e'.
    out += FOLD_LATIN[cp - 0xC0];
  } else {
    out += ' ';
  }
}

}  // namespace

bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  std::size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) end = text.size();
  line = text.substr(pos, end - pos);
  // At most one line end is consumed, so blank lines come back as empty lines and a reader's line
  // count stays right. CR LF counts as one end, and a final line end yields no extra empty line.
  pos = end;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string OneLine(std::string_view text, std::size_t limit) {
  std::size_t begin = 0, end = text.size();
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  const std::string_view trimmed = text.substr(begin, end - begin);
  // The limit applies after trimming. With limit 4, "abcé" is 5 bytes and byte 4 continues the é,
  // so the length backs up to 3 and "abc" is left.
  std::size_t length = std::min(trimmed.size(), limit);
  // A cut inside a character would leave its lead byte without all its continuation bytes.
  if (length < trimmed.size()) {
    while (length > 0 && (static_cast<unsigned char>(trimmed[length]) & 0xC0) == 0x80) --length;
  }
  std::string line(trimmed.substr(0, length));
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

std::string FoldedWords(std::string_view text) {
  std::string spaced;
  spaced.reserve(text.size());
  // NextCodePoint moves i past the character it reads, which is why the loop has no step of its
  // own.
  for (std::size_t i = 0; i < text.size();) AppendFolded(spaced, NextCodePoint(text, i));
  std::string words;
  words.reserve(spaced.size());
  for (const char c : spaced) {
    // Leading spaces and repeats are dropped here and the one possible trailing space below: "
    // Größe (€)" becomes "grosse".
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

void AddSkipped(ReadEvidence& evidence, int line, std::string_view text, const char* reason) {
  if (evidence.skipped.size() < SKIPPED_LIMIT) {
    evidence.skipped.push_back({line, OneLine(text), reason});
  } else {
    ++evidence.skippedNotListed;
  }
}

bool AddRow(Statement& statement, std::size_t& rowsInFile, ImportedRow row) {
  if (rowsInFile > ROW_LIMIT) return false;
  // The count is for the whole file, not the statement. Row 250,001 finds it equal to the limit,
  // adds the error row and pushes it past the limit, so later calls add nothing and the error
  // appears once.
  if (rowsInFile++ == ROW_LIMIT) {
    ImportedRow stop;
    // The line and source of the first unread row are kept so that the error shows where reading
    // stopped.
    stop.line = row.line;
    stop.source = row.source;
    stop.error =
        "the file holds more than " + std::to_string(ROW_LIMIT) + " transactions: the rest was not read";
    statement.rows.push_back(std::move(stop));
    return false;
  }
  statement.rows.push_back(std::move(row));
  return true;
}
