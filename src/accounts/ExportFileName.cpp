// Export file names: the account's name made fit for a file name, the type's extension added,
// the typed name compared with the one the Save As dialog gives.
#include "accounts/ExportFileName.h"

#include <cstring>
#include <string>

#include "base/BoundedText.h"
#include "base/PathParts.h"

namespace {
// What no file name holds; a typed path also holds its folders' separators.
bool NeverInFileName(unsigned char c) { return c < 0x20 || std::strchr("\"*?<>|", c) != nullptr; }

bool NotAllowedInFileName(unsigned char c) { return NeverInFileName(c) || std::strchr("\\/:", c) != nullptr; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool ProposeExportFileName(const char* accountName, char* out, std::size_t capacity) {
  const bool fitted = CopyTextN(out, capacity, accountName);
  for (char* p = out; *p != '\0'; ++p) {
    if (NotAllowedInFileName(static_cast<unsigned char>(*p))) *p = '_';
  }
  return fitted;
}

bool HasExtension(const char* path, const char* extension) {
  const std::size_t n = std::strlen(path);
  const std::size_t m = std::strlen(extension);
  // The length test comes first because the index is unsigned: "a.qif" gives 5 - 3 - 1, the dot at
  // 1.
  if (n < m + 1 || path[n - m - 1] != '.') return false;
  for (std::size_t i = 0; i < m; ++i) {
    if (Lower(path[n - m + i]) != Lower(extension[i])) return false;
  }
  return true;
}

bool AddMissingExtension(char* path, std::size_t capacity, const char* extension) {
  if (HasExtension(path, extension)) return true;
  const std::size_t n = strnlen(path, capacity);
  // The two ones are the dot and the terminator: 5 characters plus "qif" need 10 bytes.
  if (n + 1 + std::strlen(extension) + 1 > capacity) return false;
  path[n] = '.';
  CopyTextN(path + n + 1, capacity - n - 1, extension);
  return true;
}

bool DialogKeptTypedName(const char* typedName, const char* chosenPath) {
  std::string typed(typedName);
  if (typed.size() >= 2 && typed.front() == '"' && typed.back() == '"')
    typed = typed.substr(1, typed.size() - 2);
  for (const char c : typed) {
    if (NeverInFileName(static_cast<unsigned char>(c))) return false;
  }
  return typed == FileNameOf(chosenPath);
}
