// The import tests' files: fixtures of the tree's own under tests/import/fixtures, and the shared
// samples of real statements kept beside the repository (absent on some machines).
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "import/Statement.h"

namespace importtest {

inline std::string SourcePath(const std::string& relative) {
  return std::string(TARVELLAN_SOURCE_DIR) + '/' + relative;
}

// The file's bytes; empty when it cannot be read (ok tells which).
inline std::string ReadBytes(const std::string& path, bool* ok = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  return bytes.str();
}

inline std::string Fixture(const std::string& name) {
  bool ok = false;
  std::string bytes = ReadBytes(SourcePath("tests/import/fixtures/" + name), &ok);
  if (!ok) ADD_FAILURE() << "fixture " << name << " cannot be read";
  return bytes;
}

// An amount in cents as the bank writes it: "-45.10".
inline std::string Money(std::int64_t cents) {
  const std::int64_t whole = cents < 0 ? -cents : cents;
  std::string text =
      std::to_string(whole / 100) + '.' + std::to_string(whole % 100 / 10) + std::to_string(whole % 10);
  return cents < 0 ? '-' + text : text;
}

// A row in one line: "20240102 -45.10 #1043 GROCER MART | POS PURCHASE", or "error: why".
inline std::string Describe(const ImportedRow& row) {
  if (!row.error.empty()) return "error: " + row.error;
  std::string text = row.dateKey + ' ' + Money(row.cents);
  if (!row.checkNumber.empty()) text += " #" + row.checkNumber;
  text += ' ' + row.payee;
  if (!row.memo.empty()) text += " | " + row.memo;
  return text;
}

}  // namespace importtest
