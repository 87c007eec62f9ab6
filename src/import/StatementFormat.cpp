// The format of a statement file from its content alone (a bank's file name says little), and the
// reader each format calls for. Only the start of a file is looked at, so any size is quick.
#include <string>
#include <string_view>
#include <vector>

#include "import/OfxHeader.h"
#include "import/Statement.h"

namespace {

constexpr std::size_t SAMPLE_SIZE = std::size_t{64} * 1024;  // bytes looked at for QIF and CSV
constexpr std::size_t XML_PROLOGUE = 4096;  // bytes of <?xml?> and comments before OFX's marker
constexpr std::size_t SAMPLE_RECORDS = 200;  // CSV records compared
constexpr std::size_t UTF16_PROBE = 512;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view upper) {
  if (at > text.size() || text.size() - at < upper.size()) return false;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    if (Upper(text[at + k]) != upper[k]) return false;
  }
  return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view upper, std::size_t limit) {
  const std::size_t end = text.size() < limit ? text.size() : limit;
  for (std::size_t at = 0; at < end; ++at) {
    if (StartsWithNoCase(text, at, upper)) return at;
  }
  return std::string_view::npos;
}

// "<OFX>" or "<OFX" followed by white space, at text[at].
bool OfxTagAt(std::string_view text, std::size_t at) {
  if (!StartsWithNoCase(text, at, "<OFX")) return false;
  return at + 4 < text.size() && (text[at + 4] == '>' || IsSpace(text[at + 4]));
}

bool LooksLikeOfx(std::string_view bytes) {
  const std::size_t at = ContentStart(bytes);
  if (StartsWithNoCase(bytes, at, "OFXHEADER") || StartsWithNoCase(bytes, at, "<?OFX") ||
      OfxTagAt(bytes, at)) {
    return true;
  }
  if (!StartsWithNoCase(bytes, at, "<?XML") && !StartsWithNoCase(bytes, at, "<!--")) return false;
  const std::string_view prologue = bytes.substr(at, XML_PROLOGUE);
  if (FindNoCase(prologue, "<?OFX", prologue.size()) != std::string_view::npos) return true;
  const std::size_t tag = FindNoCase(prologue, "<OFX", prologue.size());
  return tag != std::string_view::npos && OfxTagAt(prologue, tag);
}

// The start of the file as single-byte text: UTF-16 (with a byte-order mark, or NULs at alternate
// bytes) keeps one byte of each pair, other stray NULs are dropped.
std::string Narrowed(std::string_view bytes) {
  const std::string_view sample = bytes.substr(0, SAMPLE_SIZE);
  std::size_t oddNuls = 0, evenNuls = 0;
  const std::size_t probe = sample.size() < UTF16_PROBE ? sample.size() : UTF16_PROBE;
  for (std::size_t i = 0; i < probe; ++i) {
    if (sample[i] == '\0') ++(i % 2 ? oddNuls : evenNuls);
  }
  // The first byte kept and the step: every byte, or the low byte of each UTF-16 pair.
  std::size_t first = 0, step = 1;
  const std::size_t pairs = probe / 2;
  if (sample.compare(0, 2, "\xFF\xFE") == 0) {
    first = 2, step = 2;
  } else if (sample.compare(0, 2, "\xFE\xFF") == 0) {
    first = 3, step = 2;
  } else if (pairs > 0 && oddNuls * 5 >= pairs * 2 && evenNuls * 5 < pairs) {
    first = 0, step = 2;
  } else if (pairs > 0 && evenNuls * 5 >= pairs * 2 && oddNuls * 5 < pairs) {
    first = 1, step = 2;
  }
  std::string out;
  out.reserve(sample.size() / step);
  for (std::size_t i = first; i < sample.size(); i += step) {
    if (sample[i] != '\0') out += sample[i];
  }
  return out;
}

// The lines of text, for any of CR, LF and CR LF.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (!visit(text.substr(start, end - start))) return;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

std::string_view TrimmedLeft(std::string_view line) {
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
  return line;
}

// T-1,000.00 or U12.50: an amount field of QIF.
bool IsQifAmount(std::string_view value) {
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) value.remove_prefix(1);
  return !value.empty() && value.find_first_not_of("0123456789.,") == std::string_view::npos &&
         value.find_first_of("0123456789") != std::string_view::npos;
}

bool LooksLikeQif(std::string_view text) {
  bool header = false;
  int records = 0, dates = 0, amounts = 0, fields = 0, others = 0;
  ForEachLine(text, [&](std::string_view line) {
    line = TrimmedLeft(line);
    if (line.empty()) return true;
    if (StartsWithNoCase(line, 0, "!TYPE:") || StartsWithNoCase(line, 0, "!ACCOUNT") ||
        StartsWithNoCase(line, 0, "!OPTION:") || StartsWithNoCase(line, 0, "!CLEAR:")) {
      header = true;
      return false;
    }
    const char code = Upper(line[0]);
    const std::string_view value = line.substr(1);
    if (code == '^') {
      ++records;
    } else if (code == 'D' && !TrimmedLeft(value).empty() && IsDigit(TrimmedLeft(value)[0])) {
      ++dates;
    } else if ((code == 'T' || code == 'U') && IsQifAmount(value)) {
      ++amounts;
    } else if (std::string_view("MCNPALSE$%FXBIQYORK#").find(code) != std::string_view::npos) {
      ++fields;
    } else {
      ++others;
    }
    return true;
  });
  if (header) return true;
  const int known = records + dates + amounts + fields;
  return records > 0 && dates > 0 && amounts > 0 && known * 10 >= (known + others) * 9;
}

// The fields of CSV records split at delim, quotes honoured (a quoted field may hold the delimiter
// and line breaks). Calls visit with each record's fields; a blank record is left out.
template <typename Visit>
void ForEachRecord(std::string_view text, char delim, bool complete, Visit visit) {
  std::vector<std::string_view> fields;
  std::size_t i = 0, records = 0;
  while (i < text.size() && records < SAMPLE_RECORDS) {
    fields.clear();
    bool blank = true;
    while (true) {
      std::size_t start = i;
      bool quoted = false;
      while (i < text.size()) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == delim || c == '\r' || c == '\n')) break;
        ++i;
      }
      if (i >= text.size() && quoted && !complete) return;  // cut off by the sample
      fields.push_back(text.substr(start, i - start));
      if (i - start > 0) blank = false;
      if (i < text.size() && text[i] == delim) {
        ++i;
        blank = false;
        continue;
      }
      break;
    }
    if (i < text.size()) i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
    if (i >= text.size() && !complete) return;  // the last record may be cut off by the sample
    if (blank) continue;
    ++records;
    visit(fields);
  }
}

std::string_view Unquoted(std::string_view field) {
  while (!field.empty() && (IsSpace(field.front()) || field.front() == '"')) field.remove_prefix(1);
  while (!field.empty() && (IsSpace(field.back()) || field.back() == '"')) field.remove_suffix(1);
  return field;
}

// An amount as banks write it: digits with marks, a sign, brackets, a currency sign or code.
bool IsAmountField(std::string_view field) {
  field = Unquoted(field);
  int digits = 0, letters = 0;
  for (const char c : field) {
    if (IsDigit(c)) {
      ++digits;
    } else if (Upper(c) >= 'A' && Upper(c) <= 'Z') {
      ++letters;
    } else if (std::string_view(".,'+-() $").find(c) == std::string_view::npos &&
               static_cast<unsigned char>(c) < 0x80) {
      return false;
    }
  }
  return digits > 0 && letters <= 3;
}

bool IsDateField(std::string_view field) {
  field = Unquoted(field);
  int digits = 0, marks = 0;
  for (const char c : field) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '/' || c == '.' || c == '-') {
      ++marks;
    } else {
      return false;
    }
  }
  return (digits >= 4 && marks == 2) || (digits == 8 && marks == 0);
}

bool LooksLikeCsvWith(std::string_view text, char delim, bool complete) {
  constexpr std::size_t MAX_FIELDS_COUNTED = 64;
  std::size_t counts[MAX_FIELDS_COUNTED + 1] = {};
  bool amounts[MAX_FIELDS_COUNTED + 1] = {};
  bool dates[MAX_FIELDS_COUNTED + 1] = {};
  std::size_t records = 0;
  ForEachRecord(text, delim, complete, [&](const std::vector<std::string_view>& fields) {
    ++records;
    const std::size_t n = fields.size() < MAX_FIELDS_COUNTED ? fields.size() : MAX_FIELDS_COUNTED;
    ++counts[n];
    for (const std::string_view field : fields) {
      amounts[n] = amounts[n] || IsAmountField(field);
      dates[n] = dates[n] || IsDateField(field);
    }
  });
  for (std::size_t n = 2; n <= MAX_FIELDS_COUNTED; ++n) {
    if (!amounts[n]) continue;
    if (counts[n] >= 2 && counts[n] * 3 >= records) return true;
    if (records == 1 && counts[n] == 1 && n >= 3 && dates[n]) return true;
  }
  return false;
}

bool LooksLikeCsv(std::string_view text, bool complete) {
  for (const char delim : {',', ';', '\t', '|'}) {
    if (LooksLikeCsvWith(text, delim, complete)) return true;
  }
  return false;
}

}  // namespace

StatementFormat DetectStatementFormat(const std::string& bytes) {
  if (LooksLikeOfx(bytes)) return StatementFormat::Ofx;
  std::string text = Narrowed(bytes);
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (LooksLikeQif(text)) return StatementFormat::Qif;
  if (LooksLikeCsv(text, bytes.size() <= SAMPLE_SIZE)) return StatementFormat::Csv;
  return StatementFormat::Unknown;
}

StatementFile ReadStatementFile(const std::string& bytes, const ReadChoices& choices) {
  StatementFile file;
  const StatementFormat format = DetectStatementFormat(bytes);
  switch (format) {
    case StatementFormat::Ofx: file = ReadOfx(bytes, choices); break;
    case StatementFormat::Qif: file = ReadQif(bytes, choices); break;
    case StatementFormat::Csv: file = ReadCsv(bytes, choices); break;
    case StatementFormat::Unknown: break;
  }
  file.format = format;
  return file;
}
