// A statement's bytes as UTF-8 text, whatever code page the bank wrote them in, and the way
// back to the register's single-byte Windows-1252 text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Appends the UTF-8 form of code point cp (at most U+10FFFF) to out.
void AppendUtf8(std::string& out, std::uint32_t cp);

// True when bytes is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);
// True when bytes holds a byte above 0x7F.
bool HasNonAscii(const std::string& bytes);

// Windows-1252 bytes as UTF-8 (the five bytes 1252 leaves undefined become U+FFFD).
std::string Windows1252ToUtf8(const std::string& bytes);
// ISO-8859-1 bytes as UTF-8: every byte is its own code point.
std::string Latin1ToUtf8(const std::string& bytes);
// Windows-1250 (Central European) bytes as UTF-8; its five undefined bytes become U+FFFD.
std::string Windows1250ToUtf8(const std::string& bytes);
// UTF-16 bytes (no byte-order mark) as UTF-8: an unpaired surrogate becomes U+FFFD, a last odd
// byte is dropped.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian);

// UTF-8 text (from any reader) as Windows-1252 for the register; a character 1252 lacks becomes '?',
// a malformed sequence one '?' per byte.
std::string Utf8ToWindows1252(const std::string& text);

// The code point at text[i], i moved past it; a malformed byte gives U+FFFD and moves one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);

// A statement file's text, how it was written and why that was decided.
struct DecodedText {
  std::string text;  // UTF-8, without a byte-order mark or NUL bytes
  std::string codePage;  // "UTF-8", "UTF-16 LE", "UTF-16 BE", "Windows-1252", "Windows-1250", "ASCII"
  std::string reason;  // "byte-order mark", "valid UTF-8", "NULs at alternate bytes", ...
};

// Decides the code page from the bytes alone: a byte-order mark (UTF-8, UTF-16 LE/BE), else
// UTF-16 without a mark (NULs at alternate bytes), else valid UTF-8, else Windows-1250 when the
// letters only that code page gives (ě ř ů ť ď ň ő ű) stand out, else Windows-1252. Stray NULs
// are removed.
DecodedText DecodeStatementText(const std::string& bytes);
