// The raw safe write the benchmarks set beside the program's saves: the bytes written as a plain
// Win32 program writes them, to a new file, flushed, and moved over the old one.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>

#include "e2e/driver/Driver.h"

namespace raw_costs {

inline double ClockMs() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The raw safe write, as a plain Win32 program makes it: the bytes written to a new file beside
// target in WriteFile calls of blockBytes (0: one call for all), FlushFileBuffers, then
// MoveFileExA over target with the flags the program's own save uses. The time it took, or -1
// when a step failed.
inline double RawSafeWriteMs(const std::string& target, const e2e::Bytes& bytes, std::size_t blockBytes) {
  const std::string temporary = target + ".tmp";
  const double start = ClockMs();
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  bool ok = true;
  const std::size_t block = blockBytes == 0 ? bytes.size() : blockBytes;
  for (std::size_t at = 0; ok && at < bytes.size(); at += block) {
    const DWORD count = static_cast<DWORD>(std::min(block, bytes.size() - at));
    DWORD written = 0;
    ok = WriteFile(file, bytes.data() + at, count, &written, nullptr) && written == count;
  }
  ok = ok && FlushFileBuffers(file);
  CloseHandle(file);
  if (!ok ||
      !MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return -1;
  return ClockMs() - start;
}

// The raw safe write of bytes in folder over a file that an earlier one wrote and flushed, as
// the program's save replaces the file its last save wrote.
inline double RawSafeWriteInMs(const std::string& folder, const e2e::Bytes& bytes,
                               std::size_t blockBytes = 0) {
  const std::string target = folder + "\\raw.bin";
  RawSafeWriteMs(target, bytes, blockBytes);
  const double spent = RawSafeWriteMs(target, bytes, blockBytes);
  DeleteFileA(target.c_str());
  return spent;
}

// The faster of one WriteFile and WriteFiles of 64 KB (a single write of many megabytes takes from
// one to five times as long from one call to the next on some machines).
inline double FasterRawSafeWriteInMs(const std::string& folder, const e2e::Bytes& bytes) {
  return std::min(RawSafeWriteInMs(folder, bytes), RawSafeWriteInMs(folder, bytes, 65536));
}

}  // namespace raw_costs
