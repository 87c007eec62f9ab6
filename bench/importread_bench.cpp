// Figures for the QIF and CSV readers at 1,000 to 100,000 transactions (a US QIF, a US CSV
// with a running balance, a European semicolon CSV with a preamble and split Soll/Haben columns),
// for 100,000 accounts of one row, and for files of the 64 MB import limit made of the smallest
// rows, where the row limit stops the reading: time per row must stay flat.
#include <chrono>
#include <cstdio>
#include <string>

#include "import/Statement.h"
#include "SanitizerNote.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Qif(int rows) {
  std::string text = "!Type:Bank\r\n";
  char record[192];
  for (int i = 0; i < rows; ++i) {
    std::snprintf(record, sizeof record,
                  "D%d/%d'%02d\r\nT-%d,%03d.%02d\r\nN%d\r\nPPayee number %d\r\nMGroceries\r\nCX\r\n^\r\n",
                  1 + i % 12, 1 + i % 28, 10 + i / 3000 % 20, i % 9, i % 1000, i % 100, 1000 + i % 9000, i);
    text += record;
  }
  return text;
}

std::string UsCsv(int rows) {
  std::string text = "Date,Status,CheckNumber,Description,Withdrawal,Deposit,RunningBalance\r\n";
  char line[192];
  for (int i = 0; i < rows; ++i) {
    const bool deposit = i % 3 == 0;
    std::snprintf(line, sizeof line,
                  "%02d/%02d/20%02d,Posted,%d,\"Payee, number %d\",%s,%s,\"$%d,%03d.%02d\"\r\n", 1 + i % 12,
                  1 + i % 28, 10 + i / 3000 % 20, 1000 + i % 9000, i, deposit ? "" : "$12.34",
                  deposit ? "$56.78" : "", 1 + i % 90, i % 1000, i % 100);
    text += line;
  }
  return text;
}

std::string EuropeanCsv(int rows) {
  std::string text =
      "Kontonummer;123456789\nZeitraum;01.01.2010 - 31.12.2029\n\n"
      "Buchungstag;Wertstellung;Empfaenger;Verwendungszweck;Soll;Haben\n";
  char line[192];
  for (int i = 0; i < rows; ++i) {
    const bool credit = i % 4 == 0;
    std::snprintf(line, sizeof line, "%02d.%02d.%02d;%02d.%02d.%02d;Empfaenger %d;Rechnung %d;%s;%s\n",
                  1 + i % 28, 1 + i % 12, 10 + i / 3000 % 20, 1 + i % 28, 1 + i % 12, 10 + i / 3000 % 20, i,
                  i, credit ? "" : "1.234,56", credit ? "2.000,00" : "");
    text += line;
  }
  return text;
}

// Every row in an account of its own: statements are found by name, never by a walk over all.
std::string QifAccounts(int accounts) {
  std::string text;
  char block[96];
  for (int i = 0; i < accounts; ++i) {
    std::snprintf(block, sizeof block, "!Account\nNAccount %d\nTBank\n^\n!Type:Bank\nD1/5'20\nT-1.00\n^\n",
                  i);
    text += block;
  }
  return text;
}

// A file of the import limit holding the smallest rows a reader takes.
std::string Smallest(const char* header, const char* row) {
  std::string text = header;
  while (text.size() < IMPORT_FILE_LIMIT - 64) text += row;
  return text;
}

template <typename Reader>
void Time(const char* name, const std::string& bytes, Reader read) {
  const Clock::time_point start = Clock::now();
  const StatementFile file = read(bytes, ReadChoices{});
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::size_t rows = 0, errors = 0;
  for (const Statement& statement : file.statements) {
    rows += statement.rows.size();
    for (const ImportedRow& row : statement.rows) errors += !row.error.empty();
  }
  std::printf("%-34s %9.1f KB %7zu rows (%zu errors) %9.2f ms (%6.0f ns/row)\n", name, bytes.size() / 1024.0,
              rows, errors, ms, rows ? ms * 1e6 / rows : 0.0);
}

}  // namespace

int main() {
  NoteSanitizers();
  for (int rows : {1000, 10000, 100000}) {
    char name[64];
    std::snprintf(name, sizeof name, "QIF %d", rows);
    Time(name, Qif(rows), ReadQif);
    std::snprintf(name, sizeof name, "CSV US %d", rows);
    Time(name, UsCsv(rows), ReadCsv);
    std::snprintf(name, sizeof name, "CSV European %d", rows);
    Time(name, EuropeanCsv(rows), ReadCsv);
  }
  Time("QIF 100000 accounts of one row", QifAccounts(100000), ReadQif);
  Time("QIF 64 MB of the smallest rows", Smallest("!Type:Bank\n", "D1/5'20\nT1\n^\n"), ReadQif);
  Time("CSV 64 MB of the smallest rows", Smallest("Date,Amount\n", "2020-01-05,1\n"), ReadCsv);
  Time("CSV 64 MB of one line", std::string(IMPORT_FILE_LIMIT - 64, ','), ReadCsv);
  return 0;
}
