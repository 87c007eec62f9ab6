// The native benchmarks' word when they were built with the sanitizers, whose figures say little.
#pragma once
#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELLAN_BENCH_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVELLAN_BENCH_SANITIZED 1
#endif

inline void NoteSanitizers() {
#ifdef TARVELLAN_BENCH_SANITIZED
  std::printf("Built with sanitizers: build with -DTARVELLAN_SANITIZE=OFF for representative figures.\n");
#endif
}
