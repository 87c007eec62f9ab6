// OptionsRecord: the whole content of Options.dta, 813 bytes, and the settings in memory.
#pragma once
#include <cstddef>
#include <cstdint>

// Fixes the byte layout that the options file and the settings in memory share. The record is read
// and written as one raw block, so a change of field order, type or size changes the file format
// as well.
constexpr int32_t OPTIONS_VERSION = -3;
constexpr std::size_t OPTIONS_RECORD_SIZE = 813;
constexpr std::size_t RECENT_PATH_SIZE = 772;
constexpr std::size_t PASSWORD_FIELD_SIZE = 9;  // 8 characters and a zero

#pragma pack(push, 1)
// Eight 4-byte numbers make 32 bytes, the path brings that to 804 and the password to 813. Without
// the packing the size would be rounded up to 816.
struct OptionsRecord {
  int32_t version;  // OPTIONS_VERSION
  int32_t dateFormat;  // 0..3
  int32_t showState;  // 1 normal, 3 maximised
  int32_t startShowState;  // 1 or 3
  int32_t windowLeft;
  int32_t windowTop;
  int32_t windowWidth;
  int32_t windowHeight;
  char recentPath[RECENT_PATH_SIZE];  // scrambled on disk
  char password[PASSWORD_FIELD_SIZE];  // scrambled on disk
};
#pragma pack(pop)

// These checks stop the build when a field moves, before existing files could be read into the
// wrong fields.
static_assert(sizeof(OptionsRecord) == OPTIONS_RECORD_SIZE, "OptionsRecord is a file layout");
static_assert(offsetof(OptionsRecord, version) == 0, "version");
static_assert(offsetof(OptionsRecord, dateFormat) == 4, "dateFormat");
static_assert(offsetof(OptionsRecord, showState) == 8, "showState");
static_assert(offsetof(OptionsRecord, startShowState) == 12, "startShowState");
static_assert(offsetof(OptionsRecord, windowLeft) == 16, "windowLeft");
static_assert(offsetof(OptionsRecord, windowTop) == 20, "windowTop");
static_assert(offsetof(OptionsRecord, windowWidth) == 24, "windowWidth");
static_assert(offsetof(OptionsRecord, windowHeight) == 28, "windowHeight");
static_assert(offsetof(OptionsRecord, recentPath) == 32, "recentPath");
static_assert(offsetof(OptionsRecord, password) == 804, "password");
