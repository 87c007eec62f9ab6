// Matching a statement's rows with the rows the register already holds: deterministic, one to
// one, and with the evidence for every decision. Identical rows of one file are all real, so
// the k-th of several equal rows may only match the k-th equal register row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "import/MatchRows.h"

// A register row is a candidate for a statement row of the same amount, to the cent, when it is
// dated from MATCH_DAYS_BEFORE days before the bank's date to MATCH_DAYS_AFTER days after it, or
// when both carry the same check number and lie within MATCH_NUMBER_DAYS of each other.
constexpr int MATCH_DAYS_BEFORE = 7;
constexpr int MATCH_DAYS_AFTER = 3;
constexpr int MATCH_NUMBER_DAYS = 90;
// A candidate with no number and no word in common further away than this is only a possible
// duplicate.
constexpr int MATCH_WEAK_DAYS = 3;
// The nearest candidates weighed for one row under each of the two rules; more than this many
// rows of one amount within the window only happen in a register of many equal rows.
constexpr std::size_t MATCH_NEAREST = 8;
// The candidates a possible duplicate lists.
constexpr std::size_t MATCH_LISTED = 3;

enum class MatchOutcome { New, Matches, PossibleDuplicate };

enum class MatchWhy {
  NoCandidate,  // New: the register holds nothing of the amount near the date or with the number
  TakenByOthers,  // New: its candidates are better matches of other rows of the file
  Matched,  // Matches
  Ambiguous,  // Possible duplicate: another register row, or another row of the file, fits as well
  NumbersDiffer,  // Possible duplicate: both have a check number, and they differ
  Far,  // Possible duplicate: days apart, and neither a number nor a word in common
};

// How a statement row compares with one register row.
struct MatchEvidence {
  std::int32_t registerRow = -1;  // index into the register's MatchRows
  bool identical = false;
  bool sameNumber = false;
  bool numbersDiffer = false;
  std::int32_t daysLater = 0;  // the bank's date less the register's
  std::int32_t wordsAgree = 0;
};

struct MatchDecision {
  MatchOutcome outcome = MatchOutcome::New;
  MatchWhy why = MatchWhy::NoCandidate;
  MatchEvidence match;  // Matches: the register row it matches
  // Possible duplicate: the candidates, the best first; New, TakenByOthers: those taken.
  std::vector<MatchEvidence> candidates;
};

// One decision per statement row. Candidates are scored by the same number, then the nearer
// date, then the more words in common, and assigned best first over the whole file; no register
// row is used twice. O((n + m) log(n + m)) for n statement and m register rows.
std::vector<MatchDecision> MatchStatementRows(const MatchRows& statement, const MatchRows& reg);
