// The reason texts of the import's preview.
#include "import/ImportReason.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t NAMED_DESCRIPTION_CHARS = 40;

std::string Days(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

// "same date", "2 days later" (the bank's date after the register's), "1 day earlier".
std::string When(const MatchEvidence& e) {
  // The sign of daysLater picks the word and is dropped before Days sees it, so -1 reads "1 day
  // earlier" and the singular test in Days still works.
  if (e.daysLater == 0) return "same date";
  return e.daysLater > 0 ? Days(e.daysLater) + " later" : Days(-e.daysLater) + " earlier";
}

std::string Evidence(const MatchEvidence& e) {
  return std::string("same amount") + (e.sameNumber ? ", same number, " : ", ") + When(e);
}

std::string Named(const MatchEvidence& e, const std::vector<const TransactionRecord*>& reg,
                  DateFormat format) {
  // registerRow indexes reg with no bounds check, so reg must be the same records in the same
  // order that the matcher was given; a reordered register would name the wrong row.
  return NameRegisterRow(*reg[static_cast<std::size_t>(e.registerRow)], format);
}

std::string NamedCandidates(const MatchDecision& d, const std::vector<const TransactionRecord*>& reg,
                            DateFormat format) {
  std::string names;
  for (const MatchEvidence& e : d.candidates) {
    if (!names.empty()) names += " or ";
    names += Named(e, reg, format);
  }
  return names;
}

std::string PossibleDuplicateReason(const MatchDecision& d, const std::vector<const TransactionRecord*>& reg,
                                    DateFormat format) {
  // All candidates are named in the text, but the evidence after the colon describes only the
  // first of them.
  const MatchEvidence& first = d.candidates.empty() ? d.match : d.candidates.front();
  const std::string head =
      "possible duplicate of " + NamedCandidates(d, reg, format) + ": " + Evidence(first);
  switch (d.why) {
    case MatchWhy::NumbersDiffer: return head + ", but a different number";
    case MatchWhy::Far: return head + ", and no number or word in common";
    default: return head + "; another row fits as well";
  }
}

}  // namespace

std::string NameRegisterRow(const TransactionRecord& record, DateFormat format) {
  DateEntry dates;
  dates.SetDateFormat(format);
  char key[DATE_KEY_SIZE];
  // The key is copied so its last byte can be forced to zero: the conversion then gets a
  // terminated string even if the record's field is full.
  std::memcpy(key, record.dateKey, sizeof key);
  key[sizeof key - 1] = '\0';
  std::string name = dates.DateKeyToText(key);
  // The record's text fields may fill their arrays without a terminator, hence strnlen with the
  // field's size here and for the description.
  const std::size_t numLength = strnlen(record.numText, sizeof record.numText);
  if (numLength > 0) name += " #" + std::string(record.numText, numLength);
  std::string description(record.description, strnlen(record.description, sizeof record.description));
  // The dots come on top of the limit: 45 characters become the first 40 plus "...", 43 in all,
  // while exactly 40 stay whole.
  if (description.size() > NAMED_DESCRIPTION_CHARS)
    description = description.substr(0, NAMED_DESCRIPTION_CHARS) + "...";
  if (!description.empty()) name += " " + description;
  return name;
}

std::string MatchReason(const MatchDecision& d, const std::vector<const TransactionRecord*>& reg,
                        bool fillsNum, const char* num, DateFormat format) {
  switch (d.outcome) {
    case MatchOutcome::Matches: {
      std::string reason = "matches " + Named(d.match, reg, format) + ": " + Evidence(d.match);
      // num is read only when fillsNum is set, and must not be null then.
      if (fillsNum) reason += "; its Num becomes " + std::string(num);
      return reason;
    }
    case MatchOutcome::PossibleDuplicate: return PossibleDuplicateReason(d, reg, format);
    case MatchOutcome::New: break;
  }
  // A new row can still have candidates: register rows of its amount that other rows of the file
  // were matched to. Naming them tells the user why this row was not matched.
  if (d.why == MatchWhy::TakenByOthers && !d.candidates.empty()) {
    return "new: " + NamedCandidates(d, reg, format) + " of the same amount " +
           (d.candidates.size() == 1 ? "matches another row" : "match other rows") + " of the file";
  }
  return "new: the register has no row of this amount near this date";
}

std::string ErrorReason(int line, const std::string& error) {
  return "line " + std::to_string(line) + ": " + error;
}
