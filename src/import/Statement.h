// What a bank statement file holds once read: its statements, their rows and the evidence for
// every decision the reader took (code page, delimiter, date order, decimal mark). The readers
// fill it from the file's bytes alone; nothing here knows the register.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class StatementFormat { Unknown, Ofx, Qif, Csv };

// The order of day, month and year in a file's dates, decided once per file (per column in CSV).
enum class DateOrder { Unknown, MonthDayYear, DayMonthYear, YearMonthDay };

enum class DecimalMark { Unknown, Point, Comma };

// What the user chose in the preview; Unknown lets the reader decide from the values.
struct ReadChoices {
  DateOrder dateOrder = DateOrder::Unknown;
  DecimalMark decimalMark = DecimalMark::Unknown;
  // Used when the values settle nothing: the register's own date order.
  DateOrder fallbackDateOrder = DateOrder::MonthDayYear;
  bool includePending = false;  // CSV rows whose status says pending
};

// One transaction as the file gives it. Texts are UTF-8, whatever the file's code page.
struct ImportedRow {
  int line = 0;  // 1-based line of the file where the record begins
  std::string source;  // the record's text as written (one line, cut to 200 bytes), for evidence
  std::string error;  // non-empty: the record cannot be imported, and why
  std::string dateKey;  // "YYYYMMDD"; empty on an error row
  std::int64_t cents = 0;  // signed: below 0 a payment, above 0 a deposit
  std::string checkNumber;  // as written; may be non-numeric or longer than 4 digits
  std::string payee;
  std::string memo;
  std::string bankId;  // OFX FITID or a CSV id column; may be empty
  bool reconciled = false;  // QIF C X/R, or a Reconciled column holding R
};

// One account's statement within the file (an OFX STMTRS/CCSTMTRS, a QIF !Account block).
struct Statement {
  std::string accountId;  // as written; the preview masks all but its last 4 characters
  std::string accountName;  // QIF N of the !Account block
  std::string currency;  // OFX CURDEF; may be empty
  std::string kind;  // "Bank", "Credit card", "Cash", ...
  bool isBank = true;  // the first bank statement is the one chosen by default
  bool hasClosingBalance = false;
  std::int64_t closingCents = 0;
  std::string closingDateKey;
  std::vector<ImportedRow> rows;
};

// A line the reader left out on purpose: a preamble, a footer, a balance line, a pending row.
struct SkippedLine {
  int line = 0;
  std::string text;
  std::string reason;
};

struct ReadEvidence {
  std::string format;  // "OFX 1.02 (SGML)", "OFX 2.11 (XML)", "QIF", "CSV"
  std::string codePage;  // "UTF-8", "Windows-1252", "UTF-16 LE", ...
  std::string codePageReason;  // "declared CHARSET:1252", "byte-order mark", "valid UTF-8", ...
  std::string delimiter;  // CSV: ",", ";", "TAB", "|"
  DateOrder dateOrder = DateOrder::Unknown;  // the order the rows were read with
  std::string dateOrderReason;  // "25/03/2024 has a day above 12", "chosen", ...
  bool dateOrderAsked = false;  // nothing settled it: the preview must ask
  bool dateOrderContradicted = false;  // values settle it both ways: flagged
  std::vector<std::string> ambiguousDates;  // two raw date texts to show read both ways
  DecimalMark decimalMark = DecimalMark::Unknown;
  std::string decimalReason;
  bool decimalAsked = false;  // nothing settled it: the preview must ask
  std::vector<SkippedLine> skipped;
  int skippedNotListed = 0;  // skipped lines beyond the ones listed (a file of thousands)
};

struct StatementFile {
  StatementFormat format = StatementFormat::Unknown;
  bool investment = false;  // an OFX INVSTMTRS: refused
  ReadEvidence evidence;
  std::vector<Statement> statements;
  int chosen = 0;  // index of the first bank statement
};

constexpr std::size_t IMPORT_FILE_LIMIT = std::size_t{64} * 1024 * 1024;  // bytes; larger files are refused

// The format from the content, never from the file's name.
StatementFormat DetectStatementFormat(const std::string& bytes);

// Reads the whole file with the reader its content calls for. Format Unknown: not a statement.
StatementFile ReadStatementFile(const std::string& bytes, const ReadChoices& choices);

StatementFile ReadOfx(const std::string& bytes, const ReadChoices& choices);
StatementFile ReadQif(const std::string& bytes, const ReadChoices& choices);
StatementFile ReadCsv(const std::string& bytes, const ReadChoices& choices);
