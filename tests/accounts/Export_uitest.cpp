// Export Account Data through the real program: the Save As dialog with the account's name in
// the documents folder, each type's exact file, the question before a file is replaced, a name
// the dialog would change refused, rows with damaged amounts told, and Cancel. The files are also
// left for the real importers that scripts/test.sh runs over them.
#include <windows.h>
#include <dlgs.h>

#include <cstring>
#include <limits>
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

// The types by their place in the dialog's list.
constexpr int QIF_TYPE = 0;
constexpr int QIF_WINDOWS_1252_TYPE = 1;
constexpr int CSV_TYPE = 2;

// Opens the Save As dialog, chooses the type by its place in the list and types name, without
// pressing Enter.
Window TypeExportName(App& app, int type, const std::string& name) {
  app.Command(CMD_EXPORT_ACCOUNT);
  Window dialog = app.WaitForDialog("Export Account Data");
  if (!dialog) return dialog;
  app.Press("Alt+T");
  for (int i = 0; i < type; ++i) app.Press("Down");
  app.Press("Alt+N");
  app.Type(name);
  return dialog;
}

// Saves the export under name with the type chosen by its place in the list.
void ExportAs(App& app, int type, const std::string& name) {
  Window dialog = TypeExportName(app, type, name);
  ASSERT_TRUE(dialog);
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

  dialog = TypeExportName(app, CSV_TYPE, "register");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.Child(FILE_TYPE_ID).Text(), "CSV files (*.csv)");
  app.Press("Enter");
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_EQ(profile().Read(csv).value_or(Bytes{}), BytesOf(export_fixture::CSV));
  EXPECT_TRUE(app.Main().IsEnabled());

  const std::string older = profile().Documents() + "\\older.qif";
  dialog = TypeExportName(app, QIF_WINDOWS_1252_TYPE, "older");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.Child(FILE_TYPE_ID).Text(), "QIF files for older programs, Windows-1252 (*.qif)");
  app.Press("Enter");
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_EQ(profile().Read(older).value_or(Bytes{}), BytesOf(export_fixture::QIF_WINDOWS_1252));
  EXPECT_FALSE(app.FindMessageBox());

  KeepForImporters("export.qif", profile().Read(qif).value_or(Bytes{}));
  KeepForImporters("export-1252.qif", profile().Read(older).value_or(Bytes{}));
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
    EXPECT_EQ(question.Title(), "Export Account Data");
    EXPECT_EQ(question.MessageText(), std::string(export_fixture::PROPOSED_NAME) +
                                          ".qif already exists.\nDo you want to replace it?");
    EXPECT_EQ(question.Owner(), dialog);
    ASSERT_TRUE(app.Answer(question, answer));
    if (answer == IDNO) {
      // The Save As dialog stays, to choose another name.
      EXPECT_TRUE(dialog.IsVisible());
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

// A typed name without the type's extension gets it: the only question is about the file that
// is written, never about the name as typed.
TEST_F(Export, AFileTheTypesExtensionLeadsToIsReplacedOnlyWhenTheUserSaysSo) {
  App& app = OpenFixture();
  const std::string typed = profile().Documents() + "\\data.csv";
  const std::string written = profile().Documents() + "\\data.csv.qif";
  ASSERT_TRUE(profile().Write(typed, BytesOf("a file of the user's")));

  // data.csv exists, data.csv.qif not yet: nothing to ask.
  ExportAs(app, QIF_TYPE, "data.csv");
  EXPECT_FALSE(app.FindMessageBox());
  EXPECT_EQ(profile().Read(written).value_or(Bytes{}), BytesOf(export_fixture::QIF));

  ASSERT_TRUE(profile().Write(written, BytesOf("an older export")));
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    Window dialog = TypeExportName(app, QIF_TYPE, "data.csv");
    ASSERT_TRUE(dialog);
    app.Press("Enter");
    Window question = app.WaitForMessageBox();
    ASSERT_TRUE(question);
    EXPECT_EQ(question.Title(), "Export Account Data");
    EXPECT_EQ(question.MessageText(), "data.csv.qif already exists.\nDo you want to replace it?");
    ASSERT_TRUE(app.Answer(question, answer));
    if (answer == IDNO) {
      EXPECT_TRUE(dialog.IsVisible());
      EXPECT_EQ(profile().Read(written).value_or(Bytes{}), BytesOf("an older export"));
      dialog.Child(IDCANCEL).Press();
    }
    ASSERT_TRUE(app.WaitUntilGone(dialog));
    EXPECT_FALSE(app.FindMessageBox());
  }
  EXPECT_EQ(profile().Read(written).value_or(Bytes{}), BytesOf(export_fixture::QIF));
  EXPECT_EQ(profile().Read(typed).value_or(Bytes{}), BytesOf("a file of the user's"));
}

// A name the Save As dialog would change (it reads a"b.csv as b.csv) is refused with the dialog
// still open and the name as typed; nothing is written. (The dialog refuses a|b.csv itself.)
TEST_F(Export, ANameTheDialogWouldChangeIsRefused) {
  App& app = OpenFixture();
  const std::string name = "a\"b.csv";
  Window dialog = TypeExportName(app, CSV_TYPE, name);
  ASSERT_TRUE(dialog);
  app.Press("Enter");
  Window refusal = app.WaitForMessageBox();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal.Title(), "Export Account Data");
  EXPECT_EQ(refusal.MessageText(), name +
                                       " cannot be used as a file name.\nA file name cannot hold any of "
                                       "these characters: \\ / : * ? \" < > |");
  ASSERT_TRUE(app.Answer(refusal, IDOK));
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.Child(FILE_NAME_ID).Text(), name);
  ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
  for (const char* left : {"b.csv", "a\"b.csv", "a.csv", "b"})
    EXPECT_FALSE(profile().Exists(profile().Documents() + "\\" + left)) << left;
  EXPECT_FALSE(app.FindMessageBox());
}

// Rows whose amounts a damaged file left as no number are not written, and the user is told how
// many after the export.
TEST_F(Export, RowsWithDamagedAmountsAreLeftOutAndTold) {
  std::vector<TransactionRecord> rows = export_fixture::Rows();
  rows.insert(rows.begin() + 2,
              fixture::Row("1/14/09", "102", "Damaged", std::numeric_limits<double>::quiet_NaN(), 0));
  App& app = OpenFixture(fixture::AccountFileBytes(export_fixture::ACCOUNT_NAME, rows));
  for (const int type : {QIF_TYPE, CSV_TYPE}) {
    SCOPED_TRACE(type);
    const std::string name = type == CSV_TYPE ? "damaged.csv" : "damaged.qif";
    Window dialog = TypeExportName(app, type, name);
    ASSERT_TRUE(dialog);
    app.Press("Enter");
    Window told = app.WaitForMessageBox();
    ASSERT_TRUE(told);
    EXPECT_FALSE(dialog.Exists());
    EXPECT_EQ(told.Title(), "Export Account Data");
    EXPECT_EQ(told.MessageText(), "1 rows could not be exported because their amounts are damaged.");
    EXPECT_EQ(profile().Read(profile().Documents() + "\\" + name).value_or(Bytes{}),
              BytesOf(type == CSV_TYPE ? export_fixture::CSV : export_fixture::QIF));
    ASSERT_TRUE(app.Answer(told, IDOK));
  }
  EXPECT_EQ(app.Close(), 0u);
}

// With every row reconciled the Current view has none to show, and the register holds an empty
// row for the user to type in: it is no row of the account, and no export has it.
TEST_F(Export, TheEmptyRowTheRegisterOffersToTypeInIsNotExported) {
  App& app = OpenFixture(fixture::AccountFileBytes(
      export_fixture::ACCOUNT_NAME, {fixture::Row("1/1/09", "", "OPENING BALANCE", 0, 100, true),
                                     fixture::Row("1/2/09", "7", "Salary", 0, 50, true)}));
  ASSERT_TRUE(app.MenuChecked(CMD_VIEW_CURRENT));
  ExportAs(app, CSV_TYPE, "reconciled.csv");
  EXPECT_EQ(profile().Read(profile().Documents() + "\\reconciled.csv").value_or(Bytes{}),
            BytesOf("Date,Number,Payee,Payment,Deposit,Amount,Reconciled,Balance\r\n"
                    "2009-01-01,,OPENING BALANCE,,100.00,100.00,R,100.00\r\n"
                    "2009-01-02,7,Salary,,50.00,50.00,R,150.00\r\n"));
  ExportAs(app, QIF_TYPE, "reconciled.qif");
  EXPECT_EQ(profile().Read(profile().Documents() + "\\reconciled.qif").value_or(Bytes{}),
            BytesOf("!Account\r\nNJoint: \"Main\" Checking\r\nTBank\r\n^\r\n!Type:Bank\r\n"
                    "D01/01/2009\r\nT100.00\r\nPOPENING BALANCE\r\nCX\r\n^\r\n"
                    "D01/02/2009\r\nT50.00\r\nN7\r\nPSalary\r\nCX\r\n^\r\n"));
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
