// The records of a CSV file: fields split at the delimiter, quoted fields holding delimiters,
// doubled quotes and line breaks, any line end; and the delimiter that fits the file best.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t CSV_MAX_FIELDS = 256;  // fields of a record kept; the rest are read past

struct CsvRecord {
  int line = 0;  // 1-based line where the record begins
  std::vector<std::string> fields;  // as written, quotes removed, not trimmed
  std::string_view raw;  // the record's text
  bool Blank() const;  // every field empty or spaces
};

// Reads records one by one. A quote opens a quoted field only at the start of a field (after
// spaces); elsewhere it is text. A quote that is not closed within a few lines is text too, so
// one stray quote cannot swallow the rest of the file.
class CsvCursor {
 public:
  CsvCursor(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}
  bool Next(CsvRecord& record);

 private:
  bool ReadQuoted(std::size_t open, std::string& field);
  void ReadPlain(std::string& field);
  void CountLineEnds(std::size_t from, std::size_t to);

  std::string_view text_;
  char delimiter_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// The one of , ; TAB | under which the most of the first records share one field count,
// weighted by that count (a comma inside every amount of a TAB file makes two fields, the TAB
// five). A comma when nothing splits the file.
char DetectDelimiter(std::string_view text);

// ",", ";", "TAB" or "|".
const char* DelimiterName(char delimiter);
