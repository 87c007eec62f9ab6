// DeSerializer: one read per value; texts and booleans take their length or code through the
// virtual GetLong and log and rethrow what it throws.
#include "data/DeSerializer.h"

#include <cstring>

#include "data/ErrorReporter.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"
#include "base/Log.h"

// Turns the bytes of a channel back into integers, doubles, texts and booleans. The reads all go
// through GetBytes, which adds what arrived to m_Consumed before it throws on a failed or short
// read, so BytesLeft keeps step with the channel. Values must be asked for in the order they were
// written, as no type mark is checked.
void DeSerializer::GetBytes(void* bytes, uint32_t count, const char* where) {
  uint32_t read = 0;
  const bool ok = m_Channel.Read(bytes, count, &read);
  m_Consumed += read;
  if (!ok) {
    LogMessage("%s: ReadFile failed.", where);
    throw ExceptionsDeSerializer(2);
  }
  if (read != count) {
    LogMessage("%s: bytesRead not correct", where);
    throw ExceptionsDeSerializer(3);
  }
}

int64_t DeSerializer::BytesLeft() const {
  // With an unknown size nothing counts as left, so GetString then accepts only empty texts.
  if (m_FileSize < 0) return 0;
  const int64_t left = static_cast<int64_t>(m_FileSize) - m_Consumed;
  return left > 0 ? left : 0;
}

int32_t DeSerializer::GetLong() {
  unsigned char b[4];
  GetBytes(b, 4, "DeSerializer::GetLong");
  // The lowest byte comes first on any machine: 01 02 00 00 gives 513. b[3] is cast before the
  // shift because 128 or more shifted by 24 does not fit in an int.
  const uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return static_cast<int32_t>(v);
}

double DeSerializer::GetDouble() {
  unsigned char b[8];
  GetBytes(b, 8, "DeSerializer::GetDouble");
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
  double value;
  std::memcpy(&value, &v, 8);
  return value;
}

std::string DeSerializer::GetString() {
  int32_t length = 0;
  try {
    length = GetLong();
  } catch (ExceptionBase& e) {
    LogException("DeSerializer::GetString: GetLong threw exception.", e);
    throw;
  }
  // A damaged length would otherwise reserve up to 2 GB before the read fails.
  if (length < 0 || length > BytesLeft()) {
    // The four length bytes are already in m_Consumed: at the start of a 20-byte file, a length of
    // 16 passes and 17 is refused.
    LogMessage("DeSerializer::GetString: bytesRead not correct");
    throw ExceptionsDeSerializer(3);
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  if (length > 0) GetBytes(&text[0], static_cast<uint32_t>(length), "DeSerializer::GetString");
  return text;
}

bool DeSerializer::GetBool() {
  int32_t value = 0;
  try {
    value = GetLong();
  } catch (ExceptionBase& e) {
    LogException("DeSerializer::GetBool: GetLong threw exception.", e);
    throw;
  }
  LogMessage("DeSerializer::GetBool boolean %x", static_cast<unsigned>(value));
  if (value == BOOL_TRUE_CODE) return true;
  if (value == BOOL_FALSE_CODE) return false;
  LogMessage("DeSerializer::GetBool: Bool data corrupted.");
  throw ExceptionsDeSerializer(4);
}
