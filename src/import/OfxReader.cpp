// ReadOfx: OFX 1.x (SGML), 2.x (XML), QFX and the hybrids banks write, read in one pass over the
// tokens. A transaction whose date or amount cannot be read becomes an error row; the rest of the
// file still imports. Memory stays in proportion to the file: rows, statements and the text kept
// of each field are bounded.
#include <string>
#include <string_view>

#include "import/ImportText.h"
#include "import/OfxHeader.h"
#include "import/OfxTokenizer.h"
#include "import/OfxValues.h"
#include "import/Statement.h"
#include "values/Amount.h"

namespace {

constexpr std::size_t MAX_ROWS = 100000;  // transactions read from one file
constexpr std::size_t MAX_STATEMENTS = 1000;
constexpr std::size_t MAX_FIELD = 512;  // bytes kept of one field's text (OFX allows 255 characters)
constexpr std::size_t UTF8_LONGEST = 4;  // bytes of the longest UTF-8 character

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Cuts UTF-8 text to at most size bytes without splitting a character.
void CutUtf8(std::string& text, std::size_t size) {
  if (text.size() <= size) return;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  text.resize(size);
}

// White space inside a value (line breaks of a long MEMO) as single spaces, none at the ends.
std::string Collapsed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool space = false;
  for (const char c : text) {
    if (IsSpace(c)) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// "102" -> "1.02", "211" -> "2.11"; anything else as written.
std::string VersionName(const std::string& version) {
  if (version.size() == 3 && version.find_first_not_of("0123456789") == std::string::npos) {
    return version.substr(0, 1) + '.' + version.substr(1);
  }
  return version;
}

struct PendingRow {
  int line = 0;
  std::size_t offset = 0;
  bool hasDate = false;
  bool hasAmount = false;
  std::string date, amount, fitId, checkNumber, name, memo;
};

class OfxReader {
 public:
  explicit OfxReader(const std::string& bytes) : m_Bytes(bytes) {}
  StatementFile Read();

 private:
  void ReadInstructions();
  void OnStartTag(const OfxToken& token);
  void OnEndTag(const OfxToken& token);
  void OnText(const OfxToken& token);
  void CloseLeaf(bool byItsEndTag);
  void KeepLeaf(const std::string& name, std::string value);
  void KeepRowLeaf(const std::string& name, std::string& value);
  void BeginStatement(bool bank, int line);
  void BeginRow(const OfxToken& token);
  void EndRow(std::size_t endOffset, bool cutOff);
  Statement& CurrentStatement();
  std::string Source(std::size_t from, std::size_t to) const;
  void FillEvidence();

  const std::string& m_Bytes;
  OfxHeader m_Header;
  OfxCodePageChoice m_CodePage;
  StatementFile m_File;
  int m_Statement = -1;  // index of the statement being read; -1 outside one
  bool m_InRow = false, m_InLedger = false, m_InAccount = false, m_InInvestment = false;
  bool m_Full = false;  // a limit was reached: the rest of the file is not read
  PendingRow m_Row;
  std::size_t m_RowCount = 0;
  // The element whose text is being gathered: the last start tag, until the next tag.
  std::string m_Leaf;
  std::string m_LeafText;
  bool m_LeafOpen = false;
  bool m_UnclosedLeaf = false, m_ClosedLeaf = false, m_QfxTags = false;
  std::string m_CommaAmount;  // the first TRNAMT written with a decimal comma
};

Statement& OfxReader::CurrentStatement() {
  if (m_Statement < 0) BeginStatement(true, m_Row.line);  // a transaction outside any statement still counts
  return m_File.statements[static_cast<std::size_t>(m_Statement)];
}

void OfxReader::BeginStatement(bool bank, int line) {
  if (m_File.statements.size() >= MAX_STATEMENTS) {
    m_Full = true;
    m_Statement = static_cast<int>(m_File.statements.size()) - 1;
    ImportedRow row;
    row.line = line;
    row.error = "The file holds more than 1,000 statements; the rest is not read.";
    m_File.statements.back().rows.push_back(std::move(row));
    return;
  }
  Statement statement;
  statement.isBank = bank;
  statement.kind = bank ? "Bank" : "Credit card";
  m_File.statements.push_back(std::move(statement));
  m_Statement = static_cast<int>(m_File.statements.size()) - 1;
}

void OfxReader::BeginRow(const OfxToken& token) {
  if (m_InRow) EndRow(token.offset, false);  // an STMTTRN left open ends where the next begins
  m_Row = PendingRow();
  m_Row.line = token.line;
  m_Row.offset = token.offset;
  m_InRow = true;
}

std::string OfxReader::Source(std::size_t from, std::size_t to) const {
  std::string raw;
  bool space = false;
  // A few bytes past the size, so that the cut below falls between two characters.
  for (std::size_t i = from; i < to && raw.size() < SOURCE_LIMIT + UTF8_LONGEST; ++i) {
    if (IsSpace(m_Bytes[i])) {
      space = !raw.empty();
      continue;
    }
    if (space) raw += ' ';
    space = false;
    raw += m_Bytes[i];
  }
  std::string text = OfxTextToUtf8(m_CodePage.page, raw);
  CutUtf8(text, SOURCE_LIMIT);
  return text;
}

void OfxReader::EndRow(std::size_t endOffset, bool cutOff) {
  m_InRow = false;
  if (m_Full) return;
  Statement& statement = CurrentStatement();
  if (m_Full) return;
  ImportedRow row;
  row.line = m_Row.line;
  row.source = Source(m_Row.offset, endOffset);
  if (m_RowCount >= MAX_ROWS) {
    row.error = "The file holds more than 100,000 transactions; the rest is not read.";
    statement.rows.push_back(std::move(row));
    m_Full = true;
    return;
  }
  ++m_RowCount;
  row.bankId = std::move(m_Row.fitId);
  row.checkNumber = std::move(m_Row.checkNumber);
  row.payee = std::move(m_Row.name);
  row.memo = std::move(m_Row.memo);
  if (cutOff) {
    row.error = "The file ends inside this transaction.";
  } else {
    const std::string dateError = ParseOfxDate(m_Row.date, row.dateKey);
    bool comma = false;
    const std::string amountError = m_Row.hasAmount
                                        ? ParseOfxAmount(m_Row.amount, ENTRY_LIMIT_CENTS, row.cents, comma)
                                        : std::string("There is no amount.");
    if (comma && m_CommaAmount.empty()) m_CommaAmount = m_Row.amount;
    row.error = dateError;
    if (!dateError.empty() && !amountError.empty()) row.error += ' ';
    row.error += amountError;
  }
  if (!row.error.empty()) {
    row.dateKey.clear();
    row.cents = 0;
  }
  statement.rows.push_back(std::move(row));
}

void OfxReader::KeepRowLeaf(const std::string& name, std::string& value) {
  if (name == "DTPOSTED") {
    if (!m_Row.hasDate) m_Row.date = std::move(value);
    m_Row.hasDate = true;
  } else if (name == "TRNAMT") {
    if (!m_Row.hasAmount) m_Row.amount = std::move(value);
    m_Row.hasAmount = true;
  } else if (name == "FITID") {
    if (m_Row.fitId.empty()) m_Row.fitId = std::move(value);
  } else if (name == "CHECKNUM") {
    if (m_Row.checkNumber.empty()) m_Row.checkNumber = std::move(value);
  } else if (name == "NAME") {  // also the NAME of a PAYEE aggregate
    if (m_Row.name.empty()) m_Row.name = std::move(value);
  } else if (name == "MEMO") {
    if (m_Row.memo.empty()) m_Row.memo = std::move(value);
  }
}

void OfxReader::KeepLeaf(const std::string& name, std::string value) {
  if (m_InInvestment) return;
  if (m_InRow) return KeepRowLeaf(name, value);
  if (m_Statement < 0) return;
  Statement& statement = m_File.statements[static_cast<std::size_t>(m_Statement)];
  if (m_InLedger && name == "BALAMT") {
    bool comma = false;
    statement.hasClosingBalance =
        ParseOfxAmount(value, OFX_BALANCE_LIMIT_CENTS, statement.closingCents, comma).empty();
  } else if (m_InLedger && name == "DTASOF") {
    ParseOfxDate(value, statement.closingDateKey);
  } else if (name == "CURDEF" && statement.currency.empty()) {
    statement.currency = std::move(value);
  } else if (m_InAccount && name == "ACCTID" && statement.accountId.empty()) {
    statement.accountId = std::move(value);
  }
}

// The gathered text of the element opened last, once the next tag shows where it ends.
void OfxReader::CloseLeaf(bool byItsEndTag) {
  if (!m_LeafOpen) return;
  m_LeafOpen = false;
  std::string value = Collapsed(m_LeafText);
  m_LeafText.clear();
  if (byItsEndTag) {
    m_ClosedLeaf = true;
  } else if (value.empty()) {
    return;  // an aggregate, or an empty leaf left open
  } else {
    m_UnclosedLeaf = true;
  }
  KeepLeaf(m_Leaf, std::move(value));
}

void OfxReader::OnText(const OfxToken& token) {
  if (!m_LeafOpen || m_LeafText.size() >= MAX_FIELD) return;
  std::string raw(token.text.substr(0, MAX_FIELD + UTF8_LONGEST - m_LeafText.size()));
  std::string text = OfxTextToUtf8(m_CodePage.page, raw);
  m_LeafText += token.cdata ? text : DecodeOfxReferences(text);
  CutUtf8(m_LeafText, MAX_FIELD);
}

void OfxReader::OnStartTag(const OfxToken& token) {
  CloseLeaf(false);
  const std::string name = Upper(token.text);
  if (name.compare(0, 5, "INTU.") == 0) m_QfxTags = true;
  if (name == "INVSTMTRS") {
    m_File.investment = true;
    m_InInvestment = true;
  } else if (m_InInvestment) {
    // An investment account's cash lines (INVBANKTRAN) are no checking account's rows.
  } else if (name == "STMTRS" || name == "CCSTMTRS") {
    if (m_InRow) EndRow(token.offset, false);
    BeginStatement(name == "STMTRS", token.line);
    m_InLedger = m_InAccount = false;
  } else if (name == "STMTTRN") {
    BeginRow(token);
  } else if (name == "LEDGERBAL") {
    m_InLedger = true;
  } else if (name == "BANKACCTFROM" || name == "CCACCTFROM") {
    m_InAccount = true;
  }
  m_Leaf = name;
  m_LeafOpen = true;
}

void OfxReader::OnEndTag(const OfxToken& token) {
  const std::string name = Upper(token.text);
  if (m_LeafOpen && name == m_Leaf) return CloseLeaf(true);
  CloseLeaf(false);
  if (name == "INVSTMTRS") {
    m_InInvestment = false;
  } else if (m_InInvestment) {
    return;
  } else if (name == "STMTTRN") {
    if (m_InRow) EndRow(token.endOffset, false);
  } else if (name == "BANKTRANLIST") {
    if (m_InRow) EndRow(token.offset, false);
  } else if (name == "STMTRS" || name == "CCSTMTRS") {
    if (m_InRow) EndRow(token.offset, false);
    m_Statement = -1;
    m_InLedger = m_InAccount = false;
  } else if (name == "LEDGERBAL") {
    m_InLedger = false;
  } else if (name == "BANKACCTFROM" || name == "CCACCTFROM") {
    m_InAccount = false;
  }
}

// The <?xml?> and <?OFX?> instructions before the first tag, read before any text is decoded.
void OfxReader::ReadInstructions() {
  OfxTokenizer tokens(m_Bytes, m_Header.bodyStart, m_Header.bodyLine);
  for (OfxToken token = tokens.Next(); token.kind != OfxTokenKind::End; token = tokens.Next()) {
    if (token.kind == OfxTokenKind::Instruction) {
      ReadOfxInstruction(token.text, m_Header);
    } else if (token.kind != OfxTokenKind::Text || !Collapsed(token.text.substr(0, 256)).empty()) {
      break;
    }
  }
}

void OfxReader::FillEvidence() {
  ReadEvidence& evidence = m_File.evidence;
  std::string syntax;
  if (m_Header.xml) {
    syntax = m_UnclosedLeaf ? "XML header, SGML body" : "XML";
  } else {
    syntax = m_UnclosedLeaf || !m_ClosedLeaf ? "SGML" : "SGML, leaf tags closed";
  }
  if (!m_Header.sgml && !m_Header.xml) syntax += ", no header";
  evidence.format = m_QfxTags ? "QFX" : "OFX";
  if (!m_Header.version.empty()) evidence.format += ' ' + VersionName(m_Header.version);
  evidence.format += " (" + syntax + ')';
  evidence.codePage = m_CodePage.name;
  evidence.codePageReason = m_CodePage.reason;
  evidence.dateOrder = DateOrder::YearMonthDay;
  evidence.dateOrderReason = "OFX dates are written YYYYMMDD";
  if (m_CommaAmount.empty()) {
    evidence.decimalMark = DecimalMark::Point;
    evidence.decimalReason = "OFX amounts";
  } else {
    evidence.decimalMark = DecimalMark::Comma;
    evidence.decimalReason = "TRNAMT written with a decimal comma (\"" + m_CommaAmount + "\")";
  }
}

StatementFile OfxReader::Read() {
  m_File.format = StatementFormat::Ofx;
  m_Header = ReadOfxHeader(m_Bytes);
  ReadInstructions();
  m_CodePage = ChooseOfxCodePage(m_Bytes, m_Header);
  OfxTokenizer tokens(m_Bytes, m_Header.bodyStart, m_Header.bodyLine);
  while (!m_Full) {
    const OfxToken token = tokens.Next();
    if (token.kind == OfxTokenKind::End) break;
    switch (token.kind) {
      case OfxTokenKind::StartTag: OnStartTag(token); break;
      case OfxTokenKind::EndTag: OnEndTag(token); break;
      case OfxTokenKind::Text: OnText(token); break;
      case OfxTokenKind::Instruction:
      case OfxTokenKind::End: break;
    }
  }
  CloseLeaf(false);
  if (m_InRow) EndRow(m_Bytes.size(), true);
  for (std::size_t i = 0; i < m_File.statements.size(); ++i) {
    if (m_File.statements[i].isBank) {
      m_File.chosen = static_cast<int>(i);
      break;
    }
  }
  FillEvidence();
  return std::move(m_File);
}

}  // namespace

StatementFile ReadOfx(const std::string& bytes, const ReadChoices& choices) {
  // OFX settles its own date order (YYYYMMDD) and decimal mark (one mark, never a thousands mark).
  (void)choices;
  return OfxReader(bytes).Read();
}
