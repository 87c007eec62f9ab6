// The import's user-level benchmark: the real Tarvellan.exe under Wine with an account of 100,000
// records takes a bank statement of 10,000 transactions, as OFX and as CSV. Timed from the driver's
// side: from the Open dialog's Enter until the preview shows its rows (the file read, matched with
// the register and listed), and from Import until the account file is replaced (saved) and until
// the message after the save; beside them,
// the raw safe write of the account's new bytes (write, flush, rename over a flushed file, the
// faster of one write and writes of 64 KB) measured in the same run.
// It prints figures only and is no test.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/BoundedText.h"
#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "BenchDates.h"
#include "RawSafeWrite.h"
#include "framework/DialogIds.h"
#include "resources/resource.h"
#include "values/DateEntry.h"

using namespace e2e;

namespace {

constexpr int REGISTER_ROWS = 100000;
constexpr int STATEMENT_ROWS = 10000;
constexpr int RUNS = 3;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr char ACCOUNT_NAME[] = "Import bench";

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// 100,000 records over 30 years, the last 2,000 days' worth overlapping the statement.
Bytes AccountBytes() {
  ACCOUNTDATA header;
  std::memset(&header, 0, sizeof header);
  header.fileMark = ACCOUNT_FILE_MARK;
  CopyText(header.accountName, ACCOUNT_NAME);
  Bytes bytes(sizeof header + static_cast<size_t>(REGISTER_ROWS) * sizeof(TransactionRecord));
  std::memcpy(bytes.data(), &header, sizeof header);
  for (int k = 0; k < REGISTER_ROWS; ++k) {
    TransactionRecord record;
    std::memset(&record, 0, sizeof record);
    StoreBenchDay(static_cast<int>(static_cast<long long>(k) * (30 * 365) / REGISTER_ROWS), record);
    if (k < REGISTER_ROWS / 2) record.mark[0] = 'R';
    if (k == 0) {
      CopyText(record.description, "OPENING BALANCE");
      record.deposit = 100000;
    } else {
      FormatText(record.description, "Payee %d", k);
      record.payment = (k % 97) + 0.25;
    }
    std::memcpy(bytes.data() + sizeof header + static_cast<size_t>(k) * sizeof record, &record,
                sizeof record);
  }
  return bytes;
}

// The statement's k-th transaction: every tenth is a register row the bank lists too (the same
// day and amount), the others are new, on the register's last days and after them.
struct BankRow {
  std::string date;  // YYYYMMDD
  long long cents;
  std::string name;
};

std::vector<BankRow> StatementRows() {
  std::vector<BankRow> rows;
  for (int k = 0; k < STATEMENT_ROWS; ++k) {
    TransactionRecord record;
    std::memset(&record, 0, sizeof record);
    BankRow row;
    if (k % 10 == 0) {
      const int r = REGISTER_ROWS - 1 - k;
      StoreBenchDay(static_cast<int>(static_cast<long long>(r) * (30 * 365) / REGISTER_ROWS), record);
      row.cents = -(static_cast<long long>(r % 97) * 100 + 25);
      row.name = "PAYEE " + std::to_string(r);
    } else {
      StoreBenchDay(30 * 365 - 300 + k / 40, record);
      row.cents = k % 7 == 0 ? 250000 : -(1000 + k % 5000);
      row.name = "SHOP " + std::to_string(k);
    }
    row.date = record.dateKey;
    rows.push_back(row);
  }
  return rows;
}

std::string Amount(long long cents) {
  const long long magnitude = cents < 0 ? -cents : cents;
  char text[32];
  FormatText(text, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
  return text;
}

std::string OfxText(const std::vector<BankRow>& rows) {
  std::string text =
      "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
      "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
      "<CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>123456789<ACCTTYPE>CHECKING</"
      "BANKACCTFROM><BANKTRANLIST>\r\n";
  for (size_t k = 0; k < rows.size(); ++k) {
    text += "<STMTTRN><TRNTYPE>OTHER<DTPOSTED>" + rows[k].date + "<TRNAMT>" + Amount(rows[k].cents) +
            "<FITID>" + std::to_string(k) + "<NAME>" + rows[k].name + "</STMTTRN>\r\n";
  }
  return text + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
}

std::string CsvText(const std::vector<BankRow>& rows) {
  std::string text = "Date,Description,Amount\r\n";
  for (const BankRow& row : rows) {
    text += row.date.substr(0, 4) + "-" + row.date.substr(4, 2) + "-" + row.date.substr(6, 2) + "," +
            row.name + "," + Amount(row.cents) + "\r\n";
  }
  return text;
}

// The time the account file was replaced, watched from a thread of the driver's own: its size
// changes when the save's rename puts the new file in place.
class SaveWatch {
 public:
  SaveWatch(const std::string& path, double start) : path_(path), start_(start), sizeBefore_(SizeOf(path)) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~SaveWatch() {
    stop_ = true;
    thread_.join();
  }
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;
  // Milliseconds from start to the replacement; -1 when it was not seen.
  double Wait() {
    for (int i = 0; i < 60000 && savedMs_ < 0; ++i) Sleep(1);
    return savedMs_;
  }

 private:
  static long long SizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  void Watch() {
    while (!stop_) {
      const long long size = SizeOf(path_);
      if (size >= 0 && size != sizeBefore_) {
        savedMs_ = NowMs() - start_;
        return;
      }
    }
  }

  std::string path_;
  double start_;
  long long sizeBefore_;
  std::atomic<bool> stop_{false};
  std::atomic<double> savedMs_{-1};
  std::thread thread_;
};

struct ImportFigures {
  std::vector<double> preview, saved, imported, raw;
  std::string added;
};

class ImportBench : public AppTest {
 protected:
  App& OpenAccount(const Bytes& account) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(), account));
    App& app = Launch();
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    startup.Child(STARTUP_OPEN_EXISTING).Press();
    Window list = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(list);
    list.Child(IDOK).Press();
    EXPECT_TRUE(app.WaitForText(app.Main(), std::string("Tarvellan - [") + ACCOUNT_NAME + "]", 60000));
    return app;
  }

  void RunOnce(const Bytes& account, const std::string& path, ImportFigures& figures) {
    App& app = OpenAccount(account);
    app.Command(CMD_IMPORT_ACCOUNT);
    Window open = app.WaitForDialog("Import Account Data");
    ASSERT_TRUE(open);
    app.Press("Alt+N");
    app.Type(path);
    double start = NowMs();
    app.Press("Enter");
    Window preview = app.WaitForDialogWithControl(IDC_IMPORT_LIST, 60000);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(
        app.WaitUntil([&] { return preview.Child(IDOK).Text().find("transactions") != std::string::npos; },
                      "the preview's rows", 60000));
    ASSERT_TRUE(app.Settle());
    ASSERT_TRUE(app.PaintNow());  // shown: the rows painted, as a user sees them before pressing Import
    figures.preview.push_back(NowMs() - start);
    figures.added = preview.Child(IDOK).Text();

    start = NowMs();
    SaveWatch watch(profile().AccountFile(), start);
    preview.Child(IDOK).Press();
    Window told = app.WaitForMessageBox(60000);
    ASSERT_TRUE(told);
    figures.imported.push_back(NowMs() - start);
    figures.saved.push_back(watch.Wait());
    app.Answer(told, IDOK);
    const Bytes saved = profile().Read(profile().AccountFile()).value_or(Bytes{});
    figures.raw.push_back(raw_costs::FasterRawSafeWriteInMs(profile().DataFolder(), saved));
    EXPECT_EQ(app.Close(60000), 0u);
  }
};

TEST_F(ImportBench, TenThousandTransactionsIntoAHundredThousandRecords) {
  const Bytes account = AccountBytes();
  const std::vector<BankRow> rows = StatementRows();
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"statement.ofx", OfxText(rows)}, {"statement.csv", CsvText(rows)}};
  std::printf("Import through the real window: %d transactions into %d records, median of %d runs\n",
              STATEMENT_ROWS, REGISTER_ROWS, RUNS);
  std::printf("%-14s %10s %7s %9s %11s %9s %7s  %s\n", "file", "preview ms", "<= 1 s", "saved ms",
              "message ms", "raw ms", "ratio", "(saved / (1.5 x raw + frame))");
  for (const auto& file : files) {
    const std::string path = profile().Documents() + "\\" + file.name;
    ASSERT_TRUE(profile().Write(path, BytesOf(file.text)));
    ImportFigures figures;
    for (int run = 0; run < RUNS; ++run) RunOnce(account, path, figures);
    const double preview = Median(figures.preview);
    const double saved = Median(figures.saved);
    const double imported = Median(figures.imported);
    const double raw = Median(figures.raw);
    std::printf("%-14s %10.0f %7s %9.1f %11.1f %9.1f %7.2f  %s\n", file.name, preview,
                preview <= 1000 ? "yes" : "no", saved, imported, raw, saved / (1.5 * raw + FRAME_MS),
                figures.added.c_str());
  }
}

}  // namespace
