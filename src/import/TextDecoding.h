// A statement's bytes as UTF-8 text, whatever code page the bank wrote them in, and the way
// back to the register's single-byte Windows-1252 text.
#pragma once
#include <string>

// True when bytes is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);
// True when bytes holds a byte above 0x7F.
bool HasNonAscii(const std::string& bytes);

// Windows-1252 bytes as UTF-8 (the five bytes 1252 leaves undefined become U+FFFD).
std::string Windows1252ToUtf8(const std::string& bytes);
// ISO-8859-1 bytes as UTF-8: every byte is its own code point.
std::string Latin1ToUtf8(const std::string& bytes);

// UTF-8 text (from any reader) as Windows-1252 for the register; a character 1252 lacks becomes '?',
// a malformed sequence one '?' per byte.
std::string Utf8ToWindows1252(const std::string& text);
