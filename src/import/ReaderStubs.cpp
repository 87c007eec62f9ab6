// DELETE AT MERGE: weak stand-ins for ReadQif and ReadCsv, which the QIF/CSV readers define, so that
// this branch links until they land. They read nothing; the real definitions override them.
#include "import/Statement.h"

__attribute__((weak)) StatementFile ReadQif(const std::string& bytes, const ReadChoices& choices) {
  (void)bytes, (void)choices;
  StatementFile file;
  file.format = StatementFormat::Qif;
  return file;
}

__attribute__((weak)) StatementFile ReadCsv(const std::string& bytes, const ReadChoices& choices) {
  (void)bytes, (void)choices;
  StatementFile file;
  file.format = StatementFormat::Csv;
  return file;
}
