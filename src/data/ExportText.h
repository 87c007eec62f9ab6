// What the export formats share: the rows they write, a row's date key split into its parts,
// amounts written with two decimals and no grouping, texts read from their fixed fields, and
// Windows-1252 as UTF-8.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "values/Amount.h"

class TransactionList;
struct TransactionRecord;

// An export's bytes, and how many rows it left out because their amounts are damaged.
struct ExportFile {
  std::string bytes;
  int damagedRows = 0;
};

// Calls write for every row of list in register order, whatever its view, with the running
// balance of the rows written up to and with it. Leaves out the empty row the register offers to
// type in, and the rows whose amounts are damaged: a payment or deposit that is no finite number
// (a NaN or an infinity from a damaged file), or one that would take the running balance past
// every finite number. Returns the number of damaged rows left out.
int ForEachExportedRow(const TransactionList& list,
                       const std::function<void(const TransactionRecord& record, Amount balance)>& write);

struct ExportDate {
  int year;
  int month;
  int day;
};

// The parts of a key of eight digits "YYYYMMDD"; false for an empty or malformed key (a row
// without a date). Never reads past the key's field of size bytes.
bool SplitDateKey(const char* key, std::size_t size, ExportDate& date);

// "%.2f" with '.' as the decimal point and no thousands separators; a value that rounds to
// zero is written "0.00", never "-0.00".
std::string ExportAmountText(Amount value);

// The text of a fixed field, up to its terminator or its end.
std::string FieldText(const char* field, std::size_t size);
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// text, in the program's single-byte code page (Windows-1252), appended to out as UTF-8.
void AppendUtf8FromWindows1252(std::string& out, const std::string& text);
