// AcctInfoCreditCard: loading and saving the account-info file; nothing of it reaches the user.
#include "data/AccountInfo.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "data/ByteChannel.h"
#include "data/DeSerializer.h"
#include "data/FileHandle.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"
#include "data/StreamFile.h"
#include "base/Log.h"

namespace {
// The info file of the open account when it existed but could not be read (another program held
// it): its texts are not in memory, so no save writes over it until a load reads it again.
std::string g_UnreadInfoPath;

enum class InfoFileRead { Loaded, Rebuild, LeaveAlone };

bool IsMissing(const std::string& path) {
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Whether the file at path holds exactly bytes (false when it cannot be read).
bool HoldsExactly(const std::string& path, const std::vector<unsigned char>& bytes) {
  const FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file.valid() || !GetFileSizeEx(file.get(), &size) ||
      static_cast<uint64_t>(size.QuadPart) != bytes.size())
    return false;
  std::vector<unsigned char> held(bytes.size());
  DWORD read = 0;
  return ReadFile(file.get(), held.data(), static_cast<DWORD>(held.size()), &read, nullptr) &&
         read == held.size() && held == bytes;
}

// A missing or damaged file is rebuilt; one that exists but cannot be opened is left alone.
InfoFileRead ReadInfoFile(const std::string& path) {
  StreamFile file;
  try {
    file.OpenForReading(path.c_str());
  } catch (ExceptionBase& e) {
    LogLoadFailure(e);
    // Code 1: a size no account-info file has.
    return e.code != 0 || IsMissing(path) ? InfoFileRead::Rebuild : InfoFileRead::LeaveAlone;
  }
  switch (LoadAccountInfo(file)) {
    case InfoLoad::Loaded: return InfoFileRead::Loaded;
    case InfoLoad::Damaged: return InfoFileRead::Rebuild;
    case InfoLoad::Unreadable: break;
  }
  return InfoFileRead::LeaveAlone;
}
}  // namespace

void AcctInfoCreditCard::Serialize(Serializer& out) { SerializeAccountInfo(out); }

void AcctInfoCreditCard::DeSerialize(DeSerializer& in) { DeSerializeAccountInfo(in); }

bool AcctInfoCreditCard::Save(const char* accountPath) {
  SetInfoPath(accountPath);
  if (!g_UnreadInfoPath.empty() && m_Path == g_UnreadInfoPath) {
    LogMessage("AcctInfoCreditCard::Save: not read at the last load, left as it is\n%s", m_Path.c_str());
    return false;
  }
  try {
    MemoryChannel bytes;
    Serializer out(bytes);
    Serialize(out);
    const std::vector<unsigned char>& content = bytes.bytes();
    // Every save of a row saves the info file too: one that holds these bytes already is not
    // written again, which would be a flush and a rename for nothing.
    if (HoldsExactly(m_Path, content)) return true;
    StreamFile file;
    file.CreateForWriting(m_Path.c_str());
    uint32_t done = 0;
    file.Write(content.data(), static_cast<uint32_t>(content.size()), &done);  // a failure spoils the file
    file.Commit();
    return true;
  } catch (...) {
    // The save after a row is silent about it; the next save tries again.
    return false;
  }
}

void AcctInfoCreditCard::LoadSaved(const char* accountPath) {
  SetInfoPath(accountPath);
  ClearFields();
  g_UnreadInfoPath.clear();
  switch (ReadInfoFile(m_Path)) {
    case InfoFileRead::Loaded: return;
    case InfoFileRead::Rebuild: Save(accountPath); return;
    case InfoFileRead::LeaveAlone:
      LogMessage("Initialization::LoadSaved: cannot be read, texts left empty and the file as it is\n%s",
                 m_Path.c_str());
      g_UnreadInfoPath = m_Path;
      return;
  }
}
