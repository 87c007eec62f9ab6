// Serializer: each value is one write on the channel; the length or code of a text or a
// boolean goes through the virtual PutLong.
#include "data/Serializer.h"

#include <cstring>

#include "data/ErrorReporter.h"
#include "data/StreamExceptions.h"

// A refused write throws code 1. A write that reports success but moved fewer bytes throws code 2,
// so callers never have to check a count themselves.
void Serializer::PutBytes(const void* bytes, uint32_t count) {
  uint32_t written = 0;
  if (!m_Channel.Write(bytes, count, &written)) throw ExceptionsSerializer(1);
  if (written != count) throw ExceptionsSerializer(2);
}

void Serializer::PutLong(int32_t value) {
  // Shifting an unsigned copy keeps negative values well defined and the byte order independent of
  // the machine: 0x01020304 is written as 04 03 02 01.
  const uint32_t v = static_cast<uint32_t>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  PutBytes(bytes, 4);
}

void Serializer::PutDouble(double value) {
  uint64_t v;
  // Copies the bit pattern unchanged; a cast would convert the number instead.
  std::memcpy(&v, &value, 8);
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
  PutBytes(bytes, 8);
}

void Serializer::PutString(const std::string& text) {
  try {
    PutLong(static_cast<int32_t>(text.size()));
  } catch (ExceptionsSerializer& e) {
    LogException("Serializer::PutString Writing length caused Exception", e);
    throw;
  }
  // An empty text is just its zero length, four bytes, with no second write.
  if (!text.empty()) PutBytes(text.data(), static_cast<uint32_t>(text.size()));
}

void Serializer::PutBool(bool flag) {
  try {
    PutLong(flag ? BOOL_TRUE_CODE : BOOL_FALSE_CODE);
  } catch (ExceptionsSerializer& e) {
    LogException("Serializer::PutBool Exception", e);
    throw;
  }
}
