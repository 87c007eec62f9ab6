// Writes the QIF bank file of the register: the account block, then one record per dated row.
#include "data/QifExport.h"

#include <cstdio>

#include "data/ExportText.h"
#include "data/TransactionList.h"

namespace {
constexpr char LINE_END[] = "\r\n";

// A stored text is one line of its record: any line break in it becomes a space.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

void AppendLine(std::string& out, char code, const std::string& value) {
  out += code;
  out += value;
  out += LINE_END;
}

// A stored text, one line, in the file's encoding.
std::string Text(const std::string& windows1252, QifText encoding) {
  if (encoding == QifText::Windows1252) return OneLine(windows1252);
  std::string utf8;
  AppendUtf8FromWindows1252(utf8, OneLine(windows1252));
  return utf8;
}

void AppendEnd(std::string& out) {
  out += '^';
  out += LINE_END;
}

void AppendAccount(std::string& out, const std::string& accountName, QifText encoding) {
  out += "!Account";
  out += LINE_END;
  AppendLine(out, 'N', Text(accountName, encoding));
  AppendLine(out, 'T', "Bank");
  AppendEnd(out);
}

void AppendRecord(std::string& out, const TransactionRecord& record, const ExportDate& date,
                  QifText encoding) {
  char dateText[16];
  std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date.month, date.day, date.year);
  AppendLine(out, 'D', dateText);
  AppendLine(out, 'T', ExportAmountText(record.deposit - record.payment));
  const std::string number = Text(FieldText(record.numText), encoding);
  if (!number.empty()) AppendLine(out, 'N', number);
  AppendLine(out, 'P', Text(FieldText(record.description), encoding));
  if (IsReconciled(record)) AppendLine(out, 'C', "X");
  AppendEnd(out);
}
}  // namespace

ExportFile QifExport(const TransactionList& list, const std::string& accountName, QifText text) {
  ExportFile file;
  AppendAccount(file.bytes, accountName, text);
  file.bytes += "!Type:Bank";
  file.bytes += LINE_END;
  file.damagedRows = ForEachExportedRow(list, [&](const TransactionRecord& record, Amount) {
    ExportDate date;
    if (SplitDateKey(record.dateKey, sizeof record.dateKey, date))
      AppendRecord(file.bytes, record, date, text);
  });
  return file;
}
