/*
 * Finds where an OFX file's tags begin, gathers what the file declares about itself and settles
 * how its bytes become UTF-8. ReadOfxHeader creates the OfxHeader from the KEY:VALUE part, and
 * ReadOfxInstruction adds to that same object from the instructions met afterwards.
 * ChooseOfxCodePage then weighs the collected declarations against the bytes, and the page it
 * returns is what OfxTextToUtf8 converts with. The instructions have to be read before the choice,
 * or an XML encoding would not count.
 */
#include "import/OfxHeader.h"

#include <utility>

#include "import/TextDecoding.h"

namespace {

// Only three of these keys are stored, but the others must be listed too, because in a
// run-together header the next key is what ends a value.
constexpr std::string_view HEADER_KEYS[] = {"OFXHEADER", "DATA",        "VERSION",    "SECURITY",  "ENCODING",
                                            "CHARSET",   "COMPRESSION", "OLDFILEUID", "NEWFILEUID"};
constexpr std::size_t KEY_COUNT = sizeof HEADER_KEYS / sizeof HEADER_KEYS[0];

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Compares without ASCII case. upper must be in capitals already, and at must not exceed the size,
// or the unsigned subtraction would wrap.
bool SameLetters(std::string_view bytes, std::size_t at, std::string_view upper) {
  if (bytes.size() - at < upper.size()) return false;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    if (Upper(bytes[at + k]) != upper[k]) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The first byte past a byte-order mark and white space.
// The header key starting at bytes[at] and followed by ':' (spaces allowed before it); sets
// valueStart past the ':'. Returns KEY_COUNT when none starts there.
std::size_t KeyAt(std::string_view bytes, std::size_t at, std::size_t& valueStart) {
  // Nothing is required before the key, since in "1252COMPRESSION:" it follows a value directly.
  // The ':' is what tells a key from the same word used as a value.
  for (std::size_t key = 0; key < KEY_COUNT; ++key) {
    if (!SameLetters(bytes, at, HEADER_KEYS[key])) continue;
    std::size_t colon = at + HEADER_KEYS[key].size();
    while (colon < bytes.size() && (bytes[colon] == ' ' || bytes[colon] == '\t')) ++colon;
    if (colon < bytes.size() && bytes[colon] == ':') {
      valueStart = colon + 1;
      return key;
    }
  }
  return KEY_COUNT;
}

// A header value as it may be shown: ASCII, since a header is, cut to a length no name exceeds.
std::string Printable(std::string_view value) {
  constexpr std::size_t LONGEST_VALUE = 40;
  std::string out(Trim(value).substr(0, LONGEST_VALUE));
  for (char& c : out) {
    // Bytes from 0x80 up become '?' whether char is signed or not: they are negative and below
    // 0x20, or else above 0x7E.
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return out;
}

void Keep(OfxHeader& header, std::size_t key, std::string_view raw) {
  const std::string value = Printable(raw);
  std::string* field = nullptr;
  if (HEADER_KEYS[key] == "VERSION") field = &header.version;
  if (HEADER_KEYS[key] == "CHARSET") field = &header.charset;
  if (HEADER_KEYS[key] == "ENCODING") field = &header.encoding;
  // The first value that is not empty wins, so a repeated key cannot replace it. For keys that are
  // not stored, field is null and the value is dropped.
  if (field && field->empty()) field->assign(value);
}

int CountLines(std::string_view bytes, std::size_t end) {
  int line = 1;
  for (std::size_t i = 0; i < end; ++i) {
    // CR LF is counted at its LF and a lone CR by itself, so each kind of line end adds one. Lines
    // are numbered from 1.
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
  }
  return line;
}

// The value of attribute name="..." (or '...') in an instruction's content; empty when absent.
std::string Attribute(std::string_view content, std::string_view upperName) {
  for (std::size_t at = 0; at < content.size(); ++at) {
    // The name must open the content or follow white space, so that it is not found inside a
    // longer name; the '=' test below rules out names that merely begin with it.
    if (at > 0 && !IsSpace(content[at - 1])) continue;
    if (!SameLetters(content, at, upperName)) continue;
    std::size_t i = at + upperName.size();
    while (i < content.size() && IsSpace(content[i])) ++i;
    if (i >= content.size() || content[i] != '=') continue;
    ++i;
    while (i < content.size() && IsSpace(content[i])) ++i;
    if (i >= content.size()) return {};
    const char quote = content[i];
    if (quote != '"' && quote != '\'') {
      std::size_t end = i;
      while (end < content.size() && !IsSpace(content[end])) ++end;
      return std::string(content.substr(i, end - i));
    }
    const std::size_t close = content.find(quote, i + 1);
    // A value whose closing quote is missing counts as absent.
    if (close == std::string_view::npos) return {};
    return std::string(content.substr(i + 1, close - i - 1));
  }
  return {};
}

// A code page's name with case, spaces, '-' and '_' dropped: "ISO-8859-1" -> "ISO88591".
std::string Squeezed(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c != '-' && c != '_' && !IsSpace(c)) out += Upper(c);
  }
  return out;
}

enum class Declared { None, Ascii, Utf8, Windows1252, Latin1, Other };

// Names are compared after squeezing, so "utf-8" and "UTF_8" are the same. A missing name and
// "NONE" both mean nothing was declared, while an unlisted name is Other, which the reason text
// reports.
Declared Classify(std::string_view name) {
  const std::string squeezed = Squeezed(name);
  if (squeezed.empty() || squeezed == "NONE") return Declared::None;
  if (squeezed == "USASCII" || squeezed == "ASCII") return Declared::Ascii;
  if (squeezed == "UTF8" || squeezed == "UNICODE") return Declared::Utf8;
  if (squeezed == "1252" || squeezed == "CP1252" || squeezed == "WINDOWS1252") return Declared::Windows1252;
  if (squeezed == "88591" || squeezed == "ISO88591" || squeezed == "LATIN1" || squeezed == "ISOLATIN1") {
    return Declared::Latin1;
  }
  return Declared::Other;
}

// What the header declares, as "CHARSET:1252" or "encoding=\"UTF-8\"", and its class.
Declared Declaration(const OfxHeader& header, std::string& said) {
  // An XML encoding outranks both SGML keys.
  if (!header.xmlEncoding.empty()) {
    said = "encoding=\"" + header.xmlEncoding + '"';
    return Classify(header.xmlEncoding);
  }
  const Declared encoding = Classify(header.encoding);
  const Declared charset = Classify(header.charset);
  // CHARSET decides unless it names nothing or ENCODING says UTF-8. ENCODING:USASCII with
  // CHARSET:1252 gives Windows-1252, while ENCODING:UNICODE with CHARSET:1252 gives UTF-8.
  if (encoding == Declared::Utf8 || charset == Declared::None) {
    said = header.encoding.empty() ? std::string() : "ENCODING:" + header.encoding;
    return encoding;
  }
  said = "CHARSET:" + header.charset;
  return charset;
}

bool HasC1Bytes(const std::string& bytes) {
  for (const char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) return true;
  }
  return false;
}

OfxCodePageChoice Choice(OfxCodePage page, std::string reason) {
  // Indexed by the enum's value, so the names must keep the order of OfxCodePage.
  static constexpr const char* NAMES[] = {"ASCII", "UTF-8", "Windows-1252", "ISO-8859-1"};
  return {page, NAMES[static_cast<int>(page)], std::move(reason)};
}

}  // namespace

std::size_t ContentStart(std::string_view bytes) {
  std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < bytes.size() && IsSpace(bytes[at])) ++at;
  return at;
}

OfxHeader ReadOfxHeader(std::string_view bytes) {
  OfxHeader header;
  const std::size_t start = ContentStart(bytes);
  header.bodyStart = start;
  if (!SameLetters(bytes, start, "OFXHEADER")) {
    header.bodyLine = CountLines(bytes, start);
    return header;
  }
  header.sgml = true;
  // The header runs to the first '<'. Without one it takes the whole file and the body is empty.
  std::size_t end = bytes.find('<', start);
  if (end == std::string_view::npos) end = bytes.size();
  // Each value runs to the end of its line or to the next key, for headers whose keys are run
  // together ("...CHARSET:1252COMPRESSION:NONE...").
  std::size_t key = KEY_COUNT, valueStart = 0;
  std::size_t at = start;
  while (at < end) {
    const bool lineEnd = bytes[at] == '\r' || bytes[at] == '\n';
    std::size_t nextValue = 0;
    // A line break counts as "no key", so it closes the current value and the text after it is
    // ignored until another key starts.
    const std::size_t next = lineEnd ? KEY_COUNT : KeyAt(bytes, at, nextValue);
    if (!lineEnd && next == KEY_COUNT) {
      ++at;
      continue;
    }
    // In "CHARSET:1252COMPRESSION:NONE" the first value starts at 8; the scan passes the digits,
    // finds COMPRESSION at 12 and keeps bytes 8 to 11, "1252".
    if (key != KEY_COUNT) Keep(header, key, bytes.substr(valueStart, at - valueStart));
    key = next;
    valueStart = nextValue;
    at = next == KEY_COUNT ? at + 1 : nextValue;
  }
  // The last value may have neither a line break nor a key after it. Its start cannot lie past
  // end, because no key or ':' match can run across the '<'.
  if (key != KEY_COUNT) Keep(header, key, bytes.substr(valueStart, end - valueStart));
  header.bodyStart = end;
  header.bodyLine = CountLines(bytes, end);
  return header;
}

void ReadOfxInstruction(std::string_view instruction, OfxHeader& header) {
  // The white space after the name is required, so an instruction whose name only begins with
  // these letters is ignored.
  if (SameLetters(instruction, 0, "XML") && instruction.size() > 3 && IsSpace(instruction[3])) {
    if (header.xmlEncoding.empty())
      header.xmlEncoding = Printable(Attribute(instruction.substr(3), "ENCODING"));
  } else if (SameLetters(instruction, 0, "OFX") && instruction.size() > 3 && IsSpace(instruction[3])) {
    header.xml = true;
    const std::string version = Printable(Attribute(instruction.substr(3), "VERSION"));
    // Unlike the encoding, where the first one found stays, a version given here replaces the one
    // from the SGML header.
    if (!version.empty()) header.version = version;
  }
}

OfxCodePageChoice ChooseOfxCodePage(const std::string& bytes, const OfxHeader& header) {
  std::string said;
  const Declared declared = Declaration(header, said);
  const std::string as = said.empty() ? std::string("no code page declared") : "declared " + said;
  // The bytes are examined before the declaration is followed: pure ASCII reads the same in all
  // four pages, so a wrong declaration does no harm there.
  if (!HasNonAscii(bytes)) return Choice(OfxCodePage::Ascii, "only ASCII characters (" + as + ')');
  if (IsValidUtf8(bytes)) {
    if (declared == Declared::Utf8) return Choice(OfxCodePage::Utf8, as);
    return Choice(OfxCodePage::Utf8, "valid UTF-8 with non-ASCII characters (" + as + ')');
  }
  // From here on the bytes are known not to be valid UTF-8, so a UTF-8 or ASCII declaration is
  // contradicted and Windows-1252 is used, with the reason saying so.
  switch (declared) {
    case Declared::Windows1252: return Choice(OfxCodePage::Windows1252, as);
    case Declared::Latin1:
      // Bytes 0x80..0x9F are control characters in ISO-8859-1: a bank writing them meant 1252.
      if (HasC1Bytes(bytes)) return Choice(OfxCodePage::Windows1252, as + ", with Windows-1252 characters");
      return Choice(OfxCodePage::Latin1, as);
    case Declared::Utf8: return Choice(OfxCodePage::Windows1252, as + ", but the bytes are not UTF-8");
    case Declared::Ascii: return Choice(OfxCodePage::Windows1252, as + ", but the bytes are not ASCII");
    case Declared::Other: return Choice(OfxCodePage::Windows1252, as + ", a code page not known here");
    case Declared::None: break;
  }
  return Choice(OfxCodePage::Windows1252, as);
}

std::string OfxTextToUtf8(OfxCodePage page, const std::string& bytes) {
  switch (page) {
    case OfxCodePage::Windows1252: return Windows1252ToUtf8(bytes);
    case OfxCodePage::Latin1: return Latin1ToUtf8(bytes);
    case OfxCodePage::Ascii:
    case OfxCodePage::Utf8: break;
  }
  // ASCII is already UTF-8, so both pages return the bytes unchanged.
  return bytes;
}
