// What the statement readers share about text: trimming, a record's text cut for the evidence,
// header and month words folded to plain lowercase ASCII, and the bounds every reader keeps.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "import/Statement.h"

constexpr std::size_t SOURCE_LIMIT = 200;  // bytes of a record's text kept as its source
// A checking account's statement holds a few thousand rows; a file beyond this many is bad input
// and the rest of it is not read (one error row says so), which bounds memory on any file.
constexpr std::size_t ROW_LIMIT = 250000;
constexpr std::size_t SKIPPED_LIMIT = 1000;  // lines listed as skipped; the rest are counted

// The line of text starting at pos, without its end (CR LF, LF or CR alone); pos moves past the
// end. False at the end of the text.
bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line);

// text without the spaces and tabs around it.
std::string_view Trimmed(std::string_view text);

// text on one line (line breaks and tabs as spaces), trimmed and cut to at most limit bytes
// without splitting a UTF-8 character.
std::string OneLine(std::string_view text, std::size_t limit = SOURCE_LIMIT);

// UTF-8 text as lowercase ASCII words: accented Latin letters lose their accents (ß is "ss"),
// every other character separates words, and words are joined by one space.
std::string FoldedWords(std::string_view text);

// Lists a line the reader left out on purpose; past SKIPPED_LIMIT lines only
// evidence.skippedNotListed grows.
void AddSkipped(ReadEvidence& evidence, int line, std::string_view text, const char* reason);

// Appends row unless the file reached ROW_LIMIT; the first row over the limit becomes an error
// row saying the rest was not read. False once the limit is reached: stop reading.
bool AddRow(Statement& statement, std::size_t& rowsInFile, ImportedRow row);
