// Bounded copies and formatting into fixed character buffers. The size always comes from the
// buffer; every call terminates the buffer and reports whether the whole text fitted.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

// Copies at most N-1 characters and terminates. Returns false (buffer holds the cut text)
// when src did not fit; callers that need the whole text treat that as a failure.
inline bool CopyTextN(char* dst, std::size_t capacity, const char* src) {
  if (capacity == 0) return false;
  if (src == nullptr) src = "";
  const std::size_t length = std::strlen(src);
  const std::size_t n = length < capacity - 1 ? length : capacity - 1;
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return n == length;
}

template <std::size_t N>
inline bool CopyText(char (&dst)[N], const char* src) {
  return CopyTextN(dst, N, src);
}

// Copies at most maxChars characters of src (fewer when the buffer is smaller) and terminates.
template <std::size_t N>
inline void CopyPrefix(char (&dst)[N], const char* src, std::size_t maxChars) {
  if (src == nullptr) src = "";
  std::size_t n = 0;
  while (n < maxChars && n < N - 1 && src[n] != '\0') ++n;
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

// Appends src; false when it did not fit whole (the buffer keeps what fitted, terminated).
template <std::size_t N>
inline bool AppendText(char (&dst)[N], const char* src) {
  const std::size_t used = strnlen(dst, N - 1);
  return CopyTextN(dst + used, N - used, src);
}

inline bool FormatTextV(char* dst, std::size_t capacity, const char* format, va_list args) {
  if (capacity == 0) return false;
  const int written = std::vsnprintf(dst, capacity, format, args);
  dst[capacity - 1] = '\0';
  return written >= 0 && static_cast<std::size_t>(written) < capacity;
}

template <std::size_t N>
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
inline bool
FormatText(char (&dst)[N], const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool fitted = FormatTextV(dst, N, format, args);
  va_end(args);
  return fitted;
}

// Length of a text held in a fixed field, never reading past the field.
template <std::size_t N>
inline std::size_t FieldLength(const char (&field)[N]) {
  return strnlen(field, N);
}
