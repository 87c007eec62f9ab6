// Sizes of the program's fixed path buffers.
#pragma once
#include <cstddef>

constexpr std::size_t PATH_BUFFER_SIZE = 772;  // 771 characters and the terminator
