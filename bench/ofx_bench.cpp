// Figures for reading OFX statements of 1,000 to 100,000 transactions (SGML with leaf tags left
// open, and XML), format detection included: the time per file and per transaction.
#include <chrono>
#include <cstdio>
#include <string>

#include "import/Statement.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string MakeStatement(int transactions, bool xml) {
  std::string text =
      xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\"?>\n"
          : "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nCHARSET:1252\n\n";
  text +=
      "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD<BANKACCTFROM><ACCTID>4401234567</BANKACCTFROM>\n";
  text += "<BANKTRANLIST>\n";
  // A record cut short by snprintf would lose its closing tag, so the buffer must stay well above
  // the longest record, roughly 250 characters.
  char record[512];
  for (int i = 0; i < transactions; ++i) {
    // Both formats take the same nine arguments in the same order, so a field added to one must be
    // added to the other.
    const char* format =
        xml ? "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>%04d%02d%02d120000.000[-5:EST]</DTPOSTED>"
              "<TRNAMT>-%d.%02d</TRNAMT><FITID>%d</FITID><CHECKNUM>%d</CHECKNUM>"
              "<NAME>PAYEE NUMBER %d &amp; CO</NAME><MEMO>POS PURCHASE %d</MEMO></STMTTRN>\n"
            : "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>%04d%02d%02d120000.000[-5:EST]\n"
              "<TRNAMT>-%d.%02d\n<FITID>%d\n<CHECKNUM>%d\n"
              "<NAME>PAYEE NUMBER %d & CO\n<MEMO>POS PURCHASE %d\n</STMTTRN>\n";
    // Months have 28 days, so every date is valid and a year holds 336 rows: row 400 gives 2001,
    // month 3, day 9, or 20010309.
    std::snprintf(record, sizeof record, format, 2000 + i / 336, 1 + i / 28 % 12, 1 + i % 28, i % 900,
                  i % 100, i, 1000 + i, i, i);
    text += record;
  }
  text += "</BANKTRANLIST><LEDGERBAL><BALAMT>1234.56<DTASOF>20240105</LEDGERBAL></STMTRS></STMTTRNRS>";
  text += "</BANKMSGSRSV1></OFX>\n";
  return text;
}

}  // namespace

int main() {
  std::printf("%-6s %9s %10s %12s %14s\n", "syntax", "rows", "bytes", "read (ms)", "per row (us)");
  for (const bool xml : {false, true}) {
    for (const int rows : {1000, 10000, 100000}) {
      // Built before the clock starts, so the runs share one text and its making is not timed.
      const std::string bytes = MakeStatement(rows, xml);
      double best = 1e30;
      std::size_t read = 0;
      for (int run = 0; run < 5; ++run) {
        const Clock::time_point start = Clock::now();
        const StatementFile file = ReadStatementFile(bytes, ReadChoices());
        // The clock is read while file still exists, so freeing the parsed rows is not counted.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (ms < best) best = ms;
        read = file.statements.empty() ? 0 : file.statements[0].rows.size();
      }
      // A wrong row count is only reported; the figures are still printed and the exit code stays
      // 0.
      if (read != static_cast<std::size_t>(rows)) std::printf("read %zu rows of %d\n", read, rows);
      // Milliseconds times 1000 are microseconds: 50 ms for 100000 rows prints 0.500.
      std::printf("%-6s %9d %10zu %12.2f %14.3f\n", xml ? "XML" : "SGML", rows, bytes.size(), best,
                  best * 1000 / rows);
    }
  }
  return 0;
}
