// ACCOUNTDATA: the 128-byte header at the start of every account file.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr unsigned char ACCOUNT_FILE_MARK = 0xFE;
constexpr std::size_t ACCOUNT_NAME_SIZE = 89;  // 88 characters and a zero

#pragma pack(push, 1)
struct ACCOUNTDATA {
  unsigned char fileMark;  // always 0xFE
  unsigned char zero;  // always 0
  char accountName[ACCOUNT_NAME_SIZE];
  double statementBalance;  // ending balance of the last statement, as typed at creation
  char statementDate[9];  // date key of the statement date
  uint16_t statementYear;
  uint16_t statementDayOfYear;
  unsigned char reserved[16];  // kept exactly as read
};
#pragma pack(pop)

static_assert(sizeof(ACCOUNTDATA) == 128, "ACCOUNTDATA is a file layout");
static_assert(offsetof(ACCOUNTDATA, fileMark) == 0, "fileMark");
static_assert(offsetof(ACCOUNTDATA, zero) == 1, "zero");
static_assert(offsetof(ACCOUNTDATA, accountName) == 2, "accountName");
static_assert(offsetof(ACCOUNTDATA, statementBalance) == 91, "statementBalance");
static_assert(offsetof(ACCOUNTDATA, statementDate) == 99, "statementDate");
static_assert(offsetof(ACCOUNTDATA, statementYear) == 108, "statementYear");
static_assert(offsetof(ACCOUNTDATA, statementDayOfYear) == 110, "statementDayOfYear");
static_assert(offsetof(ACCOUNTDATA, reserved) == 112, "reserved");
