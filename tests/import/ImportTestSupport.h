// What the statement readers' tests share: the fixtures beside them, the shared samples beside
// the repository, and a statement file written as short lines that a table of cases can hold.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "import/Statement.h"

namespace import_test {

// The bytes of a file; found is false when it cannot be opened.
inline std::string FileBytes(const std::string& path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  found = static_cast<bool>(in);
  return found ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "";
}

// A fixture of tests/import/fixtures ("qif/cleared.qif"); a missing one fails the test.
inline std::string Fixture(const std::string& name) {
  bool found = false;
  std::string bytes = FileBytes(std::string(TARVELLAN_TESTS_DIR) + "/import/fixtures/" + name, found);
  if (!found) ADD_FAILURE() << "missing fixture " << name;
  return bytes;
}

inline std::string CentsText(std::int64_t cents) {
  const std::int64_t size = cents < 0 ? -cents : cents;
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(size / 100),
                static_cast<long long>(size % 100));
  return text;
}

inline const char* OrderName(DateOrder order) {
  switch (order) {
    case DateOrder::MonthDayYear: return "MDY";
    case DateOrder::DayMonthYear: return "DMY";
    case DateOrder::YearMonthDay: return "YMD";
    case DateOrder::Unknown: break;
  }
  return "no order";
}

inline const char* MarkName(DecimalMark mark) {
  switch (mark) {
    case DecimalMark::Point: return "point";
    case DecimalMark::Comma: return "comma";
    case DecimalMark::Unknown: break;
  }
  return "no mark";
}

// One line per row: "20070102 -25.00 #101 R Grocer Mart | memo {bank id}", or
// "line 15 error: why"; with several statements each begins with "== name (kind)".
inline std::string RowsText(const StatementFile& file) {
  std::string text;
  for (const Statement& statement : file.statements) {
    if (file.statements.size() > 1) text += "== " + statement.accountName + " (" + statement.kind + ")\n";
    for (const ImportedRow& row : statement.rows) {
      if (!row.error.empty()) {
        text += "line " + std::to_string(row.line) + " error: " + row.error + "\n";
        continue;
      }
      text += row.dateKey + " " + CentsText(row.cents);
      if (!row.checkNumber.empty()) text += " #" + row.checkNumber;
      if (row.reconciled) text += " R";
      text += " " + row.payee;
      if (!row.memo.empty()) text += " | " + row.memo;
      if (!row.bankId.empty()) text += " {" + row.bankId + "}";
      text += "\n";
    }
  }
  return text;
}

// "Windows-1252 ; DMY comma" and the flags that ask or warn: " dates asked", " contradicted",
// " decimal asked".
inline std::string EvidenceText(const StatementFile& file) {
  const ReadEvidence& e = file.evidence;
  std::string text = e.codePage;
  if (!e.delimiter.empty()) text += " " + e.delimiter;
  text += std::string(" ") + OrderName(e.dateOrder) + " " + MarkName(e.decimalMark);
  if (e.dateOrderAsked) text += " dates asked";
  if (e.dateOrderContradicted) text += " contradicted";
  if (e.decimalAsked) text += " decimal asked";
  return text;
}

// The skipped lines as "line 3 pending".
inline std::string SkippedText(const StatementFile& file) {
  std::string text;
  for (const SkippedLine& line : file.evidence.skipped) {
    text += "line " + std::to_string(line.line) + " " + line.reason + "\n";
  }
  return text;
}

}  // namespace import_test
