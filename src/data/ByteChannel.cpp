// MemoryChannel: the typed streams over a vector of bytes.
#include "data/ByteChannel.h"

#include <cstring>

#include "data/FaultCountdown.h"

// Keeps all bytes in one vector: reads advance m_ReadPos through it, writes append at its end, so
// written bytes can be read back.
MemoryChannel::MemoryChannel(const void* data, std::size_t size)
    : m_Bytes(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size) {}

bool MemoryChannel::Read(void* buffer, uint32_t bytes, uint32_t* done) {
  *done = 0;
  if (FaultHits(m_ReadFault)) return false;
  const std::size_t left = m_Bytes.size() - m_ReadPos;
  // Running out of data is a short success, not a failure: 10 bytes asked with 4 left give true
  // and 4, the next call true and 0.
  const std::size_t n = bytes < left ? bytes : left;
  if (n > 0) std::memcpy(buffer, m_Bytes.data() + m_ReadPos, n);
  m_ReadPos += n;
  *done = static_cast<uint32_t>(n);
  return true;
}

bool MemoryChannel::Write(const void* buffer, uint32_t bytes, uint32_t* done) {
  *done = 0;
  uint32_t n = bytes;
  if (FaultHits(m_WriteFault)) {
    if (!m_ShortWrite) return false;
    // Reported as success with a short count: of 5 bytes, 2 are kept.
    n = bytes / 2;
  }
  const unsigned char* p = static_cast<const unsigned char*>(buffer);
  m_Bytes.insert(m_Bytes.end(), p, p + n);
  *done = n;
  return true;
}

int32_t MemoryChannel::Size() const {
  return m_Bytes.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(m_Bytes.size());
}
