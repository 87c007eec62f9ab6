// The parts of a path as the user sees them.
#pragma once

// The name after the path's last folder separator ("\" or "/"); the whole path when it has none.
inline const char* FileNameOf(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}
