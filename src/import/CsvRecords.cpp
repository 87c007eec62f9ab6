// Splitting CSV text into records and fields, and finding its delimiter.
#include "import/CsvRecords.h"

#include <map>

namespace {

constexpr std::size_t QUOTED_LINE_LIMIT = 20;  // line breaks a quoted field may hold
constexpr std::size_t QUOTED_BYTE_LIMIT = 16384;
constexpr int DETECT_RECORDS = 200;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool CsvRecord::Blank() const {
  // Tabs count as blank like spaces, and a record without fields is blank too.
  for (const std::string& field : fields) {
    if (field.find_first_not_of(" \t") != std::string::npos) return false;
  }
  return true;
}

void CsvCursor::CountLineEnds(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    // A CR counts only when no LF follows it, so CRLF is one line end and not two.
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) ++line_;
  }
}

// The field whose quote is at open: up to the quote that closes it ("" is one quote), then any
// text up to the delimiter. False when no quote closes it within the limits.
bool CsvCursor::ReadQuoted(std::size_t open, std::string& field) {
  std::size_t lines = 0;
  std::size_t i = open + 1;
  std::string value;
  while (true) {
    // Failing leaves pos_, line_ and field untouched, because the text is gathered in value first.
    // Next can then reread the same characters with ReadPlain, the quote as text. Twenty line
    // breaks pass, the twenty-first fails.
    if (i >= text_.size() || i - open > QUOTED_BYTE_LIMIT || lines > QUOTED_LINE_LIMIT) return false;
    const char c = text_[i];
    if (c == '"') {
      if (i + 1 < text_.size() && text_[i + 1] == '"') {
        value += '"';
        i += 2;
        continue;
      }
      break;
    }
    if (c == '\n' || (c == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) ++lines;
    value += c;
    ++i;
  }
  // Only the breaks inside the quotes are counted here; Next adds the one that ends the record.
  CountLineEnds(open, i);
  field = std::move(value);
  pos_ = i + 1;
  // Text after the closing quote ("abc"def) belongs to the field.
  while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_])) field += text_[pos_++];
  return true;
}

void CsvCursor::ReadPlain(std::string& field) {
  const std::size_t from = pos_;
  while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_])) ++pos_;
  field.assign(text_.data() + from, pos_ - from);
}

bool CsvCursor::Next(CsvRecord& record) {
  record.fields.clear();
  // A line end at the very end of the text therefore yields no extra empty record.
  if (pos_ >= text_.size()) return false;
  record.line = line_;
  const std::size_t start = pos_;
  std::string field;
  while (true) {
    // Only a look-ahead: spaces before a quote are dropped with it, but a plain field is read from
    // pos_ and keeps them.
    std::size_t open = pos_;
    while (open < text_.size() && text_[open] == ' ') ++open;
    if (!(open < text_.size() && text_[open] == '"' && ReadQuoted(open, field))) ReadPlain(field);
    if (record.fields.size() < CSV_MAX_FIELDS) record.fields.push_back(std::move(field));
    field.clear();
    // A delimiter always promises another field, so "a," gives two fields, the second empty.
    if (pos_ < text_.size() && text_[pos_] == delimiter_) {
      ++pos_;
      continue;
    }
    break;
  }
  // A view into the cursor's text without the line end, valid only as long as that text.
  record.raw = text_.substr(start, pos_ - start);
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n' &&
      (pos_ == start + record.raw.size() || text_[pos_ - 1] == '\r')) {
    ++pos_;
  }
  ++line_;
  return true;
}

char DetectDelimiter(std::string_view text) {
  static constexpr char CANDIDATES[] = {',', ';', '\t', '|'};
  char best = ',';
  long bestScore = 0;
  for (const char delimiter : CANDIDATES) {
    CsvCursor cursor(text, delimiter);
    CsvRecord record;
    std::map<std::size_t, int> counts;
    for (int read = 0; read < DETECT_RECORDS && cursor.Next(record);) {
      if (record.Blank()) continue;
      ++read;
      if (record.fields.size() > 1) ++counts[record.fields.size()];
    }
    for (const auto& [fields, records] : counts) {
      // Ten records of five TAB fields score 10 * 4 = 40, while a comma in each amount scores 10 *
      // 1 = 10.
      const long score = static_cast<long>(records) * static_cast<long>(fields - 1);
      // Strictly greater, so on a tie the earlier candidate stays.
      if (score > bestScore) bestScore = score, best = delimiter;
    }
  }
  return best;
}

const char* DelimiterName(char delimiter) {
  switch (delimiter) {
    case ';': return ";";
    case '\t': return "TAB";
    case '|': return "|";
    default: return ",";
  }
}
