// Export Account Data through the real program: the Save As dialog with the account's name in
// the documents folder, each type's exact file, the question before a file is replaced, and
// Cancel. The files are also left for the real importers that scripts/test.sh runs over them.
#include <windows.h>
#include <dlgs.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AccountData.h"
#include "data/ExportFixture.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "register/RegisterLayout.h"

using namespace e2e;

namespace {

// Controls of the system's Save As dialog.
constexpr int SAVE_IN_ID = cmb2;
constexpr int FILE_NAME_ID = cmb13;
constexpr int FILE_TYPE_ID = cmb1;

class Export : public AppTest {
 protected:
  App& OpenFixture(const fixture::Bytes& account = export_fixture::AccountFile()) {
    EXPECT_TRUE(profile().Write(profile().AccountFile(), account));
    App& app = Launch();
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    startup.Child(STARTUP_OPEN_EXISTING).Press();
    Window list = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(list);
    list.Child(IDOK).Press();
    EXPECT_TRUE(
        app.WaitForText(app.Main(), std::string("Tarvellan - [") + export_fixture::ACCOUNT_NAME + "]"));
    return app;
  }
};

// The files the real importers read after the Wine tests (scripts/check-exports.sh), beside
// the register's ending balance as the window shows it.
void KeepForImporters(const std::string& name, const Bytes& bytes) {
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  EXPECT_TRUE(WriteFileBytes(std::string(folder) + "\\export-checks\\" + name, bytes)) << name;
}

// Saves the export under name with the type chosen by its place in the list (0 QIF, 1 CSV).
void ExportAs(App& app, int type, const std::string& name) {
  app.Command(CMD_EXPORT_ACCOUNT);
  Window dialog = app.WaitForDialog("Export Account Data");
  ASSERT_TRUE(dialog);
  app.Press("Alt+T");
  if (type == 1) app.Press("Down");
  app.Press("Alt+N");
  app.Type(name);
  app.Press("Enter");
  ASSERT_TRUE(app.WaitUntilGone(dialog));
}

TEST_F(Export, EachTypeWritesEveryRowUnderTheAccountsNameInDocuments) {
  App& app = OpenFixture();
  const std::string qif = profile().Documents() + "\\" + export_fixture::PROPOSED_NAME + ".qif";
  const std::string csv = profile().Documents() + "\\register.csv";

  // The Current view is on screen: the export has the reconciled rows all the same.
  ASSERT_TRUE(app.MenuChecked(CMD_VIEW_CURRENT));
  app.Command(CMD_EXPORT_ACCOUNT);
  Window dialog = app.WaitForDialog("Export Account Data");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.Child(SAVE_IN_ID).Text(), "Documents");
  EXPECT_EQ(dialog.Child(FILE_NAME_ID).Text(), export_fixture::PROPOSED_NAME);
  EXPECT_EQ(dialog.Child(FILE_TYPE_ID).Text(), "QIF files (*.qif)");
  EXPECT_FALSE(app.Main().IsEnabled());
  app.Press("Enter");
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_EQ(profile().Read(qif).value_or(Bytes{}), BytesOf(export_fixture::QIF));

  app.Command(CMD_EXPORT_ACCOUNT);
  dialog = app.WaitForDialog("Export Account Data");
  ASSERT_TRUE(dialog);
  app.Press("Alt+T");
  app.Press("Down");
  EXPECT_EQ(dialog.Child(FILE_TYPE_ID).Text(), "CSV files (*.csv)");
  app.Press("Alt+N");
  app.Type("register");
  app.Press("Enter");
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_EQ(profile().Read(csv).value_or(Bytes{}), BytesOf(export_fixture::CSV));
  EXPECT_TRUE(app.Main().IsEnabled());

  KeepForImporters("export.qif", profile().Read(qif).value_or(Bytes{}));
  KeepForImporters("export.csv", profile().Read(csv).value_or(Bytes{}));
  KeepForImporters("ending-balance.txt", BytesOf(app.Main().Child(ENDING_BALANCE_BOX_ID).Text()));
}

TEST_F(Export, AFileIsReplacedOnlyWhenTheUserSaysSoAndCancelWritesNothing) {
  App& app = OpenFixture();
  const std::string qif = profile().Documents() + "\\" + export_fixture::PROPOSED_NAME + ".qif";
  ASSERT_TRUE(profile().Write(qif, BytesOf("an older export")));

  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    app.Command(CMD_EXPORT_ACCOUNT);
    Window dialog = app.WaitForDialog("Export Account Data");
    ASSERT_TRUE(dialog);
    app.Press("Enter");
    Window question = app.WaitForMessageBox();
    ASSERT_TRUE(question);
    EXPECT_NE(question.MessageText().find("already exists"), std::string::npos) << question.MessageText();
    ASSERT_TRUE(app.Answer(question, answer));
    if (answer == IDNO) {
      EXPECT_EQ(profile().Read(qif).value_or(Bytes{}), BytesOf("an older export"));
      dialog.Child(IDCANCEL).Press();
    }
    ASSERT_TRUE(app.WaitUntilGone(dialog));
  }
  EXPECT_EQ(profile().Read(qif).value_or(Bytes{}), BytesOf(export_fixture::QIF));

  app.Command(CMD_EXPORT_ACCOUNT);
  Window dialog = app.WaitForDialog("Export Account Data");
  ASSERT_TRUE(dialog);
  app.Press("Alt+N");
  app.Type("cancelled");
  dialog.Child(IDCANCEL).Press();
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_FALSE(profile().Exists(profile().Documents() + "\\cancelled.qif"));
  EXPECT_FALSE(app.FindMessageBox());
  EXPECT_EQ(app.Main().Child(ENDING_BALANCE_BOX_ID).Text(), "999,736.73");
}

// A typed name without the type's extension gets it: the file written is then not the one the
// Save As dialog asked about, so the question is asked again for the file that is written.
TEST_F(Export, AFileTheTypesExtensionLeadsToIsReplacedOnlyWhenTheUserSaysSo) {
  App& app = OpenFixture();
  const std::string written = profile().Documents() + "\\data.csv.qif";
  ASSERT_TRUE(profile().Write(written, BytesOf("an older export")));
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    app.Command(CMD_EXPORT_ACCOUNT);
    Window dialog = app.WaitForDialog("Export Account Data");
    ASSERT_TRUE(dialog);
    app.Press("Alt+N");
    app.Type("data.csv");
    app.Press("Enter");
    Window question = app.WaitForMessageBox();
    ASSERT_TRUE(question);
    EXPECT_EQ(question.Title(), "Export Account Data");
    EXPECT_EQ(question.MessageText(), "data.csv.qif already exists.\nDo you want to replace it?");
    ASSERT_TRUE(app.Answer(question, answer));
    if (answer == IDNO) {
      // The Save As dialog again, to choose another name.
      Window again = app.WaitForDialogWithControl(FILE_TYPE_ID);
      ASSERT_TRUE(again);
      EXPECT_EQ(profile().Read(written).value_or(Bytes{}), BytesOf("an older export"));
      again.Child(IDCANCEL).Press();
      ASSERT_TRUE(app.WaitUntilGone(again));
    }
  }
  EXPECT_EQ(profile().Read(written).value_or(Bytes{}), BytesOf(export_fixture::QIF));
  EXPECT_FALSE(profile().Exists(profile().Documents() + "\\data.csv"));
}

// With every row reconciled the Current view has none to show, and the register holds an empty
// row for the user to type in: it is no row of the account, and no export has it.
TEST_F(Export, TheEmptyRowTheRegisterOffersToTypeInIsNotExported) {
  App& app = OpenFixture(fixture::AccountFileBytes(
      export_fixture::ACCOUNT_NAME, {fixture::Row("1/1/09", "", "OPENING BALANCE", 0, 100, true),
                                     fixture::Row("1/2/09", "7", "Salary", 0, 50, true)}));
  ASSERT_TRUE(app.MenuChecked(CMD_VIEW_CURRENT));
  ExportAs(app, 1, "reconciled.csv");
  EXPECT_EQ(profile().Read(profile().Documents() + "\\reconciled.csv").value_or(Bytes{}),
            BytesOf("Date,Number,Payee,Payment,Deposit,Amount,Reconciled,Balance\r\n"
                    "2009-01-01,,OPENING BALANCE,,100.00,100.00,R,100.00\r\n"
                    "2009-01-02,7,Salary,,50.00,50.00,R,150.00\r\n"));
  ExportAs(app, 0, "reconciled.qif");
  EXPECT_EQ(profile().Read(profile().Documents() + "\\reconciled.qif").value_or(Bytes{}),
            BytesOf("!Type:Bank\r\n"
                    "D01/01/2009\r\nT100.00\r\nPOPENING BALANCE\r\nCX\r\n^\r\n"
                    "D01/02/2009\r\nT50.00\r\nN7\r\nPSalary\r\nCX\r\n^\r\n"));
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
