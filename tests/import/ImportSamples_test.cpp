// Real statement files that public projects keep as fixtures (../shared/import-samples beside the
// repository, never copied into it): every QIF and CSV among them reads without an error row,
// except where its MANIFEST says the file is broken on purpose, and with the right values.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "import/ImportTestSupport.h"
#include "import/Statement.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  std::size_t rows;
  std::vector<std::string> lines;  // rows as RowsText writes them, each found in the file's rows
  std::string closing;  // "" when the file gives none
  std::size_t errors = 0;  // rows broken on purpose
};

const std::map<std::string, Expected>& Samples() {
  static const std::map<std::string, Expected> samples = {
      // three decimals on purpose: an error row, never rounded
      {"actual__data-3dp.qif", {1, {"line 2 error: the amount -12.345 has more than two decimals"}, "", 1}},
      {"quiffen__test.qif",
       {6,
        {"20200210 0.00 R Opening Balance", "20200214 67.50 T-Mobile",
         "20200211 -25.00 #123 R Walmart | non split transaction",
         "20200210 -100.00 Amazon.com | test order 1"},
        ""}},
      {"bank2ynab__20180226-1000594757-umsatz.CSV",
       {1, {"20180222 -36.99 Vodafone Kabel DeutschlandGmbH | EREF+"}, ""}},
      {"bank2ynab__CSV_A_20180414_112204.csv",
       {3,
        {"20180301 -337.49 RENTE LENING {000000000000009565}", "20180316 -750.00 W. Koelewijn | Naar Bunq"},
        "12334.53 on 20180316"}},
      {"bank2ynab__test_delimiter_tab.csv",
       {73,
        {"20170918 -33.87 HOFER DANKT  0527  K2   18.09. 17:20", "20170920 24.00 ??berweisung",
         "20171019 -81.99 HOFER"},
        ""}},
      {"csv2ofx__creditunion.csv", {8, {"20150208 50000.00 #INV-1 ", "20150325 50000.00 #INV-8 "}, ""}},
      {"csv2ofx__schwab-checking.csv",
       {4,
        {"20220817 20.00 Deposit Mobile Banking", "20220809 -75.00 #558 Check Paid #558"},
        "878.47 on 20220817"}},
      {"csv2ofx__ubs-ch-fr_trimmed.csv",
       {3,
        {"20190331 -10.00 Solde prix prestations", "20190228 240.00 Virement postal ASSOCIATION FOO-BAR"},
        "11413.94 on 20190427"}},
  };
  return samples;
}

}  // namespace

TEST(ImportSamples, EveryQifAndCsvSampleReadsWithTheRightValues) {
  const fs::path folder = TARVELLAN_SAMPLES_DIR;
  std::error_code error;
  if (!fs::is_directory(folder, error)) GTEST_SKIP() << "no samples at " << folder.string();
  int read = 0;
  for (const char* kind : {"qif", "csv"}) {
    if (!fs::is_directory(folder / kind, error)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / kind)) {
      const std::string name = entry.path().filename().string();
      bool found = false;
      const std::string bytes = import_test::FileBytes(entry.path().string(), found);
      ASSERT_TRUE(found) << name;
      const StatementFile file =
          std::string(kind) == "qif" ? ReadQif(bytes, ReadChoices{}) : ReadCsv(bytes, ReadChoices{});
      ++read;
      ASSERT_NE(file.format, StatementFormat::Unknown) << name;
      ASSERT_FALSE(file.statements.empty()) << name;
      const auto known = Samples().find(name);
      const Expected expected = known != Samples().end() ? known->second : Expected{};
      std::size_t rows = 0, errors = 0;
      for (const Statement& statement : file.statements) {
        rows += statement.rows.size();
        for (const ImportedRow& row : statement.rows) errors += !row.error.empty();
      }
      EXPECT_EQ(errors, expected.errors) << name << "\n" << import_test::RowsText(file);
      if (known == Samples().end()) continue;  // a sample added since: read without an error row is enough
      EXPECT_EQ(rows, expected.rows) << name;
      const std::string text = import_test::RowsText(file);
      for (const std::string& line : expected.lines)
        EXPECT_NE(text.find(line), std::string::npos) << name << ": " << line;
      const Statement& statement = file.statements[0];
      const std::string closing =
          statement.hasClosingBalance
              ? import_test::CentsText(statement.closingCents) + " on " + statement.closingDateKey
              : "";
      EXPECT_EQ(closing, expected.closing) << name;
    }
  }
  EXPECT_GE(read, 1) << "no QIF or CSV sample in " << folder.string();
}
