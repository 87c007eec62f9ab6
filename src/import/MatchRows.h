// The light view of rows that the import's matcher weighs: the date as a day number, the amount
// in cents, the check number and the words of the description, for a statement's mapped rows
// and for the register's rows alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/TransactionRecord.h"

// One row as the matcher weighs it.
struct MatchRow {
  bool dated = false;  // a row without a valid date, or with an amount of no cents, is never matched
  std::int32_t day = 0;  // days from the start of the calendar: differences are days apart
  std::int64_t cents = 0;  // the deposit less the payment, each to the nearest cent (0 for no number)
  std::uint64_t number = 0;  // the check number, 0 for none
  std::uint64_t textKey = 0;  // the description's words in order: equal for equal descriptions
  std::uint32_t firstWord = 0;  // the row's words in the pool of its MatchRows
  std::uint32_t wordCount = 0;
};

// One side of a match, built from records: a statement's mapped rows or the register's rows.
class MatchRows {
 public:
  void Reserve(std::size_t rows);
  // The check number is the Num, or the " (#number)" at the end of the description that a number
  // too long for the Num became.
  void Add(const TransactionRecord& record);
  std::size_t size() const { return m_Rows.size(); }
  const MatchRow& operator[](std::size_t i) const { return m_Rows[i]; }
  // How many different words the descriptions of row i of a and row j of b share (letters
  // compared without case).
  static int WordsAgree(const MatchRows& a, std::size_t i, const MatchRows& b, std::size_t j);

 private:
  std::vector<MatchRow> m_Rows;
  std::vector<std::uint32_t> m_Words;  // each row's different words, hashed, in ascending order
};

// Same date, amount, number and description.
bool IdenticalRows(const MatchRow& a, const MatchRow& b);
