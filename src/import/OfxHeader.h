// What an OFX file says about itself before its tags: the SGML header's KEY:VALUE lines (also run
// together on one line), the <?xml?> and <?OFX?> instructions of 2.x, and from these and the bytes
// the code page its text is read in.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct OfxHeader {
  bool sgml = false;  // an OFXHEADER:100 header came first
  bool xml = false;  // an <?OFX ...?> instruction was seen
  std::string version;  // VERSION as written: "102", "203"; empty when none was given
  std::string charset;  // SGML CHARSET
  std::string encoding;  // SGML ENCODING
  std::string xmlEncoding;  // the encoding of <?xml ...?>
  std::size_t bodyStart = 0;  // where the tags begin
  int bodyLine = 1;  // the line bodyStart is on
};

// Where the content starts: after a UTF-8 byte-order mark and white space.
std::size_t ContentStart(std::string_view bytes);

// Reads an SGML header when the file (after a byte-order mark and blank lines) starts with
// OFXHEADER; otherwise only finds where the content starts.
OfxHeader ReadOfxHeader(std::string_view bytes);

// Takes the version and encoding from a processing instruction's content ("xml version=..." or
// "OFX OFXHEADER=... VERSION=..."); any other instruction changes nothing.
void ReadOfxInstruction(std::string_view instruction, OfxHeader& header);

enum class OfxCodePage { Ascii, Utf8, Windows1252, Latin1 };

struct OfxCodePageChoice {
  OfxCodePage page = OfxCodePage::Ascii;
  std::string name;  // "UTF-8", "Windows-1252", "ISO-8859-1", "ASCII"
  std::string reason;  // why: what the header declares and what the bytes show
};

// The code page of the file's text. The header's declaration is followed, except that bytes which
// are valid UTF-8 holding non-ASCII characters are read as UTF-8: Windows-1252 text almost never
// forms valid multi-byte UTF-8 by chance, while banks often write UTF-8 under a stale header.
OfxCodePageChoice ChooseOfxCodePage(const std::string& bytes, const OfxHeader& header);

// Bytes of the file's text as UTF-8 under the chosen code page.
std::string OfxTextToUtf8(OfxCodePage page, const std::string& bytes);
