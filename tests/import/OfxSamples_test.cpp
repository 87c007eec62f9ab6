// Every OFX and QFX file among the shared samples of real statements reads without an error row,
// except those the samples' MANIFEST says are broken on purpose; a few of each file's rows are
// checked against what the file says. Skipped where the samples are absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "import/ImportFixtures.h"
#include "import/Statement.h"

namespace fs = std::filesystem;

namespace {

// The test walks the shared samples folder, reads each statement file it finds through format
// detection and then the reader, and holds the result against hand-checked tables. The manifest is
// parsed first, because its list of broken files decides whether an error row is a failure or a
// requirement. Both tables are keyed by bare file name, and a sample with no totals entry is only
// checked for its format, error rows and investment flag. Names are collected during the walk so
// that a listed sample which was not found fails at the end.
const char* const SAMPLES = "../shared/import-samples";

// The samples MANIFEST.md marks "MALFORMED on purpose", by file name.
std::set<std::string> BrokenOnPurpose(const std::string& manifest) {
  std::set<std::string> broken;
  std::size_t start = 0;
  while (start < manifest.size()) {
    std::size_t end = manifest.find('\n', start);
    // A last line without a newline ends at the end of the text; start then becomes size + 1,
    // which stops the loop.
    if (end == std::string::npos) end = manifest.size();
    const std::string line = manifest.substr(start, end - start);
    if (line.compare(0, 2, "| ") == 0 && line.find("MALFORMED on purpose") != std::string::npos) {
      // The name runs from index 2 to the next space, so "| a.ofx | ..." has its space at 7 and
      // gives the 5 characters "a.ofx". That space is sure to exist, since the marker text itself
      // contains some. A file name with a space in it would be cut short.
      broken.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    start = end + 1;
  }
  return broken;
}

// Both indices count from zero: statement within the file, then row within that statement.
struct Expected {
  std::size_t statement;
  std::size_t row;
  const char* described;  // as importtest::Describe writes it
};

// Rows checked by hand against the files, keyed by file name.
const std::multimap<std::string, Expected> ROWS = {
    {"fixofx__checking.ofx", {0, 0, "20100723 -22.04 Apple Store"}},
    {"fixofx__checking.ofx", {0, 48, "20100612 -66.12 PG&E"}},
    {"fixofx__checking.ofx", {0, 105, "20100424 1961.54 Payroll"}},
    {"ofxparse__anzcc.ofx", {0, 0, "20170508 -5.50  | SOME MEMO"}},
    {"ofxparse__bank_medium.ofx",
     {0, 1, "20090402 -316.67 #0 Joe's Bald Hairstyles | MISCELLANEOUS PAYMENTS;Joe's Bald Hairstyles"}},
    {"ofxparse__checking.ofx",
     {0, 2,
      "20110407 -25.00 #319 RETURNED CHECK FEE, CHECK # 319 | RETURNED CHECK FEE, CHECK # 319 FOR $45.33 ON "
      "04/07/11"}},
    {"ofxparse__date_missing.ofx", {0, 2, "error: The date \"20120231\" is not a real date."}},
    {"ofxparse__suncorp.ofx",
     {0, 0,
      "20131215 -16.85 #0 EFTPOS WDL HANDYWAY ALDI STORE | EFTPOS WDL HANDYWAY ALDI STORE GEELONG WEST "
      "VICAU"}},
    {"ofxparser__ofxdata-bb-two-stmtrs.ofx",
     {1, 0,
      "20170301 13318.36 #5322222  | TED-CR\xC3\x89"
      "DITO EM CONTA"}},
    {"ofxparser__ofxdata-bb-two-stmtrs.ofx",
     {1, 35, "20170327 -68.00 #01096659  | TARIFA PACOTE DE SERVI\xC3\x87OS"}},
    {"ofxparser__ofxdata-cmfr.ofx", {0, 6, "20160601 4325.00 OPERATION NAME DISCLOSED"}},
    {"ofxparser__ofxdata-oneline.ofx", {0, 3, "20160411 200.00 VIREMENT DE MR XXXX"}},
    {"ofxparser__ofxdata-memoWithAmpersand.ofx",
     {0, 0, "20180913 -33.30  | Amazon.Com.Br Amazon & Cloud 3/3"}},
    {"ofxparser__ofxdata-memoWithAmpersand.ofx", {0, 4, "20180917 -5.27  | IOF de \"Leupay.Eu\" & Whoelse"}},
    {"ofxparser__ofxdata-xml.ofx", {0, 2, "20070709 -100.00 #1025 Cheque"}},
    {"actual__8859-1.qfx",
     {0, 0,
      "20221019 -20.00 Paiement facture/Carte pr\xC3\xA9pay\xC3\xA9"
      "e | PWW"}},
};

// Rows of each file, over all its statements, and its closing balance of the chosen statement.
const std::map<std::string, std::pair<std::size_t, const char*>> COUNTS = {
    {"fixofx__checking.ofx", {106, "1129.49"}},
    {"ofxparse__anzcc.ofx", {1, "-123.45"}},
    {"ofxparse__bank_medium.ofx", {3, "382.34"}},
    {"ofxparse__checking.ofx", {3, "100.99"}},
    {"ofxparse__date_missing.ofx", {3, "0.00"}},
    {"ofxparse__suncorp.ofx", {1, "1234.12"}},
    {"ofxparser__ofxdata-bb-two-stmtrs.ofx", {36, "0.00"}},
    {"ofxparser__ofxdata-cmfr.ofx", {42, "10000.00"}},
    {"ofxparser__ofxdata-oneline.ofx", {8, "100.00"}},
    {"ofxparser__ofxdata-memoWithAmpersand.ofx", {16, "-734.05"}},
    {"ofxparser__ofxdata-xml.ofx", {3, "5250.00"}},
    {"actual__8859-1.qfx", {1, "9999.99"}},
};

}  // namespace

TEST(OfxSamples, RealStatementsReadWithTheRightRowsAndNoErrorRow) {
  const std::string folder = importtest::SourcePath(SAMPLES);
  bool haveManifest = false;
  const std::string manifest = importtest::ReadBytes(folder + "/MANIFEST.md", &haveManifest);
  if (!haveManifest) GTEST_SKIP() << "no shared samples at " << folder;
  const std::set<std::string> broken = BrokenOnPurpose(manifest);
  // The exact set is pinned, so a manifest whose layout no longer parses, or a newly marked
  // sample, shows up here first.
  EXPECT_EQ(broken, std::set<std::string>{"ofxparse__date_missing.ofx"});

  std::set<std::string> read;
  std::error_code failure;
  // If the folder can't be opened, the iterator equals the end and the loop body never runs;
  // failure keeps the reason for the check after the loop.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, failure)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".ofx" && extension != ".qfx" && extension != ".OFX" && extension != ".QFX") continue;
    const std::string name = entry.path().filename().string();
    const std::string bytes = importtest::ReadBytes(entry.path().string());
    // An ASSERT leaves the whole test, so the remaining samples go unread after it.
    ASSERT_EQ(DetectStatementFormat(bytes), StatementFormat::Ofx) << name;
    const StatementFile file = ReadStatementFile(bytes, ReadChoices());
    read.insert(name);
    std::size_t rows = 0, errors = 0;
    for (const Statement& statement : file.statements) {
      rows += statement.rows.size();
      for (const ImportedRow& row : statement.rows) {
        if (!row.error.empty()) ++errors;
        if (!row.error.empty() && !broken.count(name))
          ADD_FAILURE() << name << " line " << row.line << ": " << row.error;
      }
    }
    // A sample marked as broken must give at least one error row, so the mark cannot outlive the
    // defect.
    if (broken.count(name)) { EXPECT_GT(errors, 0u) << name; }
    EXPECT_FALSE(file.investment) << name;
    const auto count = COUNTS.find(name);
    // This also skips the row checks below, so a new ROWS entry needs a COUNTS entry of the same
    // name to have effect.
    if (count == COUNTS.end()) continue;  // a sample added since: read without error is all that is known
    EXPECT_EQ(rows, count->second.first) << name;
    // A negative index turns into a huge unsigned value in the cast and fails here too, before it
    // is used.
    ASSERT_LT(static_cast<std::size_t>(file.chosen), file.statements.size()) << name;
    const Statement& chosen = file.statements[static_cast<std::size_t>(file.chosen)];
    EXPECT_TRUE(chosen.hasClosingBalance) << name;
    EXPECT_EQ(importtest::Money(chosen.closingCents), count->second.second) << name;
    const auto range = ROWS.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
      const Expected& e = it->second;
      // Both bounds are asserted before indexing, statement first, since the row bound already
      // looks inside that statement.
      ASSERT_LT(e.statement, file.statements.size()) << name;
      ASSERT_LT(e.row, file.statements[e.statement].rows.size()) << name;
      EXPECT_EQ(importtest::Describe(file.statements[e.statement].rows[e.row]), e.described) << name;
    }
  }
  ASSERT_FALSE(failure) << failure.message();
  for (const auto& count : COUNTS) EXPECT_TRUE(read.count(count.first)) << count.first << " was not found";
}
