// The mapping of a statement's row to a register row. Texts come in as UTF-8 and go into the
// record as the register's Windows-1252; every field is written as the register's own input
// writes it, so that a row imported twice is the same bytes twice.
#include "import/ImportMapping.h"

#include <cstdlib>
#include <cstring>

#include "import/TextDecoding.h"
#include "base/BoundedText.h"
#include "values/DateEntry.h"
#include "values/Numbers.h"

namespace {

constexpr int FIRST_YEAR = 1000;  // the register's four-digit years
constexpr int LAST_YEAR = 7999;
constexpr std::size_t DATE_KEY_DIGITS = 8;
const char* const MEMO_SEPARATOR = " - ";

// Control characters, DEL and the no-break space are white space in a description.
bool IsBlank(unsigned char c) { return c <= 0x20 || c == 0x7F || c == 0xA0; }

// Windows-1252 text on one line: each run of white space one space, none at either end.
std::string Tidy(const std::string& text) {
  std::string out;
  bool pendingSpace = false;
  for (const char c : text) {
    if (IsBlank(static_cast<unsigned char>(c))) {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out += c;
  }
  return out;
}

std::string TidyUtf8(const std::string& text) { return Tidy(Utf8ToWindows1252(text)); }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text begins with start, letters compared without case.
bool StartsWith(const std::string& text, const std::string& start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (LowerAscii(text[i]) != LowerAscii(start[i])) return false;
  }
  return true;
}

bool IsAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDecimalDigit(c)) return false;
  }
  return true;
}

// The payee, or the memo when there is no payee or the payee is only the memo's beginning (OFX
// 1.x cuts NAME at 32 characters and leaves the whole text in MEMO); the memo after the payee
// when the user asks for it and it says something more.
std::string DescriptionBody(const std::string& payee, const std::string& memo, bool addMemo) {
  if (payee.empty() || StartsWith(memo, payee)) return memo;
  if (!addMemo || memo.empty() || StartsWith(payee, memo)) return payee;
  return payee + MEMO_SEPARATOR + memo;
}

// The body and the number that did not fit the Num column, cut to what the register keeps.
// The number is evidence for the match of a later import, so the body gives way first.
void StoreDescription(const std::string& body, const std::string& suffix, MappedRow& mapped) {
  std::string text = body.empty() && !suffix.empty() ? suffix.substr(1) : body + suffix;
  if (text.size() > IMPORT_DESCRIPTION_CHARS) {
    const std::size_t tail = !body.empty() && suffix.size() < IMPORT_DESCRIPTION_CHARS ? suffix.size() : 0;
    const std::size_t keep = IMPORT_DESCRIPTION_CHARS - tail;
    std::string kept = text.substr(0, keep);
    mapped.cutOff = text.substr(keep, text.size() - keep - tail);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    text = kept + text.substr(text.size() - tail);
    mapped.descriptionCut = true;
  }
  CopyText(mapped.record.description, text.c_str());
}

// A numeric check number of at most four digits is the Num; any other goes at the end of the
// description as " (#number)". Banks write 0 (or 0000) for a transaction without a check.
std::string StoreNum(const std::string& checkNumber, TransactionRecord& record) {
  const std::string number = TidyUtf8(checkNumber);
  if (number.empty() || number.find_first_not_of('0') == std::string::npos) return std::string();
  if (IsAllDigits(number) && number.size() <= IMPORT_NUM_DIGITS) {
    CopyText(record.numText, number.c_str());
    record.numValue = static_cast<std::uint16_t>(ParseInteger(record.numText));
    return std::string();
  }
  return " (#" + number + ")";
}

std::string CentsText(std::int64_t cents) {
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char text[32];
  FormatText(text, "%s%llu.%02llu", cents < 0 ? "-" : "", static_cast<unsigned long long>(magnitude / 100),
             static_cast<unsigned long long>(magnitude % 100));
  return text;
}

// The amount as a payment or deposit, its sign turned when the user says the bank wrote them the
// wrong way round; false when the register could not take it.
bool StoreAmount(std::int64_t written, bool wrongSign, MappedRow& mapped) {
  if (written > ENTRY_LIMIT_CENTS || written < -ENTRY_LIMIT_CENTS) {
    mapped.error = "the amount " + CentsText(written) + " is beyond 999,999.99";
    return false;
  }
  const std::int64_t cents = wrongSign ? -written : written;
  mapped.cents = cents;
  if (cents < 0) mapped.record.payment = AmountOfCents(-cents);
  if (cents > 0) mapped.record.deposit = AmountOfCents(cents);
  return true;
}

}  // namespace

Amount AmountOfCents(std::int64_t cents) { return ParseDecimal(CentsText(cents).c_str()); }

namespace {
// The date of an eight-digit key "YYYYMMDD" into the record's key, year and day of the year;
// false, with the record untouched, when the key is no date the register can hold.
bool StoreImportedDate(const std::string& key, TransactionRecord& record) {
  if (key.size() != DATE_KEY_DIGITS || !IsAllDigits(key)) return false;
  const int year = std::atoi(key.substr(0, 4).c_str());
  const int month = std::atoi(key.substr(4, 2).c_str());
  const int day = std::atoi(key.substr(6, 2).c_str());
  if (year < FIRST_YEAR || year > LAST_YEAR || day < 1 || day > DaysInMonth(month, year)) return false;
  int dayOfYear = day;
  for (int earlier = 1; earlier < month; ++earlier) dayOfYear += DaysInMonth(earlier, year);
  CopyText(record.dateKey, key.c_str());
  record.year = static_cast<std::uint16_t>(year);
  record.dayOfYear = static_cast<std::uint16_t>(dayOfYear);
  return true;
}
}  // namespace

MappedRow MapImportedRow(const ImportedRow& row, const MappingChoices& choices) {
  MappedRow mapped;
  std::memset(&mapped.record, 0, sizeof mapped.record);
  if (!row.error.empty()) {
    mapped.error = row.error;
    return mapped;
  }
  if (!StoreImportedDate(row.dateKey, mapped.record)) {
    mapped.error = "the date \"" + row.dateKey + "\" is no date the register can hold";
    return mapped;
  }
  if (!StoreAmount(row.cents, choices.wrongSign, mapped)) return mapped;
  const std::string suffix = StoreNum(row.checkNumber, mapped.record);
  StoreDescription(DescriptionBody(TidyUtf8(row.payee), TidyUtf8(row.memo), choices.addMemo), suffix, mapped);
  if (row.reconciled || choices.markReconciled) mapped.record.mark[0] = 'R';
  return mapped;
}
