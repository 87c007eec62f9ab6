// statement_dump FILE...: prints what the import reads from each statement file, one line per
// statement and per row, for scripts that hold the readers against other programs' readings.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "import/Statement.h"

namespace {

// Works on the magnitude and puts the sign in front by hand, because -5 / 100 is 0 and would lose
// its minus: -5 gives "-0.05" and -4510 gives "-45.10".
std::string Money(std::int64_t cents) {
  char text[40];
  const std::int64_t whole = cents < 0 ? -cents : cents;
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(whole / 100),
                static_cast<long long>(whole % 100));
  return text;
}

void Dump(const char* path) {
  // Binary mode keeps line ends and other control bytes as stored, since the format and code page
  // are decided from them.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::printf("file %s: cannot be opened\n", path);
    return;
  }
  std::ostringstream bytes;
  // An empty file inserts nothing and sets failbit on bytes, but str() still returns an empty
  // string to read.
  bytes << in.rdbuf();
  const StatementFile file = ReadStatementFile(bytes.str(), ReadChoices());
  std::printf("file %s: %s, %s (%s)%s\n", path, file.evidence.format.c_str(), file.evidence.codePage.c_str(),
              file.evidence.codePageReason.c_str(), file.investment ? ", investment" : "");
  for (const Statement& statement : file.statements) {
    // The temporary string from Money lives until the whole printf call ends, so its c_str() stays
    // valid. The rows count includes rows that carry an error.
    std::printf("statement %s account=%s currency=%s rows=%zu balance=%s\n", statement.kind.c_str(),
                statement.accountId.c_str(), statement.currency.c_str(), statement.rows.size(),
                statement.hasClosingBalance ? Money(statement.closingCents).c_str() : "none");
    for (const ImportedRow& row : statement.rows) {
      if (!row.error.empty()) {
        std::printf("error line=%d fitid=%s %s\n", row.line, row.bankId.c_str(), row.error.c_str());
        continue;
      }
      std::printf("row line=%d date=%s amount=%s check=%s fitid=%s name=%s memo=%s\n", row.line,
                  row.dateKey.c_str(), Money(row.cents).c_str(), row.checkNumber.c_str(), row.bankId.c_str(),
                  row.payee.c_str(), row.memo.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: statement_dump FILE...\n");
    return EXIT_FAILURE;
  }
  // An unopenable file only prints its line; the exit status stays EXIT_SUCCESS.
  for (int i = 1; i < argc; ++i) Dump(argv[i]);
  return EXIT_SUCCESS;
}
