// Writes the CSV file of the register: a header line and one line per row.
#include "data/CsvExport.h"

#include <cstdio>
#include <cstring>

#include "data/ExportText.h"
#include "data/TransactionList.h"

namespace {
// Builds the whole CSV text in one string while walking the list once from its first row. Each row
// passes through AppendRow, whose fields must stay in the column order of CSV_HEADER, and the
// running balance is carried from row to row in CsvExport.
constexpr char LINE_END[] = "\r\n";

// A field such as A "B" becomes "A ""B""". Searching byte by byte works because UTF-8 has no ASCII
// bytes inside its multi-byte characters.
void AppendField(std::string& out, const std::string& utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
    out += utf8;
    return;
  }
  out += '"';
  for (const char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A text that begins as a formula does would be run as one by a spreadsheet that opens the file
// (=HYPERLINK(...) from a payee): the apostrophe before it makes the spreadsheet show it as text.
bool ReadsAsFormula(const std::string& text) {
  return !text.empty() && std::strchr(FORMULA_STARTS, text[0]) != nullptr;
}

void AppendTextField(std::string& out, const std::string& windows1252) {
  std::string utf8;
  if (ReadsAsFormula(windows1252)) utf8 += '\'';
  AppendUtf8FromWindows1252(utf8, windows1252);
  AppendField(out, utf8);
}

std::string DateText(const TransactionRecord& record) {
  ExportDate date;
  if (!SplitDateKey(record.dateKey, sizeof record.dateKey, date)) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string UnsignedOrEmpty(Amount value) { return value == 0 ? "" : ExportAmountText(value); }

void AppendRow(std::string& out, const TransactionRecord& record, Amount balance) {
  out += DateText(record);
  out += ',';
  AppendTextField(out, FieldText(record.numText));
  out += ',';
  AppendTextField(out, FieldText(record.description));
  out += ',';
  out += UnsignedOrEmpty(record.payment);
  out += ',';
  out += UnsignedOrEmpty(record.deposit);
  out += ',';
  // Payments count as negative: payment 2500 and deposit 0 give -2500.
  out += ExportAmountText(record.deposit - record.payment);
  out += ',';
  // The commas are written either way, so an unreconciled row keeps its empty column.
  if (IsReconciled(record)) out += 'R';
  out += ',';
  out += ExportAmountText(balance);
  out += LINE_END;
}
}  // namespace

ExportFile CsvExport(const TransactionList& list) {
  ExportFile file;
  file.bytes = CSV_HEADER;
  file.bytes += LINE_END;
  file.damagedRows = ForEachExportedRow(
      list, [&](const TransactionRecord& record, Amount balance) { AppendRow(file.bytes, record, balance); });
  return file;
}
