// Prints what the QIF or CSV reader takes from a file, one line per row, for the scripts that
// hold it against other programs' readings (scripts/check-import-qif.sh):
//   row|<statement>|<line>|<YYYYMMDD>|<cents>|<number>|<R or ->|<payee>      a row
//   error|<statement>|<line>|<why>                                        an error row
// and the evidence: evidence|..., skipped|<line>|<reason>|<text>, closing|<statement>|<cents>|<date>.
// Usage: import_dump qif|csv FILE
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "import/Statement.h"

// The exit code tells a script what happened: 2 for wrong arguments or a file that cannot be
// opened, 1 for a file that is no statement, 0 otherwise, even when some rows are error rows.
int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "qif") != 0 && std::strcmp(argv[1], "csv") != 0)) {
    std::fprintf(stderr, "usage: import_dump qif|csv FILE\n");
    return 2;
  }
  // Binary, so the reader gets line ends and code page bytes as they stand in the file.
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "import_dump: cannot open %s\n", argv[2]);
    return 2;
  }
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool qif = std::strcmp(argv[1], "qif") == 0;
  // Default choices, as there is no user to ask; where the reader would have asked, the evidence
  // line says "(asked)".
  const StatementFile file = qif ? ReadQif(bytes, ReadChoices{}) : ReadCsv(bytes, ReadChoices{});
  if (file.format == StatementFormat::Unknown) {
    std::printf("not a statement\n");
    return 1;
  }
  const ReadEvidence& e = file.evidence;
  // Both name tables are indexed by enum value, so they must follow the order of the enumerators.
  const char* const orders[] = {"unknown", "MDY", "DMY", "YMD"};
  const char* const marks[] = {"unknown", "point", "comma"};
  std::printf("evidence|%s|%s (%s)|%s|%s: %s%s%s|%s: %s%s\n", e.format.c_str(), e.codePage.c_str(),
              e.codePageReason.c_str(), e.delimiter.c_str(), orders[static_cast<int>(e.dateOrder)],
              e.dateOrderReason.c_str(), e.dateOrderAsked ? " (asked)" : "",
              e.dateOrderContradicted ? " (contradicted)" : "", marks[static_cast<int>(e.decimalMark)],
              e.decimalReason.c_str(), e.decimalAsked ? " (asked)" : "");
  for (const SkippedLine& line : e.skipped)
    std::printf("skipped|%d|%s|%s\n", line.line, line.reason.c_str(), line.text.c_str());
  for (std::size_t s = 0; s < file.statements.size(); ++s) {
    const Statement& statement = file.statements[s];
    if (statement.hasClosingBalance) {
      std::printf("closing|%zu|%lld|%s\n", s, static_cast<long long>(statement.closingCents),
                  statement.closingDateKey.c_str());
    }
    for (const ImportedRow& row : file.statements[s].rows) {
      // An error row prints its reason alone and skips the row line, so each row gives exactly one
      // line.
      if (!row.error.empty()) {
        std::printf("error|%zu|%d|%s\n", s, row.line, row.error.c_str());
        continue;
      }
      // Nothing is escaped; with the payee last, a bar inside it leaves the fields before it in
      // place.
      std::printf("row|%zu|%d|%s|%lld|%s|%s|%s\n", s, row.line, row.dateKey.c_str(),
                  static_cast<long long>(row.cents), row.checkNumber.c_str(), row.reconciled ? "R" : "-",
                  row.payee.c_str());
    }
  }
  return 0;
}
