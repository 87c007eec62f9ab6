// Typed values read back in the order they were written (see Serializer.h). Every failure is
// thrown as an ExceptionsDeSerializer; a text length the rest of the input cannot hold is
// refused before any memory is reserved for it.
#pragma once
#include <cstdint>
#include <string>

#include "data/ByteChannel.h"

class DeSerializerBase {
 public:
  virtual int32_t GetLong() = 0;
  virtual double GetDouble() = 0;
  virtual std::string GetString() = 0;
  virtual bool GetBool() = 0;

 protected:
  ~DeSerializerBase() = default;
};

class DeSerializer : public DeSerializerBase {
 public:
  // The channel's Size() is the file size; bytes past it are never asked for.
  explicit DeSerializer(ByteChannel& channel) : m_Channel(channel), m_FileSize(channel.Size()) {}
  DeSerializer(const DeSerializer&) = delete;
  DeSerializer& operator=(const DeSerializer&) = delete;

  int32_t GetLong() override;
  double GetDouble() override;
  std::string GetString() override;
  bool GetBool() override;

 private:
  // Reads exactly count bytes or logs "<where>: ReadFile failed." / "<where>: bytesRead not
  // correct" and throws code 2 / 3.
  void GetBytes(void* bytes, uint32_t count, const char* where);
  int64_t BytesLeft() const;

  ByteChannel& m_Channel;
  int32_t m_FileSize;
  int64_t m_Consumed = 0;
};
