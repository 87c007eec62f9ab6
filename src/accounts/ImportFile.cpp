// Reading a statement file whole: its size first, then the bytes in one buffer.
#include "accounts/ImportFile.h"

#include <windows.h>

#include "data/FileHandle.h"
#include "import/Statement.h"

namespace {
constexpr DWORD READ_STEP = 1u << 20;  // ReadFile is asked for at most 1 MB at a time

// Fills bytes from the front; its size, set beforehand by ReadImportFile, is the number of bytes
// expected. A file of 2.5 MB is asked for as 1, 1 and 0.5 MB, and an empty file succeeds without a
// read.
bool ReadAll(HANDLE file, std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD want = left < READ_STEP ? static_cast<DWORD>(left) : READ_STEP;
    DWORD got = 0;
    // Zero bytes here mean the file ended before its measured size; going on would loop forever.
    if (!ReadFile(file, &bytes[done], want, &got, nullptr) || got == 0) return false;
    done += got;
  }
  return true;
}
}  // namespace

ImportFileRead ReadImportFile(const char* path, std::string& bytes) {
  bytes.clear();
  FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) return ImportFileRead::Unreadable;
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return ImportFileRead::Unreadable;
  // Compared in 64 bits before the cast to size_t, which could cut a huge size short. A file
  // exactly at the limit is read.
  if (static_cast<unsigned long long>(size.QuadPart) > IMPORT_FILE_LIMIT) return ImportFileRead::TooLarge;
  try {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) { return ImportFileRead::Unreadable; }
  if (!ReadAll(file.get(), bytes)) {
    // Drops a partly filled buffer, so a failure never hands over half a statement.
    bytes.clear();
    return ImportFileRead::Unreadable;
  }
  return ImportFileRead::Read;
}
