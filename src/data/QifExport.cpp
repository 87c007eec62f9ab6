// Writes the QIF bank file of the register: one record per dated row.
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

void AppendRecord(std::string& out, const TransactionRecord& record, const ExportDate& date) {
  char dateText[16];
  std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date.month, date.day, date.year);
  AppendLine(out, 'D', dateText);
  AppendLine(out, 'T', ExportAmountText(record.deposit - record.payment));
  const std::string number = OneLine(FieldText(record.numText));
  if (!number.empty()) AppendLine(out, 'N', number);
  AppendLine(out, 'P', OneLine(FieldText(record.description)));
  if (IsReconciled(record)) AppendLine(out, 'C', "X");
  out += '^';
  out += LINE_END;
}
}  // namespace

std::string QifExport(const TransactionList& list) {
  std::string out = "!Type:Bank";
  out += LINE_END;
  for (const TransactionNode* node = list.first(); node != nullptr; node = node->next) {
    const TransactionRecord& record = *node->record;
    ExportDate date;
    // A QIF record needs a date: an undated row has none to give.
    if (SplitDateKey(record.dateKey, sizeof record.dateKey, date)) AppendRecord(out, record, date);
  }
  return out;
}
