// The byte channel the typed streams read and write through: a file on Windows (StreamFile),
// a block of memory for tests and fuzzing (MemoryChannel).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ByteChannel {
 public:
  virtual ~ByteChannel() = default;
  // Each returns whether the system call succeeded; *done counts the bytes moved (may be short).
  virtual bool Read(void* buffer, uint32_t bytes, uint32_t* done) = 0;
  virtual bool Write(const void* buffer, uint32_t bytes, uint32_t* done) = 0;
  // Size of what can be read in all, -1 when unknown (a channel opened for writing).
  virtual int32_t Size() const = 0;
};

// Reads from and appends to a vector. Tests may make a write fail or come up short, or a read
// fail, from a given call on.
class MemoryChannel : public ByteChannel {
 public:
  MemoryChannel() = default;
  MemoryChannel(const void* data, std::size_t size);

  bool Read(void* buffer, uint32_t bytes, uint32_t* done) override;
  bool Write(const void* buffer, uint32_t bytes, uint32_t* done) override;
  int32_t Size() const override;

  const std::vector<unsigned char>& bytes() const { return m_Bytes; }

  // Test faults: the n-th call from now (1 = the next one) fails outright or, for writes,
  // moves only half of the bytes. 0 switches the fault off.
  void FailReadAt(int call) { m_ReadFault = call; }
  void FailWriteAt(int call, bool shortWrite) {
    m_WriteFault = call;
    m_ShortWrite = shortWrite;
  }

 private:
  std::vector<unsigned char> m_Bytes;
  std::size_t m_ReadPos = 0;
  int m_ReadFault = 0;
  int m_WriteFault = 0;
  bool m_ShortWrite = false;
};
