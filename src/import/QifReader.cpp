// Reads a QIF file: its bank, credit-card, cash, asset and liability sections, one statement per
// !Account block, every other section skipped; then the file's dates and amounts read with the
// day/month order and the decimal mark decided over all its values.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportAmounts.h"
#include "import/ImportDates.h"
#include "import/ImportText.h"
#include "import/Statement.h"
#include "import/TextDecoding.h"

namespace {

constexpr std::size_t MAX_SPLITS = 1000;  // split lines of one record that are kept

// One record as read, before its date and amount are decided.
struct QifRecord {
  ImportedRow row;
  std::string dateText;
  std::string amountText;  // T, else U
  std::vector<std::string> splitAmounts;  // $ lines, used only when there is no T or U
  bool hasDate = false, hasAmount = false, inSplits = false, empty = true;
};

enum class Section { None, Transactions, Account, Skipped };

// The kind of the transaction sections a checkbook imports, from the header folded to
// lowercase without spaces ("type:otha"); nullptr for any other section.
const char* KindOf(const std::string& header) {
  if (header == "type:bank") return "Bank";
  if (header == "type:ccard") return "Credit card";
  if (header == "type:cash") return "Cash";
  if (header == "type:otha") return "Asset";
  if (header == "type:othl") return "Liability";
  return nullptr;
}

std::string FoldedHeader(std::string_view line) {
  std::string header;
  for (const char c : line.substr(1)) {
    if (c == ' ' || c == '\t') continue;
    header += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return header;
}

void AppendSource(std::string& source, std::string_view line) {
  if (source.size() >= SOURCE_LIMIT) return;
  if (!source.empty()) source += ' ';
  source += line;
  if (source.size() > SOURCE_LIMIT) source = OneLine(source);
}

class QifReader {
 public:
  explicit QifReader(const ReadChoices& choices) : choices_(choices) {}

  StatementFile Read(const std::string& bytes) {
    const DecodedText decoded = DecodeStatementText(bytes);
    file_.evidence.codePage = decoded.codePage;
    file_.evidence.codePageReason = decoded.reason;
    const std::string_view text = decoded.text;
    std::size_t pos = 0;
    std::string_view line;
    int number = 0;
    while (!full_ && NextLine(text, pos, line)) OnLine(Trimmed(line), ++number);
    EndRecord();
    if (!sawHeader_) return StatementFile{};
    Decide();
    return Finish();
  }

 private:
  void OnLine(std::string_view line, int number) {
    if (line.empty()) return;
    if (line[0] == '!') {
      OnHeader(FoldedHeader(line));
      return;
    }
    switch (section_) {
      case Section::Transactions: OnTransactionField(line, number); break;
      case Section::Account: OnAccountField(line); break;
      case Section::None:
      case Section::Skipped: break;
    }
  }

  void OnHeader(const std::string& header) {
    EndRecord();
    if (header == "option:autoswitch") {
      autoSwitch_ = true;
      sawHeader_ = true;
      return;
    }
    if (header == "clear:autoswitch") {
      autoSwitch_ = false;
      sawHeader_ = true;
      return;
    }
    if (header.compare(0, 7, "option:") == 0 || header.compare(0, 6, "clear:") == 0) return;
    if (header == "account") {
      sawHeader_ = true;
      section_ = Section::Account;
      accountName_.clear();
      return;
    }
    if (header.compare(0, 5, "type:") != 0) {
      section_ = Section::Skipped;
      return;
    }
    sawHeader_ = true;
    const char* kind = KindOf(header);
    if (kind == nullptr) {
      investment_ = investment_ || header == "type:invst";
      section_ = Section::Skipped;
      return;
    }
    // An !Account record whose ^ is missing still names the account.
    if (!pendingName_.empty()) accountName_ = pendingName_, pendingName_.clear();
    section_ = Section::Transactions;
    sectionKind_ = kind;
    statement_ = NO_STATEMENT;
  }

  // An !Account record names the account of the sections after it; within an AutoSwitch
  // list it is only one account of the list.
  void OnAccountField(std::string_view line) {
    if (autoSwitch_) return;
    if (line[0] == 'N') {
      pendingName_ = std::string(Trimmed(line.substr(1)));
    } else if (line[0] == '^') {
      accountName_ = pendingName_;
      pendingName_.clear();
    }
  }

  // The statement of the current section's account, made when its first record arrives (a
  // section without records makes none). An account named again gets its earlier statement;
  // sections without an !Account share one per kind.
  std::size_t CurrentStatement() {
    if (statement_ != NO_STATEMENT) return statement_;
    const std::string key = accountName_.empty() ? std::string("\1") + sectionKind_ : accountName_;
    const auto [found, added] = statementOf_.emplace(key, file_.statements.size());
    if (added) {
      Statement statement;
      statement.accountName = accountName_;
      statement.kind = sectionKind_;
      statement.isBank = statement.kind == "Bank";
      file_.statements.push_back(statement);
      records_.emplace_back();
    }
    statement_ = found->second;
    return statement_;
  }

  void OnTransactionField(std::string_view line, int number) {
    const char code = line[0];
    const std::string_view value = Trimmed(line.substr(1));
    if (code == '^') {
      EndRecord();
      return;
    }
    // A new D where the record has its date and amount already begins the next record: the
    // bank left out the ^ between them. A D among the splits, or a second D before any amount,
    // is not the record's date.
    if (code == 'D' && record_.hasDate && !record_.inSplits && record_.hasAmount) EndRecord();
    if (record_.empty) record_.row.line = number;
    record_.empty = false;
    AppendSource(record_.row.source, line);
    switch (code) {
      case 'D':
        if (!record_.hasDate && !record_.inSplits) {
          record_.dateText = std::string(value);
          record_.hasDate = true;
        }
        break;
      case 'T': SetAmount(value, true); break;
      case 'U': SetAmount(value, false); break;
      case 'N': record_.row.checkNumber = std::string(value); break;
      case 'P': record_.row.payee = std::string(value); break;
      case 'M': record_.row.memo = std::string(value); break;
      case 'C':
        record_.row.reconciled =
            !value.empty() && std::string_view("XxRr").find(value[0]) != std::string_view::npos;
        break;
      case 'S': record_.inSplits = true; break;
      case '$':
        if (record_.splitAmounts.size() < MAX_SPLITS) record_.splitAmounts.emplace_back(value);
        break;
      default: break;  // A address lines, L category, E split memo and the rest
    }
  }

  // T is the amount; U beside it repeats it (sometimes with more precision) and stands in
  // only where T is missing.
  void SetAmount(std::string_view value, bool isT) {
    if (record_.hasAmount && !(isT && !tFromT_)) return;
    record_.amountText = std::string(value);
    record_.hasAmount = true;
    tFromT_ = isT;
  }

  void EndRecord() {
    if (!record_.empty && section_ == Section::Transactions) {
      if (++recordCount_ > ROW_LIMIT + 1) {
        full_ = true;
      } else {
        records_[CurrentStatement()].push_back(std::move(record_));
      }
    }
    record_ = QifRecord{};
    tFromT_ = false;
  }

  void Decide() {
    DateOrderVote dates;
    DecimalVote decimals;
    WrittenDate date;
    WrittenAmount amount;
    for (const auto& list : records_) {
      for (const QifRecord& record : list) {
        if (record.hasDate && FindDate(record.dateText, true, date)) dates.Add(date);
        if (record.hasAmount && ReadAmount(record.amountText, amount)) decimals.Add(amount);
        for (const std::string& split : record.splitAmounts) {
          if (!record.hasAmount && ReadAmount(split, amount)) decimals.Add(amount);
        }
      }
    }
    dateDecision_ = dates.Decide(choices_);
    decimalDecision_ = decimals.DecideForQif(choices_.decimalMark);
    ReadEvidence& evidence = file_.evidence;
    evidence.dateOrder = dateDecision_.order;
    evidence.dateOrderReason = dateDecision_.reason;
    evidence.dateOrderAsked = dateDecision_.asked;
    evidence.dateOrderContradicted = dateDecision_.contradicted;
    evidence.ambiguousDates = dateDecision_.ambiguous;
    evidence.decimalMark = decimalDecision_.mark;
    evidence.decimalReason = decimalDecision_.reason;
    evidence.decimalAsked = decimalDecision_.asked;
  }

  // The record's cents, or the error that keeps it out.
  std::string ReadCents(const QifRecord& record, std::int64_t& cents) const {
    WrittenAmount amount;
    if (!record.hasAmount) {
      if (record.splitAmounts.empty()) return "no amount";
      std::int64_t sum = 0;
      for (const std::string& split : record.splitAmounts) {
        std::int64_t part = 0;
        if (!ReadAmount(split, amount)) return "the amount " + split + " cannot be read";
        const AmountFit fit = CentsOf(amount, decimalDecision_.mark, ENTRY_LIMIT_CENTS, part);
        if (fit != AmountFit::Ok) return AmountError(amount, fit);
        sum += part;
      }
      if (sum > ENTRY_LIMIT_CENTS || sum < -ENTRY_LIMIT_CENTS)
        return "the amount of the splits is beyond 999,999.99";
      cents = sum;
      return "";
    }
    if (!ReadAmount(record.amountText, amount)) return "the amount " + record.amountText + " cannot be read";
    const AmountFit fit = CentsOf(amount, decimalDecision_.mark, ENTRY_LIMIT_CENTS, cents);
    return fit == AmountFit::Ok ? "" : AmountError(amount, fit);
  }

  std::string ReadDateKey(const QifRecord& record, std::string& key) const {
    if (!record.hasDate) return "no date";
    WrittenDate date;
    if (!FindDate(record.dateText, true, date)) return "the date " + record.dateText + " cannot be read";
    const DateFit fit = DateKeyOf(date, dateDecision_, key);
    return fit == DateFit::Ok ? "" : DateError(date, fit);
  }

  StatementFile Finish() {
    std::size_t rows = 0;
    for (std::size_t s = 0; s < records_.size(); ++s) {
      for (QifRecord& record : records_[s]) {
        ImportedRow& row = record.row;
        row.error = ReadDateKey(record, row.dateKey);
        if (row.error.empty()) row.error = ReadCents(record, row.cents);
        if (!row.error.empty()) row.dateKey.clear(), row.cents = 0;
        if (!AddRow(file_.statements[s], rows, std::move(row))) break;
      }
    }
    file_.format = StatementFormat::Qif;
    file_.evidence.format = "QIF";
    file_.investment = investment_ && file_.statements.empty();
    for (std::size_t i = 0; i < file_.statements.size(); ++i) {
      if (file_.statements[i].isBank) {
        file_.chosen = static_cast<int>(i);
        break;
      }
    }
    return std::move(file_);
  }

  const ReadChoices& choices_;
  StatementFile file_;
  std::vector<std::vector<QifRecord>> records_;  // per statement
  QifRecord record_;
  bool tFromT_ = false;
  Section section_ = Section::None;
  static constexpr std::size_t NO_STATEMENT = static_cast<std::size_t>(-1);
  const char* sectionKind_ = "";
  std::size_t statement_ = NO_STATEMENT;
  std::map<std::string, std::size_t> statementOf_;
  std::string accountName_, pendingName_;
  bool autoSwitch_ = false, sawHeader_ = false, investment_ = false, full_ = false;
  std::size_t recordCount_ = 0;
  DateDecision dateDecision_;
  DecimalDecision decimalDecision_;
};

}  // namespace

StatementFile ReadQif(const std::string& bytes, const ReadChoices& choices) {
  return QifReader(choices).Read(bytes);
}
