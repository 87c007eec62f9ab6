// Reads a CSV statement: the code page and the delimiter, the header after any preamble (or
// none), the columns' roles, each date column's day/month order and each amount column's
// decimal mark over all its values; then the rows, leaving out pending rows and the footer's
// total and balance lines, and the closing balance from a balance column or a footer.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/CsvColumns.h"
#include "import/CsvRecords.h"
#include "import/ImportAmounts.h"
#include "import/ImportDates.h"
#include "import/ImportText.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"

namespace {

constexpr int HEADER_SEARCH = 50;  // records looked at for the header: a bank's preamble is shorter
constexpr std::size_t STATS_COLUMNS = CSV_MAX_FIELDS;  // columns whose contents are gathered

// Words of a total or a balance line (folded, matched inside compounds: Endsaldo, Kontostand).
constexpr const char* BALANCE_WORDS[] = {"balance", "saldo", "solde",    "kontostand", "total",   "totaal",
                                         "summe",   "somme", "zustatek", "egyenleg",   "closing", "opening"};
// Words that make a balance line not the closing one.
constexpr const char* NOT_CLOSING_WORDS[] = {
    "opening",  "start",  "anfang", "begin", "alter",  "previous", "ouverture", "inicial",
    "iniziale", "ancien", "vorher", "total", "totaal", "summe",    "somme",     "forward"};

bool ContainsAny(const std::string& compact, const char* const* words, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (compact.find(words[i]) != std::string::npos) return true;
  }
  return false;
}

std::string Compact(std::string_view text) {
  std::string folded = FoldedWords(text);
  std::string compact;
  for (const char c : folded) {
    if (c != ' ') compact += c;
  }
  return compact;
}

// The header's roles and how many distinct known roles it names.
int HeaderScore(const CsvRecord& record, std::vector<ColumnRole>& roles) {
  roles.clear();
  bool seen[32] = {};
  int score = 0;
  for (const std::string& field : record.fields) {
    const ColumnRole role = RoleOfHeader(field);
    roles.push_back(role);
    const auto index = static_cast<std::size_t>(role);
    if (role == ColumnRole::None || role == ColumnRole::Ignored || seen[index]) continue;
    seen[index] = true;
    ++score;
  }
  return score;
}

// An amount cell as read: present or not, its cents, or why it cannot be read.
struct CellAmount {
  bool present = false;
  std::int64_t cents = 0;
  std::string error;
};

class CsvReader {
 public:
  explicit CsvReader(const ReadChoices& choices) : choices_(choices) {}

  StatementFile Read(const std::string& bytes) {
    DecodedText decoded = DecodeStatementText(bytes);
    ReadEvidence& evidence = file_.evidence;
    evidence.codePage = decoded.codePage;
    evidence.codePageReason = decoded.reason;
    text_ = std::move(decoded.text);
    delimiter_ = DetectDelimiter(text_);
    evidence.delimiter = DelimiterName(delimiter_);
    FindHeader();
    GatherStats();
    layout_ = DecideLayout(headerRoles_, stats_, dataRows_);
    const bool hasAmount = layout_.amount >= 0 || layout_.debit >= 0 || layout_.credit >= 0;
    if (layout_.date < 0 || !hasAmount) return StatementFile{};
    DecideDates();
    DecideDecimals();
    ReadRows();
    return Finish();
  }

 private:
  void FindHeader() {
    CsvCursor cursor(text_, delimiter_);
    CsvRecord record;
    std::vector<ColumnRole> roles;
    int bestScore = 1;
    for (int ordinal = 0, looked = 0; looked < HEADER_SEARCH && cursor.Next(record); ++ordinal) {
      if (record.Blank()) continue;
      ++looked;
      const int score = HeaderScore(record, roles);
      if (score > bestScore) bestScore = score, headerOrdinal_ = ordinal, headerRoles_ = roles;
    }
  }

  void GatherStats() {
    CsvCursor cursor(text_, delimiter_);
    CsvRecord record;
    for (int ordinal = 0; cursor.Next(record); ++ordinal) {
      if (ordinal <= headerOrdinal_ || record.Blank()) continue;
      ++dataRows_;
      const std::size_t columns = std::min(record.fields.size(), STATS_COLUMNS);
      if (stats_.size() < columns) stats_.resize(columns);
      for (std::size_t c = 0; c < columns; ++c) stats_[c].Add(record.fields[c]);
    }
  }

  // The day/month order of each date column. Where one column settles it and the other, read
  // on the same rows, does not, the other takes it; two columns that settle it differently are
  // flagged, since one order chosen in the preview changes one of them. The evidence names the
  // order of the booking dates, or of the value dates where only they have a day and month to
  // tell apart (booking dates written 27 Feb 2018 or 2018-02-27), and asks when either must.
  void DecideDates() {
    dateDecision_ = stats_[layout_.date].dateVote.Decide(choices_);
    DateDecision shown = dateDecision_;
    if (layout_.valueDate >= 0) {
      valueDecision_ = stats_[layout_.valueDate].dateVote.Decide(choices_);
      FollowTheSettledColumn();
      shown = dateDecision_;
      if (!dateDecision_.dayMonthMatters && valueDecision_.dayMonthMatters) {
        shown = valueDecision_;
        if (shown.reason != "chosen") shown.reason = "the value date " + shown.reason;
      } else if (!shown.asked && valueDecision_.asked) {
        shown.asked = true;
        shown.ambiguous = valueDecision_.ambiguous;
        shown.reason = "the value dates: " + valueDecision_.reason;
      }
      shown.contradicted = dateDecision_.contradicted || valueDecision_.contradicted;
    }
    ReadEvidence& evidence = file_.evidence;
    evidence.dateOrder = shown.order;
    evidence.dateOrderReason = shown.reason;
    evidence.dateOrderAsked = shown.asked;
    evidence.dateOrderContradicted = shown.contradicted;
    evidence.ambiguousDates = shown.ambiguous;
  }

  void FollowTheSettledColumn() {
    if (choices_.dateOrder != DateOrder::Unknown) return;  // both read as chosen
    const auto follow = [](DateDecision& unsettled, const DateDecision& settled, const std::string& reason) {
      unsettled.order = settled.order;
      unsettled.yearLastOrder = settled.yearLastOrder;
      unsettled.asked = false;
      unsettled.ambiguous.clear();
      unsettled.reason = reason;
    };
    DateDecision& booking = dateDecision_;
    DateDecision& value = valueDecision_;
    if (!booking.dayMonthSettled && value.dayMonthSettled) {
      follow(booking, value, "the value date " + value.reason);
    } else if (!value.dayMonthSettled && booking.dayMonthSettled) {
      follow(value, booking, booking.reason);
    } else if (booking.dayMonthSettled && value.dayMonthSettled &&
               booking.yearLastOrder != value.yearLastOrder) {
      booking.contradicted = true;
      booking.reason += "; the value date " + value.reason;
    }
  }

  void DecideDecimals() {
    // Where the values disagree, a semicolon-separated file most likely writes a decimal comma.
    const DecimalMark fallback = delimiter_ == ',' ? DecimalMark::Point : DecimalMark::Comma;
    decimals_.resize(stats_.size());
    for (std::size_t c = 0; c < stats_.size(); ++c)
      decimals_[c] = stats_[c].decimalVote.Decide(choices_.decimalMark, fallback);
    const int shown = layout_.amount >= 0  ? layout_.amount
                      : layout_.debit >= 0 ? layout_.debit
                                           : layout_.credit;
    int decided = shown;
    // A debit column of whole numbers says nothing; its credit column may.
    if (decimals_[decided].mark == DecimalMark::Unknown && layout_.credit >= 0) decided = layout_.credit;
    ReadEvidence& evidence = file_.evidence;
    evidence.decimalMark = decimals_[decided].mark;
    evidence.decimalReason = decimals_[decided].reason;
    evidence.decimalAsked =
        decimals_[shown].asked || (layout_.credit >= 0 && decimals_[layout_.credit].asked);
    // Debit and credit columns that decide different marks: the file does not agree with itself,
    // and one mark chosen in the preview would change the other column's amounts.
    if (layout_.debit >= 0 && layout_.credit >= 0) {
      const DecimalDecision& debit = decimals_[layout_.debit];
      const DecimalDecision& credit = decimals_[layout_.credit];
      if (debit.mark != DecimalMark::Unknown && credit.mark != DecimalMark::Unknown &&
          debit.mark != credit.mark) {
        evidence.decimalAsked = true;
        evidence.decimalReason = "payments: " + debit.reason + "; deposits: " + credit.reason;
      }
    }
  }

  std::string_view Cell(const CsvRecord& record, int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= record.fields.size()) return {};
    return Trimmed(record.fields[column]);
  }

  CellAmount AmountIn(const CsvRecord& record, int column, std::int64_t limit) const {
    CellAmount cell;
    const std::string_view text = Cell(record, column);
    if (text.empty()) return cell;
    cell.present = true;
    WrittenAmount amount;
    if (!ReadAmount(text, amount)) {
      cell.error = "the amount " + std::string(text) + " cannot be read";
      return cell;
    }
    const DecimalMark mark =
        static_cast<std::size_t>(column) < decimals_.size() ? decimals_[column].mark : DecimalMark::Point;
    const AmountFit fit = CentsOf(amount, mark, limit, cell.cents);
    if (fit != AmountFit::Ok) cell.error = AmountError(amount, fit);
    return cell;
  }

  // The row's signed amount from one column (with its indicator), or from debit and credit.
  CellAmount RowAmount(const CsvRecord& record) const {
    if (layout_.amount >= 0) {
      CellAmount cell = AmountIn(record, layout_.amount, ENTRY_LIMIT_CENTS);
      const int direction = IndicatorDirection(Cell(record, layout_.indicator));
      const std::int64_t size = cell.cents < 0 ? -cell.cents : cell.cents;
      if (direction != 0) cell.cents = direction * size;
      return cell;
    }
    CellAmount debit = AmountIn(record, layout_.debit, ENTRY_LIMIT_CENTS);
    const CellAmount credit = AmountIn(record, layout_.credit, ENTRY_LIMIT_CENTS);
    if (!debit.error.empty() || !credit.error.empty()) {
      debit.present = true;
      if (debit.error.empty()) debit.error = credit.error;
      return debit;
    }
    CellAmount sum;
    sum.present = debit.present || credit.present;
    sum.cents = (layout_.debitAsWritten ? debit.cents : -debit.cents) + credit.cents;
    if (sum.cents > ENTRY_LIMIT_CENTS || sum.cents < -ENTRY_LIMIT_CENTS)
      sum.error = "the amount is beyond 999,999.99";
    return sum;
  }

  // The amount at the end of a field: the longest run of its last words that reads as one
  // ("1 234,56" and not "234,56"), so "Kontostand am 31.01.2018: 1.234,56 EUR" gives 1.234,56.
  static bool TrailingAmount(std::string_view field, WrittenAmount& amount) {
    constexpr int MOST_WORDS = 4;
    const std::string_view text = Trimmed(field);
    bool found = false;
    std::size_t from = text.size();
    WrittenDate date;
    WrittenAmount candidate;
    for (int words = 0; words < MOST_WORDS && from > 0; ++words) {
      const std::size_t space = text.find_last_of(' ', from - 1);
      from = space == std::string_view::npos ? 0 : space;
      const std::string_view tail = Trimmed(text.substr(from));
      if (!FindDate(tail, true, date) && ReadAmount(tail, candidate)) amount = candidate, found = true;
      if (space == std::string_view::npos) break;
    }
    return found;
  }

  // A closing balance line of the footer: the last amount on it.
  void ReadFooterBalance(const CsvRecord& record) {
    const int column = layout_.balance >= 0  ? layout_.balance
                       : layout_.amount >= 0 ? layout_.amount
                                             : layout_.debit;
    const DecimalMark mark = column >= 0 && static_cast<std::size_t>(column) < decimals_.size()
                                 ? decimals_[column].mark
                                 : file_.evidence.decimalMark;
    WrittenAmount amount;
    for (auto field = record.fields.rbegin(); field != record.fields.rend(); ++field) {
      std::int64_t cents = 0;
      if (!TrailingAmount(*field, amount) ||
          CentsOf(amount, mark, BALANCE_CENTS_LIMIT, cents) != AmountFit::Ok) {
        continue;
      }
      footerClosing_ = true;
      footerCents_ = cents;
      WrittenDate date;
      std::string key;
      if (FindDate(record.raw, false, date) && DateKeyOf(date, dateDecision_, key) == DateFit::Ok)
        footerDate_ = key;
      return;
    }
  }

  // A line without a date or an amount: a total or balance line of the footer, or text.
  void Skip(const CsvRecord& record, const char* otherwise) {
    const std::string compact = Compact(record.raw);
    if (!ContainsAny(compact, BALANCE_WORDS, std::size(BALANCE_WORDS))) {
      AddSkipped(file_.evidence, record.line, record.raw, otherwise);
      return;
    }
    const bool closing = !ContainsAny(compact, NOT_CLOSING_WORDS, std::size(NOT_CLOSING_WORDS));
    AddSkipped(file_.evidence, record.line, record.raw,
               closing ? "a balance line" : "a total or balance line");
    if (closing) ReadFooterBalance(record);
  }

  // The date cell, the value date standing in where the booking date is empty.
  std::string_view DateCell(const CsvRecord& record, const DateDecision*& decision) const {
    decision = &dateDecision_;
    std::string_view cell = Cell(record, layout_.date);
    if (cell.empty() && layout_.valueDate >= 0) {
      cell = Cell(record, layout_.valueDate);
      decision = &valueDecision_;
    }
    return cell;
  }

  std::string Joined(const CsvRecord& record, const std::vector<int>& columns) const {
    std::string text;
    for (const int c : columns) {
      const std::string part = OneLine(Cell(record, c), std::string::npos);
      if (part.empty()) continue;
      if (!text.empty()) text += ' ';
      text += part;
    }
    return text;
  }

  void FillTexts(const CsvRecord& record, ImportedRow& row) const {
    const std::string payee = OneLine(Cell(record, layout_.payee), std::string::npos);
    const std::string description = Joined(record, layout_.description);
    const std::string memo = OneLine(Cell(record, layout_.memo), std::string::npos);
    // The payee, else the description; what is left over is the memo.
    if (payee.empty()) {
      row.payee = description;
      row.memo = memo;
    } else {
      row.payee = payee;
      row.memo = description;
      if (!memo.empty()) row.memo += (row.memo.empty() ? "" : " ") + memo;
    }
    row.checkNumber = OneLine(Cell(record, layout_.number), std::string::npos);
    row.bankId = OneLine(Cell(record, layout_.id), std::string::npos);
    const std::string_view mark = Cell(record, layout_.reconciled);
    row.reconciled = mark == "R" || mark == "r" || mark == "X" || mark == "x";
  }

  static bool HasBalanceWords(const CsvRecord& record) {
    return ContainsAny(Compact(record.raw), BALANCE_WORDS, std::size(BALANCE_WORDS));
  }

  bool NoText(const CsvRecord& record) const {
    if (!Cell(record, layout_.payee).empty() || !Cell(record, layout_.memo).empty()) return false;
    for (const int c : layout_.description) {
      if (!Cell(record, c).empty()) return false;
    }
    return true;
  }

  void ReadRecord(const CsvRecord& record) {
    if (!choices_.includePending && layout_.status >= 0 && IsPendingStatus(Cell(record, layout_.status))) {
      AddSkipped(file_.evidence, record.line, record.raw, "pending");
      return;
    }
    const DateDecision* decision = nullptr;
    const std::string_view dateText = DateCell(record, decision);
    const CellAmount amount = RowAmount(record);
    WrittenDate date;
    const bool hasDate = !dateText.empty() && FindDate(dateText, false, date);
    // Only a row without a date or an amount may be a total or a balance line.
    const bool balanceWords = (!hasDate || !amount.present) && HasBalanceWords(record);
    if (!amount.present && (!hasDate || balanceWords)) return Skip(record, "no date and no amount");
    // An amount without a date: a total or a balance, or a note of no amount.
    if (!hasDate && amount.present && amount.error.empty() &&
        (amount.cents == 0 || balanceWords || NoText(record))) {
      return Skip(record, "no date");
    }
    ImportedRow row;
    row.line = record.line;
    row.source = OneLine(record.raw);
    FillTexts(record, row);
    if (!hasDate) {
      row.error = dateText.empty() ? "no date" : "the date " + std::string(dateText) + " cannot be read";
    } else if (const DateFit fit = DateKeyOf(date, *decision, row.dateKey); fit != DateFit::Ok) {
      row.error = DateError(date, fit);
    } else if (!amount.present) {
      row.error = "no amount";
    } else {
      row.error = amount.error;
    }
    if (!row.error.empty()) {
      row.dateKey.clear();
    } else {
      row.cents = amount.cents;
      NoteBalance(record, row.dateKey);
    }
    if (!AddRow(statement_, rowCount_, std::move(row))) full_ = true;
  }

  // The running balance of the latest day: its first row when the file lists the newest
  // first, else its last.
  void NoteBalance(const CsvRecord& record, const std::string& dateKey) {
    if (firstDate_.empty()) firstDate_ = dateKey;
    lastDate_ = dateKey;
    if (layout_.balance < 0) return;
    const CellAmount balance = AmountIn(record, layout_.balance, BALANCE_CENTS_LIMIT);
    if (!balance.present || !balance.error.empty()) return;
    if (!hasBalance_ || dateKey > latestDate_) {
      hasBalance_ = true;
      latestDate_ = dateKey;
      firstOfLatest_ = balance.cents;
    }
    if (dateKey == latestDate_) lastOfLatest_ = balance.cents;
  }

  void ReadRows() {
    CsvCursor cursor(text_, delimiter_);
    CsvRecord record;
    for (int ordinal = 0; !full_ && cursor.Next(record); ++ordinal) {
      if (record.Blank() || ordinal == headerOrdinal_) continue;
      if (ordinal < headerOrdinal_) {
        AddSkipped(file_.evidence, record.line, record.raw, "before the header");
        continue;
      }
      ReadRecord(record);
    }
  }

  StatementFile Finish() {
    // The closing balance: the footer's, else the running balance of the latest day.
    if (footerClosing_) {
      statement_.hasClosingBalance = true;
      statement_.closingCents = footerCents_;
      statement_.closingDateKey = footerDate_.empty() ? std::max(firstDate_, lastDate_) : footerDate_;
    } else if (hasBalance_) {
      statement_.hasClosingBalance = true;
      statement_.closingCents = firstDate_ > lastDate_ ? firstOfLatest_ : lastOfLatest_;
      statement_.closingDateKey = latestDate_;
    }
    statement_.kind = "Bank";
    if (layout_.account >= 0 && stats_[layout_.account].constant)
      statement_.accountId = stats_[layout_.account].first;
    if (layout_.currency >= 0 && stats_[layout_.currency].constant)
      statement_.currency = stats_[layout_.currency].first;
    file_.format = StatementFormat::Csv;
    file_.evidence.format = "CSV";
    file_.statements.push_back(std::move(statement_));
    return std::move(file_);
  }

  const ReadChoices& choices_;
  StatementFile file_;
  Statement statement_;
  std::string text_;
  char delimiter_ = ',';
  int headerOrdinal_ = -1;
  std::vector<ColumnRole> headerRoles_;
  std::vector<ColumnStats> stats_;
  int dataRows_ = 0;
  CsvLayout layout_;
  DateDecision dateDecision_, valueDecision_;
  std::vector<DecimalDecision> decimals_;
  std::size_t rowCount_ = 0;
  bool full_ = false;
  bool footerClosing_ = false;
  std::int64_t footerCents_ = 0;
  std::string footerDate_;
  std::string firstDate_, lastDate_;
  bool hasBalance_ = false;
  std::string latestDate_;
  std::int64_t firstOfLatest_ = 0, lastOfLatest_ = 0;
};

}  // namespace

StatementFile ReadCsv(const std::string& bytes, const ReadChoices& choices) {
  return CsvReader(choices).Read(bytes);
}
