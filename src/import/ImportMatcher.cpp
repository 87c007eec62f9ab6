// The matcher in two passes. First the identical rows: sorted by date, amount, number and
// description on both sides, the k-th of a group of equal statement rows pairs with the k-th
// equal register row. Then every other statement row weighs the nearest free register rows of
// its amount under the date and the number rules; the pairs are sorted best first and taken
// while both rows are free. Sorting dominates: O((n + m) log(n + m)).
#include "import/ImportMatcher.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr std::int32_t NONE = -1;
constexpr std::uint32_t MAX_DISTANCE = 255;
constexpr std::uint32_t MAX_WORDS = 255;

// One statement row and one candidate with its score: higher is better.
struct Pair {
  std::int32_t statement;
  std::int32_t reg;
  std::uint32_t score;
};

// A candidate with neither a number nor a word in common, further off than a few days.
bool IsFar(const MatchEvidence& e) {
  return !e.sameNumber && e.wordsAgree == 0 && std::abs(e.daysLater) > MATCH_WEAK_DAYS;
}

// The score packs, from the most significant end: the rank (3 the same number, 2 no conflict,
// 1 far, 0 two different numbers: the weak candidates after every other), the nearness of the
// dates and the words in common.
std::uint32_t Score(const MatchEvidence& e) {
  const std::uint32_t rank = e.sameNumber ? 3 : e.numbersDiffer ? 0 : IsFar(e) ? 1 : 2;
  const std::uint32_t distance = std::min<std::uint32_t>(std::abs(e.daysLater), MAX_DISTANCE);
  const std::uint32_t words = std::min<std::uint32_t>(static_cast<std::uint32_t>(e.wordsAgree), MAX_WORDS);
  return rank << 16 | (MAX_DISTANCE - distance) << 8 | words;
}

// Where a row sorts among the rows of its side, held side by side so that the sorts and the
// searches read memory in order. Ties fall to the row's place in the file or the list.
struct Identity {  // the first pass: equal rows together
  std::int64_t cents;
  std::uint64_t number;
  std::uint64_t textKey;
  std::int32_t day;
  std::int32_t row;
  bool SameRowAs(const Identity& o) const {
    return cents == o.cents && number == o.number && textKey == o.textKey && day == o.day;
  }
  bool operator<(const Identity& o) const {
    return std::tie(cents, number, textKey, day, row) < std::tie(o.cents, o.number, o.textKey, o.day, o.row);
  }
};
struct ByAmount {  // the date rule: by amount, then date
  std::int64_t cents;
  std::int32_t day;
  std::int32_t row;
  bool operator<(const ByAmount& o) const {
    return std::tie(cents, day, row) < std::tie(o.cents, o.day, o.row);
  }
};
struct ByNumber {  // the number rule: by amount, number, then date
  std::int64_t cents;
  std::uint64_t number;
  std::int32_t day;
  std::int32_t row;
  bool operator<(const ByNumber& o) const {
    return std::tie(cents, number, day, row) < std::tie(o.cents, o.number, o.day, o.row);
  }
};

// The dated rows of one side, equal rows together in the order of the file or list.
std::vector<Identity> InIdentityOrder(const MatchRows& rows) {
  std::vector<Identity> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MatchRow& r = rows[i];
    if (r.dated) order.push_back({r.cents, r.number, r.textKey, r.day, static_cast<std::int32_t>(i)});
  }
  std::sort(order.begin(), order.end());
  return order;
}

class Matcher {
 public:
  Matcher(const MatchRows& statement, const MatchRows& reg)
      : m_Statement(statement),
        m_Reg(reg),
        m_Decisions(statement.size()),
        m_Assigned(statement.size(), NONE),
        m_UsedBy(reg.size(), NONE),
        m_TakenAsIdentical(reg.size(), false) {}

  std::vector<MatchDecision> Run() {
    PairIdenticalRows();
    IndexFreeRows();
    CollectPairs();
    AssignBestFirst();
    Decide();
    return std::move(m_Decisions);
  }

 private:
  MatchEvidence EvidenceOf(std::int32_t s, std::int32_t r) const {
    const MatchRow& a = m_Statement[s];
    const MatchRow& b = m_Reg[r];
    MatchEvidence e;
    e.registerRow = r;
    e.identical = IdenticalRows(a, b);
    e.sameNumber = a.number != 0 && a.number == b.number;
    e.numbersDiffer = a.number != 0 && b.number != 0 && a.number != b.number;
    e.daysLater = a.day - b.day;
    e.wordsAgree = MatchRows::WordsAgree(m_Statement, s, m_Reg, r);
    return e;
  }

  // The k-th of each group of equal statement rows with the k-th equal register row.
  void PairIdenticalRows() {
    const std::vector<Identity> statement = InIdentityOrder(m_Statement);
    const std::vector<Identity> reg = InIdentityOrder(m_Reg);
    std::size_t i = 0, j = 0;
    while (i < statement.size() && j < reg.size()) {
      const Identity& a = statement[i];
      const Identity& b = reg[j];
      if (a.SameRowAs(b)) {
        PairIdentical(a.row, b.row);
        ++i;
        ++j;
      } else if (a < b) {
        ++i;
      } else {
        ++j;
      }
    }
  }

  void PairIdentical(std::int32_t s, std::int32_t r) {
    m_TakenAsIdentical[r] = true;
    MatchDecision& d = m_Decisions[s];
    d.outcome = MatchOutcome::Matches;
    d.why = MatchWhy::Matched;
    d.match = EvidenceOf(s, r);
  }

  // The free dated register rows by amount and date, and those with a number by amount, number
  // and date.
  void IndexFreeRows() {
    for (std::size_t i = 0; i < m_Reg.size(); ++i) {
      const MatchRow& r = m_Reg[i];
      if (!r.dated || m_TakenAsIdentical[i]) continue;
      const std::int32_t row = static_cast<std::int32_t>(i);
      m_ByAmount.push_back({r.cents, r.day, row});
      if (r.number != 0) m_ByNumber.push_back({r.cents, r.number, r.day, row});
    }
    std::sort(m_ByAmount.begin(), m_ByAmount.end());
    std::sort(m_ByNumber.begin(), m_ByNumber.end());
    RankStatementRowsOnTheirDay();
  }

  // Each statement row's place among the statement rows of its amount and day, in file order.
  void RankStatementRowsOnTheirDay() {
    std::vector<ByAmount> rows;
    for (std::size_t i = 0; i < m_Statement.size(); ++i) {
      if (m_Statement[i].dated)
        rows.push_back({m_Statement[i].cents, m_Statement[i].day, static_cast<std::int32_t>(i)});
    }
    std::sort(rows.begin(), rows.end());
    m_RankOnDay.assign(m_Statement.size(), 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const bool sameDay = rows[i].cents == rows[i - 1].cents && rows[i].day == rows[i - 1].day;
      if (sameDay) m_RankOnDay[rows[i].row] = m_RankOnDay[rows[i - 1].row] + 1;
    }
  }

  // From the rows of [lo, hi) (one amount, in date order) the MATCH_NEAREST nearest to day, a
  // whole day at a time, nearest first. Within a day's rows the k-th statement row of its amount
  // and day starts at the k-th, so that more equal payments on a day than are weighed still find
  // one register row each.
  template <typename Key>
  static void TakeNearest(typename std::vector<Key>::const_iterator lo,
                          typename std::vector<Key>::const_iterator hi, std::int32_t day, std::size_t k,
                          std::vector<std::int32_t>& out) {
    auto right = std::partition_point(lo, hi, [&](const Key& key) { return key.day < day; });
    auto left = right;
    std::size_t taken = 0;
    while (taken < MATCH_NEAREST && (left != lo || right != hi)) {
      const bool takeLeft = right == hi || (left != lo && day - (left - 1)->day <= right->day - day);
      auto first = left;
      auto last = right;
      if (takeLeft) {
        const std::int32_t blockDay = (left - 1)->day;
        first = std::partition_point(lo, left, [&](const Key& key) { return key.day < blockDay; });
        last = left;
        left = first;
      } else {
        const std::int32_t blockDay = right->day;
        first = right;
        last = std::partition_point(right, hi, [&](const Key& key) { return key.day <= blockDay; });
        right = last;
      }
      const std::size_t size = static_cast<std::size_t>(last - first);
      for (std::size_t t = 0; t < size && taken < MATCH_NEAREST; ++t, ++taken)
        out.push_back(first[(k + t) % size].row);
    }
  }

  void CandidatesOf(std::int32_t s, std::vector<std::int32_t>& out) const {
    const MatchRow& row = m_Statement[s];
    out.clear();
    const ByAmount from = {row.cents, row.day - MATCH_DAYS_BEFORE, 0};
    const ByAmount to = {row.cents, row.day + MATCH_DAYS_AFTER + 1, 0};
    const auto lo = std::lower_bound(m_ByAmount.begin(), m_ByAmount.end(), from);
    const std::size_t k = m_RankOnDay[static_cast<std::size_t>(s)];
    TakeNearest<ByAmount>(lo, std::lower_bound(lo, m_ByAmount.end(), to), row.day, k, out);
    if (row.number != 0) {
      const ByNumber nfrom = {row.cents, row.number, row.day - MATCH_NUMBER_DAYS, 0};
      const ByNumber nto = {row.cents, row.number, row.day + MATCH_NUMBER_DAYS + 1, 0};
      const auto nlo = std::lower_bound(m_ByNumber.begin(), m_ByNumber.end(), nfrom);
      TakeNearest<ByNumber>(nlo, std::lower_bound(nlo, m_ByNumber.end(), nto), row.day, k, out);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

  // Every statement row's pairs, side by side: those of row s are m_Pairs[m_PairStart[s] ...
  // m_PairStart[s + 1]).
  void CollectPairs() {
    m_PairStart.assign(m_Statement.size() + 1, 0);
    std::vector<std::int32_t> candidates;
    for (std::size_t s = 0; s < m_Statement.size(); ++s) {
      m_PairStart[s] = m_Pairs.size();
      if (!m_Statement[s].dated || m_Decisions[s].why == MatchWhy::Matched) continue;
      CandidatesOf(static_cast<std::int32_t>(s), candidates);
      for (const std::int32_t r : candidates) {
        const MatchEvidence e = EvidenceOf(static_cast<std::int32_t>(s), r);
        m_Pairs.push_back({static_cast<std::int32_t>(s), r, Score(e)});
      }
    }
    m_PairStart[m_Statement.size()] = m_Pairs.size();
  }

  void AssignBestFirst() {
    std::vector<std::size_t> order(m_Pairs.size());
    for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const Pair& x = m_Pairs[a];
      const Pair& y = m_Pairs[b];
      if (x.score != y.score) return x.score > y.score;
      return std::make_tuple(x.statement, x.reg) < std::make_tuple(y.statement, y.reg);
    });
    for (const std::size_t p : order) {
      const Pair& pair = m_Pairs[p];
      if (m_Assigned[pair.statement] != NONE || m_UsedBy[pair.reg] != NONE) continue;
      m_Assigned[pair.statement] = static_cast<std::int32_t>(p);
      m_UsedBy[pair.reg] = static_cast<std::int32_t>(p);
    }
    // The pairs of each register row, by a counting sort on the row.
    m_RegStart.assign(m_Reg.size() + 1, 0);
    for (const Pair& pair : m_Pairs) ++m_RegStart[pair.reg + 1];
    for (std::size_t r = 0; r < m_Reg.size(); ++r) m_RegStart[r + 1] += m_RegStart[r];
    m_ByReg.resize(m_Pairs.size());
    std::vector<std::size_t> next(m_RegStart.begin(), m_RegStart.end() - 1);
    for (std::size_t p = 0; p < m_Pairs.size(); ++p) m_ByReg[next[m_Pairs[p].reg]++] = p;
  }

  bool StatementRowDoesBetterElsewhere(std::int32_t s, std::uint32_t score) const {
    return m_Assigned[s] != NONE && m_Pairs[static_cast<std::size_t>(m_Assigned[s])].score >= score;
  }

  bool RegisterRowDoesBetterElsewhere(std::int32_t r, std::uint32_t score) const {
    return m_UsedBy[r] != NONE && m_Pairs[static_cast<std::size_t>(m_UsedBy[r])].score >= score;
  }

  // Whether the pair won a tie that mattered: the statement row had another register row as good
  // (not the same row twice over) that nothing better took, or the register row was as good for
  // another statement row that got nothing as good.
  bool WonATie(const Pair& won) const {
    for (std::size_t q = m_PairStart[won.statement]; q < m_PairStart[won.statement + 1]; ++q) {
      const Pair& other = m_Pairs[q];
      if (other.reg == won.reg || other.score != won.score) continue;
      if (IdenticalRows(m_Reg[other.reg], m_Reg[won.reg])) continue;
      if (!RegisterRowDoesBetterElsewhere(other.reg, won.score)) return true;
    }
    for (std::size_t k = m_RegStart[won.reg]; k < m_RegStart[won.reg + 1]; ++k) {
      const Pair& other = m_Pairs[m_ByReg[k]];
      if (other.statement == won.statement || other.score != won.score) continue;
      if (IdenticalRows(m_Statement[other.statement], m_Statement[won.statement])) continue;
      if (!StatementRowDoesBetterElsewhere(other.statement, won.score)) return true;
    }
    return false;
  }

  // Whether a statement row that got nothing lost one of its candidates in a tie with a row of
  // the file that is not the same row again (which is another real transaction).
  bool LostATie(std::int32_t s) const {
    for (std::size_t q = m_PairStart[s]; q < m_PairStart[s + 1]; ++q) {
      const Pair& pair = m_Pairs[q];
      const Pair& taker = m_Pairs[static_cast<std::size_t>(m_UsedBy[pair.reg])];
      if (taker.score == pair.score && !IdenticalRows(m_Statement[taker.statement], m_Statement[s]))
        return true;
    }
    return false;
  }

  // The row's candidates, the best first, at most MATCH_LISTED.
  std::vector<MatchEvidence> Listed(std::int32_t s) const {
    std::vector<const Pair*> pairs;
    for (std::size_t q = m_PairStart[s]; q < m_PairStart[s + 1]; ++q) pairs.push_back(&m_Pairs[q]);
    std::sort(pairs.begin(), pairs.end(), [&](const Pair* a, const Pair* b) {
      const bool aMine = m_Assigned[s] != NONE && &m_Pairs[static_cast<std::size_t>(m_Assigned[s])] == a;
      const bool bMine = m_Assigned[s] != NONE && &m_Pairs[static_cast<std::size_t>(m_Assigned[s])] == b;
      if (aMine != bMine) return aMine;
      if (a->score != b->score) return a->score > b->score;
      return a->reg < b->reg;
    });
    std::vector<MatchEvidence> listed;
    for (std::size_t k = 0; k < pairs.size() && k < MATCH_LISTED; ++k)
      listed.push_back(EvidenceOf(s, pairs[k]->reg));
    return listed;
  }

  void DecideAssigned(std::int32_t s, const Pair& pair) {
    MatchDecision& d = m_Decisions[s];
    d.match = EvidenceOf(s, pair.reg);
    const MatchEvidence& e = d.match;
    if (e.numbersDiffer) d.why = MatchWhy::NumbersDiffer;
    else if (IsFar(e)) d.why = MatchWhy::Far;
    else if (WonATie(pair)) d.why = MatchWhy::Ambiguous;
    else d.why = MatchWhy::Matched;
    d.outcome = d.why == MatchWhy::Matched ? MatchOutcome::Matches : MatchOutcome::PossibleDuplicate;
    if (d.outcome == MatchOutcome::PossibleDuplicate) d.candidates = Listed(s);
  }

  void Decide() {
    for (std::size_t i = 0; i < m_Statement.size(); ++i) {
      const std::int32_t s = static_cast<std::int32_t>(i);
      if (m_Decisions[i].why == MatchWhy::Matched) continue;  // identical
      if (m_Assigned[i] != NONE) {
        DecideAssigned(s, m_Pairs[static_cast<std::size_t>(m_Assigned[i])]);
      } else if (m_PairStart[i] != m_PairStart[i + 1]) {
        MatchDecision& d = m_Decisions[i];
        const bool tie = LostATie(s);
        d.outcome = tie ? MatchOutcome::PossibleDuplicate : MatchOutcome::New;
        d.why = tie ? MatchWhy::Ambiguous : MatchWhy::TakenByOthers;
        d.candidates = Listed(s);
      }
    }
  }

  const MatchRows& m_Statement;
  const MatchRows& m_Reg;
  std::vector<MatchDecision> m_Decisions;
  std::vector<std::int32_t> m_Assigned;  // per statement row: the pair it got in the second pass, or NONE
  std::vector<std::int32_t> m_UsedBy;  // per register row: the pair that took it in the second pass, or NONE
  std::vector<bool> m_TakenAsIdentical;  // per register row: taken in the first pass
  std::vector<ByAmount> m_ByAmount;
  std::vector<ByNumber> m_ByNumber;
  std::vector<std::size_t> m_RankOnDay;  // per statement row
  std::vector<Pair> m_Pairs;
  std::vector<std::size_t> m_PairStart;
  std::vector<std::size_t> m_RegStart;
  std::vector<std::size_t> m_ByReg;
};

}  // namespace

std::vector<MatchDecision> MatchStatementRows(const MatchRows& statement, const MatchRows& reg) {
  return Matcher(statement, reg).Run();
}
