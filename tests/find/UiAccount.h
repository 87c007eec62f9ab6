// For the UI tests of Find and the About box: account files written into the test's profile
// and opened through the start-up dialog or the Open command, as a user would.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "shell/BoundedText.h"
#include "ui/framework/DialogIds.h"
#include "ui/register/RegisterLayout.h"

namespace find_test {

using e2e::App;
using e2e::Bytes;
using e2e::Window;


struct Row {
  const char* mark;
  const char* dateKey;  // YYYYMMDD
  const char* num;
  const char* description;
  double payment;
  double deposit;
};

// The day of 2009 (1 for 1 January) of a key "2009MMDD", as the program stores it beside the key.
inline std::uint16_t DayOf2009(const char* dateKey) {
  static const int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int month = (dateKey[4] - '0') * 10 + (dateKey[5] - '0');
  const int day = (dateKey[6] - '0') * 10 + (dateKey[7] - '0');
  return static_cast<std::uint16_t>(daysBefore[month - 1] + day);
}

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
    CopyText(record.dateKey, row.dateKey);
    record.year = 2009;
    record.dayOfYear = DayOf2009(row.dateKey);
    CopyText(record.numText, row.num);
    CopyText(record.description, row.description);
    record.payment = row.payment;
    record.deposit = row.deposit;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
    bytes.insert(bytes.end(), raw, raw + sizeof record);
  }
  return bytes;
}

// The fixture of these tests: each starts the program with CHECK1.TVL ("Household") open.
class AccountAppTest : public e2e::AppTest {
 protected:
  App& OpenAccount(const std::vector<Row>& rows) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(), AccountFile("Household", rows)));
    App& app = Launch();
    Window startup = app.WaitForDialogWithControl(e2e::STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    if (!startup) return app;
    startup.Child(e2e::STARTUP_OPEN_EXISTING).Press();
    ChooseAccount(app, "Tarvellan - [Household]");
    return app;
  }

  // Answers the account list with the account that stands keysDown below the first one.
  void ChooseAccount(App& app, const std::string& title, int keysDown = 0) {
    Window chooser = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(chooser);
    if (!chooser) return;
    for (int i = 0; i < keysDown; ++i) app.Press("Down");
    EXPECT_TRUE(app.Answer(chooser, IDOK));
    EXPECT_TRUE(app.WaitForText(app.Main(), title));
  }

  static Window Cell(App& app, int row, int field) {
    return app.Main().Child(FieldIdOf(row, field));
  }
};

}  // namespace find_test
