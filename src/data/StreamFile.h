// StreamFile: the file under a Serializer or DeSerializer. Reading opens the file itself (read
// sharing); writing goes to a temporary file that Commit puts in place.
#pragma once
#include <windows.h>

#include <cstdint>

#include "data/ByteChannel.h"
#include "data/FileHandle.h"
#include "data/SafeSave.h"

class StreamFile : public ByteChannel {
 public:
  StreamFile() = default;
  ~StreamFile() override;
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;

  // Throws ExceptionsDeSerializer 0 (cannot open) or 1 (size unknown).
  void OpenForReading(const char* path);
  // Clears the file's attributes, then creates the temporary file; throws ExceptionsSerializer 0.
  void CreateForWriting(const char* path);
  // Puts the written file in place; throws ExceptionsSerializer 1 when that fails.
  void Commit();

  bool Read(void* buffer, uint32_t bytes, uint32_t* done) override;
  bool Write(const void* buffer, uint32_t bytes, uint32_t* done) override;
  int32_t Size() const override { return m_FileSize; }

 private:
  FileHandle m_hFile;
  int32_t m_FileSize = -1;
  TemporaryFile m_Output;
};
