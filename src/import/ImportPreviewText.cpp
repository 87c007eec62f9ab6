/*
 * Puts the plan's rows, the evidence of how the file was read and the totals into the words the
 * preview shows, without touching a window. Names, reasons and skipped lines taken from the file
 * are converted from UTF-8 to Windows-1252, while record fields and the plan's own reasons are
 * used as they are. Amounts stay whole cents until FormatCents writes them. DescribeEvidence
 * gathers its lines through AddLine and closes with DescribeStatement, which masks the account
 * number. Nothing is kept between calls, so they can be made in any order.
 */
#include "import/ImportPreviewText.h"

#include <cstdio>

#include "base/BoundedText.h"

#include "import/TextDecoding.h"

namespace {
// Only a count of exactly 1 takes the singular: "1 error", but "0 errors".
std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

const char* FormatName(StatementFormat format) {
  switch (format) {
    case StatementFormat::Ofx: return "OFX";
    case StatementFormat::Qif: return "QIF";
    case StatementFormat::Csv: return "CSV";
    default: return "unknown";
  }
}

const char* DateOrderName(DateOrder order) {
  switch (order) {
    case DateOrder::MonthDayYear: return "month/day/year";
    case DateOrder::DayMonthYear: return "day/month/year";
    case DateOrder::YearMonthDay: return "year/month/day";
    default: return "as written";
  }
}

const char* DecimalMarkName(DecimalMark mark) {
  switch (mark) {
    case DecimalMark::Point: return "a point (1,234.56)";
    case DecimalMark::Comma: return "a comma (1.234,56)";
    default: return "none needed";
  }
}

// The break goes before a line and not after it, so the finished text has none at its end.
void AddLine(std::string& out, const std::string& line) {
  if (!out.empty()) out += "\r\n";
  out += line;
}

std::string DateOrderLine(const EvidenceInput& input) {
  const ReadEvidence& evidence = input.file->evidence;
  // Every clause brings its own leading "; " or ". " and none ends with a full stop; the return
  // adds the last one. A clause added here has to do the same.
  std::string line = std::string("Dates: read as ") + DateOrderName(evidence.dateOrder);
  if (!evidence.dateOrderReason.empty()) line += "; " + Utf8ToWindows1252(evidence.dateOrderReason);
  if (evidence.dateOrderContradicted) line += ". The file's dates contradict each other: check them below";
  if (evidence.dateOrderAsked) {
    line += ". Nothing in the file says whether the day or the month comes first";
    // Empty when no row read differently in the two orders; the question then stands without its
    // example.
    if (!input.sampleDate.empty()) {
      line += ": " + Utf8ToWindows1252(input.sampleDate) + " is " + input.sampleMonthFirst +
              " read month first, " + input.sampleDayFirst + " read day first";
    }
    line += ". Choose the date order the bank writes";
  }
  return line + ".";
}
}  // namespace

// Writes -123456 as "-1,234.56" and 5 as "0.05". The sign is set aside first, so that division and
// remainder work on a magnitude.
std::string FormatCents(std::int64_t cents) {
  const bool negative = cents < 0;
  // Magnitude in unsigned arithmetic: the most negative value has no positive twin.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  // Goes from the right in steps of three, so commas already inserted lie behind the next position
  // and do not shift it: "1234567" becomes "1234,567", then "1,234,567", and stops with one digit
  // left.
  for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  char fraction[4];
  // Two digits with a leading zero, at most "99", so the buffer of four has room to spare.
  std::snprintf(fraction, sizeof fraction, "%02u", static_cast<unsigned>(magnitude % 100));
  return (negative ? "-" : "") + whole + "." + fraction;
}

namespace {
// "New", "Matches", "Possible duplicate", "Error".
const char* OutcomeText(ImportOutcome outcome) {
  switch (outcome) {
    case ImportOutcome::New: return "New";
    case ImportOutcome::Matches: return "Matches";
    case ImportOutcome::PossibleDuplicate: return "Possible duplicate";
    default: return "Error";
  }
}
}  // namespace

// dateText turns a record's date key into the register's way of writing dates; passing it in keeps
// this function free of the global date settings.
PreviewRowTexts RowTexts(const PlannedRow& row, const char* (*dateText)(const char* key)) {
  PreviewRowTexts texts;
  texts.status = OutcomeText(row.outcome);
  texts.reason = row.reason;
  // An error row shows the file's own text as its description and leaves date, Num and amounts
  // blank, without consulting the mapped record. The mapping's error serves as the reason if the
  // plan gave none.
  if (row.outcome == ImportOutcome::Error) {
    texts.description = Utf8ToWindows1252(row.source);
    if (texts.reason.empty()) texts.reason = Utf8ToWindows1252(row.mapped.error);
    return texts;
  }
  const TransactionRecord& record = row.mapped.record;
  // A record without a date shows a blank cell, and dateText is not called for it.
  texts.date = record.dateKey[0] != '\0' ? dateText(record.dateKey) : "";
  texts.num.assign(record.numText, FieldLength(record.numText));
  texts.description.assign(record.description, FieldLength(record.description));
  // The dots are for display only and tell the user that the description was shortened; the record
  // itself is not changed.
  if (row.mapped.descriptionCut) texts.description += "...";
  // The sign picks the column and is then dropped: -4250 shows "42.50" under Payment, 4250 the
  // same under Deposit. An amount of zero leaves both blank.
  if (row.mapped.cents < 0) texts.payment = FormatCents(-row.mapped.cents);
  if (row.mapped.cents > 0) texts.deposit = FormatCents(row.mapped.cents);
  return texts;
}

// "12345678" becomes "...5678". An id of four characters or fewer is returned whole.
std::string MaskAccountId(const std::string& id) {
  if (id.size() <= 4) return id;
  return "..." + id.substr(id.size() - 4);
}

std::string DescribeStatement(const Statement& statement) {
  // Missing parts are left out together with their separators. A full result reads like "Checking
  // Household ...5678 (USD, 12 transactions, closing balance 1,234.56)".
  std::string text = statement.kind.empty() ? "Statement" : Utf8ToWindows1252(statement.kind);
  if (!statement.accountName.empty()) text += " " + Utf8ToWindows1252(statement.accountName);
  if (!statement.accountId.empty()) text += " " + Utf8ToWindows1252(MaskAccountId(statement.accountId));
  text += " (";
  if (!statement.currency.empty()) text += Utf8ToWindows1252(statement.currency) + ", ";
  text += Plural(statement.rows.size(), "transaction", "transactions");
  if (statement.hasClosingBalance) text += ", closing balance " + FormatCents(statement.closingCents);
  return text + ")";
}

std::string DescribeEvidence(const EvidenceInput& input) {
  std::string out;
  const StatementFile& file = *input.file;
  const ReadEvidence& evidence = file.evidence;
  // The reader's own wording for the format comes first; the name of the enum value is used when
  // there is none.
  const std::string format = evidence.format.empty() ? FormatName(file.format) : evidence.format;
  AddLine(out, "File: " + input.fileName + ", " + Utf8ToWindows1252(format) + ".");
  if (!evidence.codePage.empty()) {
    std::string line = "Characters: " + evidence.codePage;
    if (!evidence.codePageReason.empty()) line += "; " + Utf8ToWindows1252(evidence.codePageReason);
    AddLine(out, line + ".");
  }
  if (!evidence.delimiter.empty()) AddLine(out, "Fields separated by " + evidence.delimiter + ".");
  AddLine(out, DateOrderLine(input));
  // A file whose decimal mark was neither found nor asked about gets no line on it.
  if (evidence.decimalMark != DecimalMark::Unknown || evidence.decimalAsked) {
    std::string line = std::string("Decimal mark: ") + DecimalMarkName(evidence.decimalMark);
    if (!evidence.decimalReason.empty()) line += "; " + Utf8ToWindows1252(evidence.decimalReason);
    if (evidence.decimalAsked)
      line += ". Nothing in the file settles it: choose the decimal mark the bank writes";
    AddLine(out, line + ".");
  }
  for (const SkippedLine& skipped : evidence.skipped) {
    AddLine(out, "Left out, line " + std::to_string(skipped.line) + " (" + Utf8ToWindows1252(skipped.reason) +
                     "): " + Utf8ToWindows1252(skipped.text));
  }
  // Counts the lines left out beyond those listed above, so the user learns of them even without
  // their text.
  if (evidence.skippedNotListed > 0)
    AddLine(out, "Left out too, not listed: " +
                     Plural(static_cast<std::size_t>(evidence.skippedNotListed), "more line", "more lines") +
                     ".");
  // The index can be 0 while the file has no statements, as PlanChosen leaves it, so it is tested
  // against the size too.
  if (file.chosen >= 0 && static_cast<std::size_t>(file.chosen) < file.statements.size()) {
    AddLine(out,
            "Statement: " + DescribeStatement(file.statements[static_cast<std::size_t>(file.chosen)]) + ".");
  }
  return out;
}

std::string DescribeTotals(const ImportTotals& totals) {
  std::string out = Plural(totals.newRows, "new", "new") + ", " + std::to_string(totals.matches) +
                    " already in the register, " +
                    Plural(totals.possibleDuplicates, "possible duplicate", "possible duplicates") + ", " +
                    Plural(totals.errors, "error", "errors") + ".";
  out += "\r\nTo be added: " + Plural(totals.added, "transaction", "transactions") + ", payments " +
         FormatCents(totals.paymentCents) + ", deposits " + FormatCents(totals.depositCents);
  if (totals.numFills > 0) out += "; " + Plural(totals.numFills, "Num filled in", "Nums filled in");
  out += ".";
  // Without a closing balance from the bank there is nothing to compare, and only the register's
  // ending balance is given.
  if (totals.hasClosingBalance) {
    out += "\r\nThe bank's closing balance " + FormatCents(totals.closingCents) +
           ", the register's ending balance after the import " + FormatCents(totals.endingCents) +
           (totals.differenceCents == 0 ? ": they agree."
                                        : ", a difference of " + FormatCents(totals.differenceCents) + ".");
  } else {
    out += "\r\nThe register's ending balance after the import: " + FormatCents(totals.endingCents) + ".";
  }
  return out;
}

std::string ImportButtonText(std::size_t count) {
  if (count == 0) return "&Import";
  return "&Import " + Plural(count, "transaction", "transactions");
}
