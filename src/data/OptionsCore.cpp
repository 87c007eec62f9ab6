// Defaults, validity and scrambling of the options record.
#include "data/OptionsCore.h"

#include <cstring>

#include "base/BoundedText.h"

// Sets, checks and changes the options record in place. Scrambling subtracts key bytes and
// unscrambling adds them back, so the two must alternate: scrambling twice does not restore a
// field. The password is changed over its whole field, the path only through its terminator, with
// filler behind it. A different key would make the fields of existing files unreadable.
const unsigned char OPTIONS_KEY[PASSWORD_FIELD_SIZE] = {0x5B, 0x17, 0xC3, 0x2E, 0x91, 0x4D, 0xA8, 0x36, 0x72};

namespace {
constexpr std::size_t RECENT_KEY_LENGTH = 8;

// A small linear congruential generator: the same sequence on every platform and compiler.
class FillerGenerator {
 public:
  explicit FillerGenerator(uint32_t seed) : m_State(seed) {}
  unsigned char Next() {
    // Relies on unsigned wrap-around at 32 bits. Seed 0 gives state 2531011, whose upper half is
    // 38, so the first filler byte is 38.
    m_State = m_State * 214013u + 2531011u;
    return static_cast<unsigned char>(((m_State >> 16) & 0x7FFFu) % 254u);
  }

 private:
  uint32_t m_State;
};
}  // namespace

void SetDefaultOptions(OptionsRecord& record) {
  std::memset(&record, 0, sizeof record);
  record.version = OPTIONS_VERSION;
  record.dateFormat = 0;
  record.showState = 1;
  record.startShowState = 1;
  record.windowWidth = 800;
  record.windowHeight = 600;
}

bool IsValidOptions(const OptionsRecord& record) {
  const auto isShowState = [](int32_t s) { return s == 1 || s == 3; };
  return record.version == OPTIONS_VERSION && record.dateFormat >= 0 && record.dateFormat <= 3 &&
         isShowState(record.showState) && isShowState(record.startShowState);
}

void ScramblePassword(OptionsRecord& record) {
  // The arithmetic wraps within a byte: a 0 under key byte 0x5B is stored as 0xA5, and adding 0x5B
  // brings back 0.
  for (std::size_t i = 0; i < PASSWORD_FIELD_SIZE; ++i)
    record.password[i] = static_cast<char>(static_cast<unsigned char>(record.password[i]) - OPTIONS_KEY[i]);
}

void UnscramblePassword(OptionsRecord& record) {
  for (std::size_t i = 0; i < PASSWORD_FIELD_SIZE; ++i)
    record.password[i] = static_cast<char>(static_cast<unsigned char>(record.password[i]) + OPTIONS_KEY[i]);
  if (std::memchr(record.password, 0, PASSWORD_FIELD_SIZE) == nullptr)
    record.password[PASSWORD_FIELD_SIZE - 1] = '\0';
}

void ScrambleRecentPath(OptionsRecord& record) {
  unsigned char* field = reinterpret_cast<unsigned char*>(record.recentPath);
  // The length is taken before the loop overwrites the terminator that marks it.
  FillerGenerator filler(static_cast<uint32_t>(FieldLength(record.recentPath)));
  std::size_t k = 0;
  bool terminatorPassed = false;
  for (std::size_t i = 0; i < RECENT_PATH_SIZE; ++i) {
    if (terminatorPassed) {
      field[i] = filler.Next();
      continue;
    }
    // Tested before the subtraction, which turns the zero into another value. The terminator is
    // itself scrambled, and filler starts with the byte after it.
    const bool wasZero = field[i] == 0;
    field[i] = static_cast<unsigned char>(field[i] - OPTIONS_KEY[k]);
    k = (k + 1) % RECENT_KEY_LENGTH;
    terminatorPassed = wasZero;
  }
}

void UnscrambleRecentPath(OptionsRecord& record) {
  unsigned char* field = reinterpret_cast<unsigned char*>(record.recentPath);
  std::size_t k = 0;
  std::size_t i = 0;
  for (; i < RECENT_PATH_SIZE; ++i) {
    field[i] = static_cast<unsigned char>(field[i] + OPTIONS_KEY[k]);
    k = (k + 1) % RECENT_KEY_LENGTH;
    if (field[i] == 0) break;
  }
  // When no zero came out, i equals the field size and there is no tail to clear; only the last
  // byte is then forced to zero.
  if (i < RECENT_PATH_SIZE) std::memset(field + i, 0, RECENT_PATH_SIZE - i);
  field[RECENT_PATH_SIZE - 1] = 0;
}

void RebaseRecentPath(OptionsRecord& record, const char* folder) {
  const char* separator = std::strrchr(record.recentPath, '\\');
  char name[RECENT_PATH_SIZE];
  // The name is copied out first because separator points into the field that is cleared below.
  // With folder "D:\Data\", "C:\Old\Home.x" becomes "D:\Data\Home.x".
  CopyText(name, separator ? separator + 1 : record.recentPath);
  char rebased[RECENT_PATH_SIZE];
  const bool fits = CopyText(rebased, folder) && AppendText(rebased, name);
  std::memset(record.recentPath, 0, RECENT_PATH_SIZE);
  if (fits) CopyText(record.recentPath, rebased);
}

void RecordCurrentAccount(OptionsRecord& record, const char* currentAccountPath) {
  // The count stops at the field size, so a path with no room for its terminator matches neither
  // branch and the earlier path stays.
  const std::size_t length = strnlen(currentAccountPath, RECENT_PATH_SIZE);
  if (length == 0) {
    std::memset(record.recentPath, 0, RECENT_PATH_SIZE);
  } else if (length > 3 && length < RECENT_PATH_SIZE) {
    std::memset(record.recentPath, 0, RECENT_PATH_SIZE);
    std::memcpy(record.recentPath, currentAccountPath, length);
  }
}

void ApplyShowState(OptionsRecord& record, int sizeType) {
  if (sizeType == 2) record.showState = 3;
  if (sizeType == 0) record.showState = 1;
}
