// For the UI tests of Find and the About box: an account file written into the test's profile
// and opened through the start-up dialog's Open Existing Account, as a user would.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "shell/BoundedText.h"

namespace find_test {

using e2e::Bytes;

struct Row {
  const char* mark;
  int day;  // of January 2009
  const char* description;
  double deposit;
};

// An account file: the header and one record per row, as the program writes them.
inline Bytes AccountFile(const char* name, const std::vector<Row>& rows) {
  ACCOUNTDATA header{};
  header.fileMark = ACCOUNT_FILE_MARK;
  CopyText(header.accountName, name);
  CopyText(header.statementDate, "20090101");
  header.statementYear = 2009;
  header.statementDayOfYear = 1;
  Bytes bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  for (const Row& row : rows) {
    TransactionRecord record{};
    CopyText(record.mark, row.mark);
    FormatText(record.dateKey, "200901%02d", row.day);
    record.year = 2009;
    record.dayOfYear = static_cast<uint16_t>(row.day);
    CopyText(record.description, row.description);
    if (row.deposit > 0) record.deposit = row.deposit;
    else record.payment = 25;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
    bytes.insert(bytes.end(), raw, raw + sizeof record);
  }
  return bytes;
}

// The fixture of these tests: each starts the program with CHECK1.TVL ("Household") open.
class AccountAppTest : public e2e::AppTest {
 protected:
  e2e::App& OpenAccount(const std::vector<Row>& rows) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(), AccountFile("Household", rows)));
    e2e::App& app = Launch();
    e2e::Window startup = app.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    if (!startup) return app;
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    e2e::Window chooser = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(chooser);
    if (chooser) EXPECT_TRUE(app.Answer(chooser, IDOK));
    EXPECT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Household]"));
    return app;
  }
};

}  // namespace find_test
