// StreamFile: the typed streams' file channel.
#include "data/StreamFile.h"

#include "data/StreamExceptions.h"
#include "base/Log.h"

StreamFile::~StreamFile() {
  // Only the reading handle is closed here; m_Output discards an uncommitted temporary file in its
  // own destructor.
  if (m_hFile.valid() && !m_hFile.Close())
    LogMessage("DeSerializer::~DeSerializer CloseHandle failed error %i", static_cast<int>(GetLastError()));
  m_FileSize = -1;
}

void StreamFile::OpenForReading(const char* path) {
  m_hFile.reset(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!m_hFile.valid()) throw ExceptionsDeSerializer(0);
  const DWORD size = GetFileSize(m_hFile.get(), nullptr);
  // A file of 2 GB or more is no account-info file either.
  if (size == INVALID_FILE_SIZE || size > 0x7FFFFFFFu) throw ExceptionsDeSerializer(1);
  // The check above keeps the size within int32_t, so -1 can only mean that no size is known.
  m_FileSize = static_cast<int32_t>(size);
}

void StreamFile::CreateForWriting(const char* path) {
  // A read-only target could not be replaced at Commit. Failure is only logged, since a target
  // that does not exist yet fails here too.
  if (!SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL))
    LogMessage("Serializer::Serializer: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
  if (!m_Output.Create(path)) throw ExceptionsSerializer(0);
}

void StreamFile::Commit() {
  if (!m_Output.Commit()) throw ExceptionsSerializer(1);
}

bool StreamFile::Read(void* buffer, uint32_t bytes, uint32_t* done) {
  DWORD read = 0;
  // At the end of the file ReadFile succeeds with fewer bytes or none, so callers must compare
  // done with bytes.
  const BOOL ok = m_hFile.valid() && ReadFile(m_hFile.get(), buffer, bytes, &read, nullptr);
  *done = read;
  return ok != FALSE;
}

bool StreamFile::Write(const void* buffer, uint32_t bytes, uint32_t* done) {
  // After a failed or short write, Commit throws even if the caller ignored this result.
  return m_Output.Write(buffer, bytes, done);
}
