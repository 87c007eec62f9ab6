// DELETE AT MERGE: stand-ins for ReadQif and ReadCsv, which the QIF and CSV readers define, so that
// this branch links until they land. They read nothing. Natively they are weak, and the real
// definitions override them; mingw's linker takes no weak definition out of an archive, so there
// they are plain, and a link beside the real readers fails until this file is gone.
#include "import/Statement.h"

#if defined(_WIN32)
#define READER_STAND_IN
#else
#define READER_STAND_IN __attribute__((weak))
#endif

READER_STAND_IN StatementFile ReadQif(const std::string& bytes, const ReadChoices& choices) {
  (void)bytes, (void)choices;
  StatementFile file;
  file.format = StatementFormat::Qif;
  return file;
}

READER_STAND_IN StatementFile ReadCsv(const std::string& bytes, const ReadChoices& choices) {
  (void)bytes, (void)choices;
  StatementFile file;
  file.format = StatementFormat::Csv;
  return file;
}
