// For the UI tests of Find and the About box: account files written into the test's profile
// and opened through the start-up dialog or the Open command, as a user would.
#pragma once
#include <string>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"

namespace find_test {

using e2e::App;
using e2e::Bytes;
using e2e::Window;
using fixture::Row;

// The accounts of these tests were last balanced on 1 January 2009.
inline ACCOUNTDATA AccountHeader(const char* name) { return fixture::Header(name, "1/1/09"); }

// The fixture of these tests: each starts the program with CHECK1.TVL ("Household") open.
class AccountAppTest : public e2e::AppTest {
 protected:
  App& OpenAccount(const std::vector<TransactionRecord>& rows) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(),
                                fixture::AccountFileBytes(AccountHeader("Household"), rows)));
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

  static Window Cell(App& app, int row, int field) { return app.Main().Child(FieldIdOf(row, field)); }
};

}  // namespace find_test
