// The shared pieces of the QIF and CSV writers: the rows written, date keys, amount texts, field
// texts and the Windows-1252 to UTF-8 conversion.
#include "data/ExportText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "data/TransactionList.h"

namespace {
// Windows-1252's 0x80..0x9F; the five bytes it leaves undefined keep their C1 code points, as
// the system's own conversion does.
constexpr std::uint16_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int Digits(const char* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

void AppendCodePoint(std::string& out, std::uint16_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
}  // namespace

int ForEachExportedRow(const TransactionList& list,
                       const std::function<void(const TransactionRecord& record, Amount balance)>& write) {
  int damaged = 0;
  // The balance of the All view, whichever view the register shows.
  Amount balance = 0;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) {
    if (IsRowToTypeIn(list, node)) continue;
    const TransactionRecord& record = *node->record;
    const Amount next = NextRunningBalance(balance, record);
    if (!std::isfinite(record.payment) || !std::isfinite(record.deposit) || !std::isfinite(next)) {
      ++damaged;
      continue;
    }
    balance = next;
    write(record, balance);
  }
  return damaged;
}

bool SplitDateKey(const char* key, std::size_t size, ExportDate& date) {
  if (size < 8) return false;
  for (int i = 0; i < 8; ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
  }
  date.year = Digits(key, 4);
  date.month = Digits(key + 4, 2);
  date.day = Digits(key + 6, 2);
  return true;
}

std::string ExportAmountText(Amount value) {
  // Any finite double fits: at most 309 digits before the point.
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  if (std::strcmp(text, "-0.00") == 0) return "0.00";
  return text;
}

std::string FieldText(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}

void AppendUtf8FromWindows1252(std::string& out, const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) out += c;
    else if (byte < 0xA0) AppendCodePoint(out, WINDOWS_1252_HIGH[byte - 0x80]);
    else AppendCodePoint(out, byte);
  }
}
