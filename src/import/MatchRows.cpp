// Rows as the matcher weighs them: the day number from the record's year and day of the year
// (what the register sorts by), the cents of its amounts, its check number, and its words.
#include "import/MatchRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "values/Numbers.h"

namespace {

constexpr double LARGEST_AMOUNT = 1e13;  // beyond it no amount of a register is a number of cents
constexpr std::uint32_t LAST_YEAR = 9999;
constexpr std::uint32_t LAST_DAY_OF_YEAR = 366;
constexpr std::size_t LONGEST_NUMBER = 18;  // digits that fit the 64-bit number

constexpr std::uint32_t FNV32_BASIS = 2166136261u;
constexpr std::uint32_t FNV32_PRIME = 16777619u;
constexpr std::uint64_t FNV64_BASIS = 14695981039346656037ull;
constexpr std::uint64_t FNV64_PRIME = 1099511628211ull;

// Whole years before this one at 365 days, plus their Gregorian leap days. For 2001, y is 2000:
// 730000 + 500 - 20 + 5 = 730485.
std::int32_t DaysBeforeYear(std::int32_t year) {
  const std::int32_t y = year - 1;
  return 365 * y + y / 4 - y / 100 + y / 400;
}

bool DayNumber(const TransactionRecord& record, std::int32_t& day) {
  if (record.dateKey[0] == '\0' || record.year == 0 || record.year > LAST_YEAR) return false;
  if (record.dayOfYear == 0 || record.dayOfYear > LAST_DAY_OF_YEAR) return false;
  // Day numbers run on across the new year: day 366 of 2000 is 730119 + 366 = 730485 and day 1 of
  // 2001 is 730486, so subtracting them gives 1.
  day = DaysBeforeYear(record.year) + record.dayOfYear;
  return true;
}

bool Cents(double amount, std::int64_t& cents) {
  // The check must precede the rounding, as llround has no defined result for NaN or for values
  // outside its range.
  if (!std::isfinite(amount) || std::fabs(amount) > LARGEST_AMOUNT) return false;
  // Rounding, not truncation: 0.29 * 100 comes out just under 29 in a double and would lose a cent
  // if cut.
  cents = std::llround(amount * 100);
  return true;
}

// Windows-1252 letters and digits make words; the rest separates them.
bool IsWordByte(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // From 0xC0 up all are letters but the signs × and ÷; the line below picks the letters lying
  // among the punctuation of 0x80..0x9F.
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Upper-case letters of ASCII and of Windows-1252 to lower case.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  // Ÿ is the exception to both offsets above: its lower case lies at the very end of the code
  // page.
  if (c == 0x9F) return 0xFF;
  return c;
}

// The digits of a trailing " (#number)"; 0 when the description ends otherwise.
std::uint64_t TrailingNumber(const char* text, std::size_t length) {
  // The shortest form is "(#5)", four bytes. The space before the parenthesis is not checked.
  if (length < 4 || text[length - 1] != ')') return 0;
  std::size_t start = length - 1;
  while (start > 0 && IsDecimalDigit(text[start - 1])) --start;
  const std::size_t digits = length - 1 - start;
  if (digits == 0 || digits > LONGEST_NUMBER || start < 2 || text[start - 1] != '#' || text[start - 2] != '(')
    return 0;
  std::uint64_t number = 0;
  for (std::size_t i = start; i < length - 1; ++i)
    number = number * 10 + static_cast<unsigned>(text[i] - '0');
  return number;
}

}  // namespace

void MatchRows::Reserve(std::size_t rows) {
  m_Rows.reserve(rows);
  // Four words a row is only a guess at capacity; the pool grows when descriptions hold more.
  m_Words.reserve(rows * 4);
}

void MatchRows::Add(const TransactionRecord& record) {
  MatchRow row;
  std::int64_t deposit = 0;
  std::int64_t payment = 0;
  const bool depositIsCents = Cents(record.deposit, deposit);
  const bool amounts = Cents(record.payment, payment) && depositIsCents;
  row.cents = amounts ? deposit - payment : 0;
  // If either amount is unusable the row stays undated with 0 cents, which keeps that 0 from being
  // taken for a real amount.
  row.dated = amounts && DayNumber(record, row.day);
  const char* text = record.description;
  const std::size_t length = strnlen(text, sizeof record.description);
  row.number = record.numValue != 0 ? record.numValue : TrailingNumber(text, length);

  // The row keeps an index into the shared pool, not a pointer, because the pool may move as it
  // grows.
  row.firstWord = static_cast<std::uint32_t>(m_Words.size());
  // One pass makes two hashes: one per word for counting shared words, and one over the whole text
  // in reading order. "Shop-A" and "shop a" get equal keys, "a shop" another.
  std::uint64_t key = FNV64_BASIS;
  for (std::size_t i = 0; i < length;) {
    if (!IsWordByte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::uint32_t word = FNV32_BASIS;
    for (; i < length && IsWordByte(static_cast<unsigned char>(text[i])); ++i) {
      const unsigned char c = Lower(static_cast<unsigned char>(text[i]));
      word = (word ^ c) * FNV32_PRIME;
      key = (key ^ c) * FNV64_PRIME;
    }
    key = (key ^ 0x20u) * FNV64_PRIME;  // the words' boundaries count, not the separators
    m_Words.push_back(word);
  }
  const auto first = m_Words.begin() + row.firstWord;
  // Only this row's tail of the pool is sorted and stripped of repeats, so the words of earlier
  // rows stay where their indexes point. "pay to pay" keeps two words.
  std::sort(first, m_Words.end());
  m_Words.erase(std::unique(first, m_Words.end()), m_Words.end());
  row.wordCount = static_cast<std::uint32_t>(m_Words.size() - row.firstWord);
  row.textKey = key;
  m_Rows.push_back(row);
}

int MatchRows::WordsAgree(const MatchRows& a, std::size_t i, const MatchRows& b, std::size_t j) {
  const MatchRow& ra = a.m_Rows[i];
  const MatchRow& rb = b.m_Rows[j];
  const std::uint32_t* p = a.m_Words.data() + ra.firstWord;
  const std::uint32_t* pEnd = p + ra.wordCount;
  const std::uint32_t* q = b.m_Words.data() + rb.firstWord;
  const std::uint32_t* qEnd = q + rb.wordCount;
  int agree = 0;
  // Walks both lists at once, stepping past the smaller hash. This counts correctly only because
  // Add left each list ascending and without repeats.
  while (p < pEnd && q < qEnd) {
    if (*p < *q) {
      ++p;
    } else if (*q < *p) {
      ++q;
    } else {
      ++agree;
      ++p;
      ++q;
    }
  }
  return agree;
}

bool IdenticalRows(const MatchRow& a, const MatchRow& b) {
  // Both rows must be dated: undated rows have day 0 and may have 0 cents, and would otherwise
  // look identical when their texts agree.
  return a.dated && b.dated && a.day == b.day && a.cents == b.cents && a.number == b.number &&
         a.textKey == b.textKey;
}
