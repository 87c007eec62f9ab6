// The file names of an export: the one proposed from the account's name, the extension of the
// chosen type added to a typed name that lacks it, and a typed name the Save As dialog changed.
#pragma once
#include <cstddef>

// accountName with every character a file name may not hold (\ / : * ? " < > | and control
// characters) replaced by '_'. False when it did not fit (out holds the cut name).
bool ProposeExportFileName(const char* accountName, char* out, std::size_t capacity);
template <std::size_t N>
bool ProposeExportFileName(const char* accountName, char (&out)[N]) {
  return ProposeExportFileName(accountName, out, N);
}

// True when path ends with "." + extension, in any case.
bool HasExtension(const char* path, const char* extension);

// Appends "." + extension to path unless it already ends with it. False when it would not fit
// (path unchanged).
bool AddMissingExtension(char* path, std::size_t capacity, const char* extension);
template <std::size_t N>
bool AddMissingExtension(char (&path)[N], const char* extension) {
  return AddMissingExtension(path, N, extension);
}

// True when the Save As dialog kept the name the user typed: typedName (the text of its name
// box without the folder) is the name of chosenPath, and holds none of the characters no file
// name can hold (" * ? < > | and control characters). A name wholly in quotes (which asks the
// dialog to take it as it is) counts without them. The dialog reads a"b.csv as b.csv.
bool DialogKeptTypedName(const char* typedName, const char* chosenPath);
