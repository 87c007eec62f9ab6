// Serializing, reading back and scrambling the seven account-info texts.
#include "data/AccountInfoCore.h"

#include <cstring>

#include "data/DeSerializer.h"
#include "data/ErrorReporter.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"
#include "base/Log.h"

const char VERSION_TEXT[] = "VELDRAMX";
// The cast makes the value negative as a signed 32-bit number, so the %i in the load's log line
// prints it as -284054579.
const int32_t ms_VersionNumber = static_cast<int32_t>(0xEF11ABCDu);
const unsigned char ACCOUNT_INFO_KEY[9] = {0x3D, 0xA2, 0x19, 0x7C, 0xE4, 0x58, 0x0B, 0xC6, 0x93};

std::string AccountInfoFields[ACCOUNT_INFO_FIELD_COUNT];

void ClearFields() {
  for (std::string& field : AccountInfoFields) field.clear();
}

std::string ScrambleInfoText(const std::string& plain) {
  std::string stored(plain);
  // The key restarts with each text and repeats every nine bytes. The subtraction wraps at 256:
  // 'A' (0x41) at j = 1 minus 0xA2 is stored as 0x9F. A '=' (0x3D) at j = 0 becomes a zero byte,
  // so the result must be handled by its size, not as a C string.
  for (std::size_t j = 0; j < stored.size(); ++j)
    stored[j] = static_cast<char>(static_cast<unsigned char>(stored[j]) - ACCOUNT_INFO_KEY[j % 9]);
  return stored;
}

std::string UnscrambleInfoText(const std::string& stored) {
  std::string plain(stored);
  // The wrap undoes itself: 0x9F + 0xA2 is 0x141, of which the low byte 0x41 is kept.
  for (std::size_t j = 0; j < plain.size(); ++j)
    plain[j] = static_cast<char>(static_cast<unsigned char>(plain[j]) + ACCOUNT_INFO_KEY[j % 9]);
  return plain;
}

void SerializeAccountInfo(SerializerBase& out) {
  out.PutString(VERSION_TEXT);
  out.PutLong(ms_VersionNumber);
  for (const std::string& field : AccountInfoFields) out.PutString(ScrambleInfoText(field));
}

void DeSerializeAccountInfo(DeSerializerBase& in) {
  if (in.GetString() != VERSION_TEXT) {
    LogMessage("AcctInfoCreditCard::DeSerialize: VersionText is wrong");
    throw ExceptionsAcctInfoCreditCard(0);
  }
  const int32_t versionNumber = in.GetLong();
  LogMessage("versionNumber %i  ms_VersionNumber %i", static_cast<int>(versionNumber),
             static_cast<int>(ms_VersionNumber));
  if (versionNumber != ms_VersionNumber) throw ExceptionsAcctInfoCreditCard(1);
  // When a read throws partway, the texts already stored stay: a failure at the third leaves two,
  // and the rebuilding save then keeps those two.
  for (std::string& field : AccountInfoFields) field = UnscrambleInfoText(in.GetString());
}

std::string InfoPathFor(const char* accountPath) {
  const std::size_t length = std::strlen(accountPath);
  // Keeps length - 4 from wrapping around, as std::size_t is unsigned. "CHECK1.TVL" splits into
  // "CHECK1" and ".TVL".
  if (length < 4) return std::string();
  std::string path(accountPath, length - 4);
  path += 'I';
  path.append(accountPath + length - 4, 4);
  return path;
}

void LogLoadFailure(const ExceptionBase& e) {
  LogException("Initialization::LoadSaved ExceptionBase Exception caught", e);
}

InfoLoad LoadAccountInfo(ByteChannel& input) {
  ClearFields();
  try {
    // Built inside the try, so that whatever the constructor throws also ends as an InfoLoad
    // result.
    DeSerializer in(input);
    DeSerializeAccountInfo(in);
    return InfoLoad::Loaded;
  } catch (ExceptionBase& e) {
    LogLoadFailure(e);
    return InfoLoad::Damaged;
  } catch (...) { LogMessage("Initialization::LoadSaved: reading stopped"); }
  return InfoLoad::Unreadable;
}
