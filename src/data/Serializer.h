// Typed values written in order: 32-bit integers, doubles, length-prefixed texts and booleans,
// little-endian, no padding and no tags. Every failure is thrown as an ExceptionsSerializer.
#pragma once
#include <cstdint>
#include <string>

#include "data/ByteChannel.h"

constexpr int32_t BOOL_TRUE_CODE = static_cast<int32_t>(0xFAB1FAB2u);
constexpr int32_t BOOL_FALSE_CODE = static_cast<int32_t>(0xBAD1BAD2u);

class SerializerBase {
 public:
  virtual void PutLong(int32_t value) = 0;
  virtual void PutDouble(double value) = 0;
  virtual void PutString(const std::string& text) = 0;
  virtual void PutBool(bool flag) = 0;

 protected:
  ~SerializerBase() = default;
};

class Serializer : public SerializerBase {
 public:
  explicit Serializer(ByteChannel& channel) : m_Channel(channel) {}
  Serializer(const Serializer&) = delete;
  Serializer& operator=(const Serializer&) = delete;

  void PutLong(int32_t value) override;
  void PutDouble(double value) override;
  void PutString(const std::string& text) override;
  void PutBool(bool flag) override;

 private:
  void PutBytes(const void* bytes, uint32_t count);

  ByteChannel& m_Channel;
};
