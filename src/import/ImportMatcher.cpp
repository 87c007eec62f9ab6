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

// The score packs, from the most significant end: the number rank (2 the same number, 1 no
// conflict, 0 two different numbers), the nearness of the dates and the words in common.
std::uint32_t Score(const MatchEvidence& e) {
  const std::uint32_t rank = e.sameNumber ? 2 : e.numbersDiffer ? 0 : 1;
  const std::uint32_t distance = std::min<std::uint32_t>(std::abs(e.daysLater), MAX_DISTANCE);
  const std::uint32_t words = std::min<std::uint32_t>(static_cast<std::uint32_t>(e.wordsAgree), MAX_WORDS);
  return rank << 16 | (MAX_DISTANCE - distance) << 8 | words;
}

auto IdentityOf(const MatchRow& r) { return std::make_tuple(r.cents, r.day, r.number, r.textKey); }

// The dated rows of one side in the order of their identity, and within it of the file or list.
std::vector<std::int32_t> InIdentityOrder(const MatchRows& rows) {
  std::vector<std::int32_t> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].dated) order.push_back(static_cast<std::int32_t>(i));
  }
  std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return std::make_tuple(IdentityOf(rows[a]), a) < std::make_tuple(IdentityOf(rows[b]), b);
  });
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
    const std::vector<std::int32_t> statement = InIdentityOrder(m_Statement);
    const std::vector<std::int32_t> reg = InIdentityOrder(m_Reg);
    std::size_t i = 0, j = 0;
    while (i < statement.size() && j < reg.size()) {
      const auto a = IdentityOf(m_Statement[statement[i]]);
      const auto b = IdentityOf(m_Reg[reg[j]]);
      if (a < b) {
        ++i;
      } else if (b < a) {
        ++j;
      } else {
        const std::int32_t s = statement[i++];
        const std::int32_t r = reg[j++];
        m_TakenAsIdentical[r] = true;
        MatchDecision& d = m_Decisions[s];
        d.outcome = MatchOutcome::Matches;
        d.why = MatchWhy::Matched;
        d.match = EvidenceOf(s, r);
      }
    }
  }

  // The free dated register rows by amount and date, and those with a number by amount, number
  // and date.
  void IndexFreeRows() {
    for (std::size_t r = 0; r < m_Reg.size(); ++r) {
      if (!m_Reg[r].dated || m_TakenAsIdentical[r]) continue;
      m_ByAmount.push_back(static_cast<std::int32_t>(r));
      if (m_Reg[r].number != 0) m_ByNumber.push_back(static_cast<std::int32_t>(r));
    }
    std::sort(m_ByAmount.begin(), m_ByAmount.end(), [&](std::int32_t a, std::int32_t b) {
      return std::make_tuple(m_Reg[a].cents, m_Reg[a].day, a) <
             std::make_tuple(m_Reg[b].cents, m_Reg[b].day, b);
    });
    std::sort(m_ByNumber.begin(), m_ByNumber.end(), [&](std::int32_t a, std::int32_t b) {
      return std::make_tuple(m_Reg[a].cents, m_Reg[a].number, m_Reg[a].day, a) <
             std::make_tuple(m_Reg[b].cents, m_Reg[b].number, m_Reg[b].day, b);
    });
  }

  // From the rows of order[lo, hi) (in date order) the MATCH_NEAREST nearest to day.
  void TakeNearest(const std::vector<std::int32_t>& order, std::size_t lo, std::size_t hi, std::int32_t day,
                   std::vector<std::int32_t>& out) const {
    std::size_t right = std::partition_point(order.begin() + lo, order.begin() + hi,
                                             [&](std::int32_t r) { return m_Reg[r].day < day; }) -
                        order.begin();
    std::size_t left = right;
    for (std::size_t taken = 0; taken < MATCH_NEAREST && (left > lo || right < hi); ++taken) {
      const bool takeLeft =
          right == hi || (left > lo && day - m_Reg[order[left - 1]].day <= m_Reg[order[right]].day - day);
      out.push_back(takeLeft ? order[--left] : order[right++]);
    }
  }

  void CandidatesOf(std::int32_t s, std::vector<std::int32_t>& out) const {
    const MatchRow& row = m_Statement[s];
    out.clear();
    const auto amountLess = [&](std::int32_t r, const std::tuple<std::int64_t, std::int32_t>& key) {
      return std::make_tuple(m_Reg[r].cents, m_Reg[r].day) < key;
    };
    const auto lo = std::lower_bound(m_ByAmount.begin(), m_ByAmount.end(),
                                     std::make_tuple(row.cents, row.day - MATCH_DAYS_BEFORE), amountLess);
    const auto hi = std::lower_bound(lo, m_ByAmount.end(),
                                     std::make_tuple(row.cents, row.day + MATCH_DAYS_AFTER + 1), amountLess);
    TakeNearest(m_ByAmount, lo - m_ByAmount.begin(), hi - m_ByAmount.begin(), row.day, out);
    if (row.number != 0) {
      const auto numberLess = [&](std::int32_t r,
                                  const std::tuple<std::int64_t, std::uint64_t, std::int32_t>& key) {
        return std::make_tuple(m_Reg[r].cents, m_Reg[r].number, m_Reg[r].day) < key;
      };
      const auto nlo =
          std::lower_bound(m_ByNumber.begin(), m_ByNumber.end(),
                           std::make_tuple(row.cents, row.number, row.day - MATCH_NUMBER_DAYS), numberLess);
      const auto nhi = std::lower_bound(
          nlo, m_ByNumber.end(), std::make_tuple(row.cents, row.number, row.day + MATCH_NUMBER_DAYS + 1),
          numberLess);
      TakeNearest(m_ByNumber, nlo - m_ByNumber.begin(), nhi - m_ByNumber.begin(), row.day, out);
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
    const bool far = !e.sameNumber && e.wordsAgree == 0 && std::abs(e.daysLater) > MATCH_WEAK_DAYS;
    if (e.numbersDiffer) d.why = MatchWhy::NumbersDiffer;
    else if (far) d.why = MatchWhy::Far;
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
  std::vector<std::int32_t> m_ByAmount;
  std::vector<std::int32_t> m_ByNumber;
  std::vector<Pair> m_Pairs;
  std::vector<std::size_t> m_PairStart;
  std::vector<std::size_t> m_RegStart;
  std::vector<std::size_t> m_ByReg;
};

}  // namespace

std::vector<MatchDecision> MatchStatementRows(const MatchRows& statement, const MatchRows& reg) {
  return Matcher(statement, reg).Run();
}
