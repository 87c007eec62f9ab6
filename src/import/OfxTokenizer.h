// Splits an OFX body into tags, text and processing instructions without a DTD: SGML with leaf
// tags left open, XML, and anything between. Nothing is expanded or fetched; comments and
// declarations are skipped, a '<' that starts no tag is text. Memory stays constant: each token
// is a view into the bytes, and line numbers are counted as the tokens go by.
#pragma once
#include <cstddef>
#include <string_view>

enum class OfxTokenKind { End, StartTag, EndTag, Text, Instruction };

struct OfxToken {
  OfxTokenKind kind = OfxTokenKind::End;
  // StartTag/EndTag: the tag's name as written; Text: the bytes (a CDATA section's content
  // without its markers); Instruction: what stands between "<?" and "?>".
  std::string_view text;
  bool cdata = false;  // Text from <![CDATA[...]]>: no references to decode
  bool selfClosing = false;  // a StartTag written <X/>
  std::size_t offset = 0;  // where the token begins in the bytes
  std::size_t endOffset = 0;  // just past its last byte
  int line = 1;  // the 1-based line it begins on (CR, LF and CR LF each end a line)
};

class OfxTokenizer {
 public:
  OfxTokenizer(std::string_view bytes, std::size_t start, int startLine);
  OfxToken Next();

 private:
  void MoveTo(std::size_t to);  // advances, counting the line ends passed
  std::size_t NameEnd(std::size_t from) const;
  bool ReadMarkup(OfxToken& token);  // at '<': a tag, an instruction, or false for text
  bool SkipUntil(std::string_view closing, std::size_t from, OfxToken& token, std::size_t skip);

  std::string_view m_Bytes;
  std::size_t m_Pos;
  int m_Line;
  bool m_PendingEnd = false;  // a <X/> gives its EndTag next
  OfxToken m_Pending;
};
