// The account-info record's bytes: version text and number, then seven texts, each scrambled
// with ACCOUNT_INFO_KEY, through the typed streams. Also the info file's name for an account.
#pragma once
#include <cstdint>
#include <string>

class SerializerBase;
class DeSerializerBase;
class ByteChannel;
class ExceptionBase;

constexpr int ACCOUNT_INFO_FIELD_COUNT = 7;
extern const char VERSION_TEXT[];  // "VELDRAMX"
extern const int32_t ms_VersionNumber;  // 0xEF11ABCD
extern const unsigned char ACCOUNT_INFO_KEY[9];

// The seven texts of the open account's information, empty at program start.
extern std::string AccountInfoFields[ACCOUNT_INFO_FIELD_COUNT];
void ClearFields();

// Stored byte j = plain byte j - key[j % 9]; unscrambling adds it back.
std::string ScrambleInfoText(const std::string& plain);
std::string UnscrambleInfoText(const std::string& stored);

void SerializeAccountInfo(SerializerBase& out);
// Throws ExceptionsAcctInfoCreditCard 0 (version text) or 1 (version number), or what the
// stream throws; each text is stored in AccountInfoFields as soon as it has been read.
void DeSerializeAccountInfo(DeSerializerBase& in);

// The account file path with "I" before its last four characters; empty when the path has
// fewer than four characters.
std::string InfoPathFor(const char* accountPath);

// How a load of the account-info record ended. Damaged: the typed streams or the version
// refused the input (codes of ExceptionBase), and the file is rewritten with what was read;
// Unreadable: anything else stopped it (memory), and the file is left as it is.
enum class InfoLoad { Loaded, Damaged, Unreadable };

// The loading half of LoadSaved on any channel: clears the fields and reads what the input holds.
InfoLoad LoadAccountInfo(ByteChannel& input);

// "Initialization::LoadSaved ExceptionBase Exception caught", then the exception's own lines.
void LogLoadFailure(const ExceptionBase& e);
