#include "import/OfxTokenizer.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool StartsAt(std::string_view bytes, std::size_t at, std::string_view what) {
  return bytes.size() - at >= what.size() && bytes.compare(at, what.size(), what) == 0;
}

// True when c may be part of an OFX tag name (letters, digits, '.', '_', '-', ':').
bool IsOfxNameChar(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-' || c == ':';
}
}  // namespace

OfxTokenizer::OfxTokenizer(std::string_view bytes, std::size_t start, int startLine)
    : m_Bytes(bytes), m_Pos(start < bytes.size() ? start : bytes.size()), m_Line(startLine) {}

void OfxTokenizer::MoveTo(std::size_t to) {
  for (; m_Pos < to; ++m_Pos) {
    const char c = m_Bytes[m_Pos];
    // A CR ends a line unless an LF follows it, which ends the same line.
    if (c == '\n' || (c == '\r' && (m_Pos + 1 >= m_Bytes.size() || m_Bytes[m_Pos + 1] != '\n'))) ++m_Line;
  }
}

std::size_t OfxTokenizer::NameEnd(std::size_t from) const {
  while (from < m_Bytes.size() && IsOfxNameChar(m_Bytes[from])) ++from;
  return from;
}

// Fills token with what lies between the markup's opening (skip bytes long) and closing, and moves
// past the closing; an unclosed one runs to the end. Returns false: the markup is to be skipped.
bool OfxTokenizer::SkipUntil(std::string_view closing, std::size_t from, OfxToken& token, std::size_t skip) {
  const std::size_t contentStart = from + skip;
  std::size_t close = m_Bytes.find(closing, contentStart);
  const std::size_t contentEnd = close == std::string_view::npos ? m_Bytes.size() : close;
  const std::size_t end = close == std::string_view::npos ? m_Bytes.size() : close + closing.size();
  token.text = m_Bytes.substr(contentStart, contentEnd - contentStart);
  token.endOffset = end;
  MoveTo(end);
  return true;
}

bool OfxTokenizer::ReadMarkup(OfxToken& token) {
  const std::size_t at = m_Pos;
  if (StartsAt(m_Bytes, at, "<!--")) {
    SkipUntil("-->", at, token, 4);
    token.kind = OfxTokenKind::End;  // nothing to give: the caller reads on
    return true;
  }
  if (StartsAt(m_Bytes, at, "<![CDATA[")) {
    token.kind = OfxTokenKind::Text;
    token.cdata = true;
    return SkipUntil("]]>", at, token, 9);
  }
  if (StartsAt(m_Bytes, at, "<?")) {
    token.kind = OfxTokenKind::Instruction;
    return SkipUntil("?>", at, token, 2);
  }
  if (StartsAt(m_Bytes, at, "<!")) {
    SkipUntil(">", at, token, 2);
    token.kind = OfxTokenKind::End;
    return true;
  }
  const bool closing = StartsAt(m_Bytes, at, "</");
  const std::size_t nameStart = at + (closing ? 2 : 1);
  if (nameStart >= m_Bytes.size() || !IsLetter(m_Bytes[nameStart])) return false;
  const std::size_t nameEnd = NameEnd(nameStart);
  token.kind = closing ? OfxTokenKind::EndTag : OfxTokenKind::StartTag;
  token.text = m_Bytes.substr(nameStart, nameEnd - nameStart);
  // The tag ends at its '>'; one that lacks it ends before the next '<', which starts a new token.
  std::size_t end = nameEnd;
  while (end < m_Bytes.size() && m_Bytes[end] != '>' && m_Bytes[end] != '<') ++end;
  if (end < m_Bytes.size() && m_Bytes[end] == '>') {
    std::size_t last = end;
    while (last > nameEnd && IsSpace(m_Bytes[last - 1])) --last;
    token.selfClosing = !closing && last > nameEnd && m_Bytes[last - 1] == '/';
    ++end;
  }
  token.endOffset = end;
  MoveTo(end);
  return true;
}

OfxToken OfxTokenizer::Next() {
  if (m_PendingEnd) {
    m_PendingEnd = false;
    return m_Pending;
  }
  while (m_Pos < m_Bytes.size()) {
    OfxToken token;
    token.offset = m_Pos;
    token.line = m_Line;
    std::size_t textFrom = m_Pos;
    if (m_Bytes[m_Pos] == '<') {
      if (ReadMarkup(token)) {
        if (token.kind == OfxTokenKind::End) continue;
        if (token.selfClosing) {
          m_Pending = token;
          m_Pending.kind = OfxTokenKind::EndTag;
          m_Pending.selfClosing = false;
          m_PendingEnd = true;
        }
        return token;
      }
      textFrom = m_Pos + 1;  // a '<' that opens nothing is part of the text
    }
    std::size_t end = m_Bytes.find('<', textFrom);
    if (end == std::string_view::npos) end = m_Bytes.size();
    token.kind = OfxTokenKind::Text;
    token.text = m_Bytes.substr(m_Pos, end - m_Pos);
    token.endOffset = end;
    MoveTo(end);
    return token;
  }
  OfxToken end;
  end.offset = end.endOffset = m_Bytes.size();
  end.line = m_Line;
  return end;
}
