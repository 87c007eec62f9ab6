// Import Account Data through the real program: the Open dialog, the preview's evidence, counts
// and Import button, the rows added in their places with one save and a backup, the same file
// twice, Cancel, Undo Import, files that are no checking statement, a failed save, the same
// statement as QIF and as a European CSV, and a file whose dates read both ways.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "accounts/HeldFile.h"
#include "e2e/driver/Driver.h"
#include "framework/DialogIds.h"
#include "resources/resource.h"
#include "support/AccountFileBuilder.h"

using namespace e2e;

namespace {

constexpr char ACCOUNT_NAME[] = "Household";

// The register before the import: the opening balance and one payment the bank also lists.
std::vector<TransactionRecord> RegisterRows() {
  return {fixture::Row("1/1/09", "", "OPENING BALANCE", 0, 1000.00, true),
          fixture::Row("1/5/09", "1234", "Grocer Mart", 12.34, 0)};
}

// The bank's statement: the grocer's check (already in the register, two days later at the
// bank), a paycheck and a payment to the gas company.
const char* const STATEMENT_OFX =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
    "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
    "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000248"
    "<ACCTID>987654321<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20090101<DTEND>20090131\r\n"
    "<STMTTRN><TRNTYPE>CHECK<DTPOSTED>20090107<TRNAMT>-12.34<FITID>A1<CHECKNUM>1234<NAME>GROCER MART\r\n"
    "</STMTTRN><STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20090110120000.000[-5:EST]<TRNAMT>500.00<FITID>A2"
    "<NAME>PAYROLL ACME CORP</STMTTRN>\r\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20090112<TRNAMT>-40,00<FITID>A3<NAME>GAS CO &amp; "
    "ELECTRIC</STMTTRN>\r\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>1447.66<DTASOF>20090131</LEDGERBAL></STMTRS></STMTTRNRS>"
    "</BANKMSGSRSV1></OFX>\r\n";

// The register after the import: the two new rows in their places.
std::vector<TransactionRecord> ImportedRows() {
  std::vector<TransactionRecord> rows = RegisterRows();
  rows.push_back(fixture::Row("1/10/09", "", "PAYROLL ACME CORP", 0, 500.00));
  rows.push_back(fixture::Row("1/12/09", "", "GAS CO & ELECTRIC", 40.00, 0));
  return rows;
}

class ImportAccount : public AppTest {
 protected:
  App& OpenAccount() {
    EXPECT_TRUE(
        profile().Write(profile().AccountFile(), fixture::AccountFileBytes(ACCOUNT_NAME, RegisterRows())));
    App& app = Launch();
    Window startup = app.WaitForDialogWithControl(STARTUP_OPEN_EXISTING);
    EXPECT_TRUE(startup);
    startup.Child(STARTUP_OPEN_EXISTING).Press();
    Window list = app.WaitForDialog("Open Existing Account");
    EXPECT_TRUE(list);
    list.Child(IDOK).Press();
    EXPECT_TRUE(app.WaitForText(app.Main(), std::string("Tarvellan - [") + ACCOUNT_NAME + "]"));
    return app;
  }

  std::string Statement(const std::string& name, const std::string& text) {
    const std::string path = profile().Documents() + "\\" + name;
    EXPECT_TRUE(profile().Write(path, BytesOf(text)));
    return path;
  }

  // File > Import Account Data, the file's path typed into the Open dialog.
  void ChooseFile(App& app, const std::string& path) {
    app.Command(CMD_IMPORT_ACCOUNT);
    Window open = app.WaitForDialog("Import Account Data");
    ASSERT_TRUE(open);
    app.Press("Alt+N");
    app.Type(path);
    app.Press("Enter");
    ASSERT_TRUE(app.WaitUntilGone(open));
  }

  Window Preview(App& app) { return app.WaitForDialogWithControl(IDC_IMPORT_LIST); }

  Bytes AccountBytes() { return profile().Read(profile().AccountFile()).value_or(Bytes{}); }

  std::vector<std::string> BackupsBeforeImport() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search =
        FindFirstFileA((profile().DataFolder() + "\\Backups\\CHECK1 * before import.TVL").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

  ::testing::AssertionResult AnswerBox(App& app, const std::string& title, const std::string& text,
                                       int answer) {
    Window box = app.WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no message box \"" << title << "\"";
    const std::string shownTitle = box.Title();
    const std::string shownText = box.MessageText();
    app.Answer(box, answer);
    if (shownTitle != title || shownText != text)
      return ::testing::AssertionFailure() << "\"" << shownTitle << "\": \"" << shownText << "\"";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ImportAccount, AStatementImportsItsNewRowsOnceAndTheMatchIsNamed) {
  App& app = OpenAccount();
  const Bytes before = AccountBytes();
  const std::string path = Statement("january.ofx", STATEMENT_OFX);
  ChooseFile(app, path);
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview.Title(), "Import Account Data");
  const std::string evidence = preview.Child(IDC_IMPORT_EVIDENCE).Text();
  EXPECT_NE(evidence.find("File: january.ofx, OFX"), std::string::npos) << evidence;
  const std::string totals = preview.Child(IDC_IMPORT_TOTALS).Text();
  EXPECT_NE(totals.find("2 new, 1 already in the register, 0 possible duplicates, 0 errors."),
            std::string::npos)
      << totals;
  EXPECT_NE(totals.find("payments 40.00, deposits 500.00"), std::string::npos) << totals;
  EXPECT_NE(totals.find("The bank's closing balance 1,447.66"), std::string::npos) << totals;
  EXPECT_NE(totals.find("they agree"), std::string::npos) << totals;
  EXPECT_EQ(preview.Child(IDOK).Text(), "&Import 2 transactions");
  EXPECT_EQ(AccountBytes(), before);  // the preview writes nothing

  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 2 transactions from january.ofx.\n1 were already in the register.", IDOK));
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedRows()));
  const std::vector<std::string> backups = BackupsBeforeImport();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(profile().Read(profile().DataFolder() + "\\Backups\\" + backups[0]), before);

  // The same file again: everything is already there, and nothing can be imported.
  ChooseFile(app, path);
  preview = Preview(app);
  ASSERT_TRUE(preview);
  EXPECT_NE(preview.Child(IDC_IMPORT_TOTALS).Text().find("0 new, 3 already in the register"),
            std::string::npos);
  EXPECT_EQ(preview.Child(IDOK).Text(), "&Import");
  EXPECT_FALSE(preview.Child(IDOK).IsEnabled());
  preview.Child(IDCANCEL).Press();
  ASSERT_TRUE(app.WaitUntilGone(preview));
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedRows()));
  EXPECT_EQ(app.Close(), 0u);
}

TEST_F(ImportAccount, CancelInThePreviewWritesNothing) {
  App& app = OpenAccount();
  const Bytes before = AccountBytes();
  ChooseFile(app, Statement("january.ofx", STATEMENT_OFX));
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  preview.Child(IDCANCEL).Press();
  ASSERT_TRUE(app.WaitUntilGone(preview));
  EXPECT_EQ(AccountBytes(), before);
  EXPECT_TRUE(BackupsBeforeImport().empty());
  EXPECT_EQ(app.Close(), 0u);
}

TEST_F(ImportAccount, UndoImportTakesTheImportedRowsBack) {
  App& app = OpenAccount();
  const Bytes before = AccountBytes();
  EXPECT_TRUE(app.MenuState(CMD_UNDO_IMPORT) & MF_GRAYED);
  const std::string path = Statement("january.ofx", STATEMENT_OFX);
  ChooseFile(app, path);
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 2 transactions from january.ofx.\n1 were already in the register.", IDOK));
  ASSERT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedRows()));
  EXPECT_FALSE(app.MenuState(CMD_UNDO_IMPORT) & MF_GRAYED);

  app.Command(CMD_UNDO_IMPORT);
  ASSERT_TRUE(AnswerBox(app, "Undo Import", "Undo the import of 2 transactions from january.ofx?", IDNO));
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedRows()));
  app.Command(CMD_UNDO_IMPORT);
  ASSERT_TRUE(AnswerBox(app, "Undo Import", "Undo the import of 2 transactions from january.ofx?", IDYES));
  EXPECT_EQ(AccountBytes(), before);
  // Taken back once: there is nothing left to undo.
  EXPECT_TRUE(app.MenuState(CMD_UNDO_IMPORT) & MF_GRAYED);
  app.Command(CMD_UNDO_IMPORT);
  ASSERT_TRUE(app.Settle());
  EXPECT_EQ(AccountBytes(), before);
  EXPECT_EQ(app.Close(), 0u);
}

TEST_F(ImportAccount, FilesThatAreNoCheckingStatementAreRefused) {
  App& app = OpenAccount();
  const Bytes before = AccountBytes();
  ChooseFile(app, Statement("notes.ofx", "Remember to call the bank about the new card.\r\n"));
  EXPECT_TRUE(AnswerBox(app, "Import Account Data",
                        "Tarvellan cannot read notes.ofx.\nIt is not an OFX, QFX, QIF or CSV bank statement.",
                        IDOK));
  ChooseFile(
      app,
      Statement("broker.ofx",
                "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><INVSTMTMSGSRSV1><INVSTMTTRNRS>"
                "<INVSTMTRS><CURDEF>USD<INVACCTFROM><BROKERID>x<ACCTID>1</INVACCTFROM></INVSTMTRS>"
                "</INVSTMTTRNRS></INVSTMTMSGSRSV1></OFX>\r\n"));
  EXPECT_TRUE(AnswerBox(app, "Import Account Data",
                        "broker.ofx is an investment statement. Tarvellan keeps checking accounts.", IDOK));
  EXPECT_EQ(AccountBytes(), before);
  EXPECT_EQ(app.Close(), 0u);
}

// The account file held by another program: the save fails as every save does, the imported
// rows stay in the register, and the next save (here at Exit) writes them.
TEST_F(ImportAccount, AFailedSaveKeepsTheImportedRowsForTheNextSave) {
  App& app = OpenAccount();
  const Bytes before = AccountBytes();
  ChooseFile(app, Statement("january.ofx", STATEMENT_OFX));
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  HeldFile held(profile().AccountFile());
  ASSERT_TRUE(held.held());
  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Error Saving File",
                        "Cannot save Tarvellan data because there is not enough free disk space.\n"
                        "Delete files to free disk space and then try again.",
                        IDOK));
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 2 transactions from january.ofx.\n1 were already in the register.", IDOK));
  held.Release();
  EXPECT_EQ(AccountBytes(), before);
  EXPECT_EQ(app.Close(), 0u);
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedRows()));
}

// The rows' check boxes are the user's: Space on a ticked row leaves it out, and the Import
// button counts what is left.
TEST_F(ImportAccount, ARowUntickedWithSpaceIsLeftOut) {
  App& app = OpenAccount();
  ChooseFile(app, Statement("january.ofx", STATEMENT_OFX));
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  ASSERT_EQ(preview.Child(IDOK).Text(), "&Import 2 transactions");
  app.Press("Home Down");  // the paycheck, below the grocer's match
  app.Press("Space");
  ASSERT_TRUE(app.WaitUntil([&] { return preview.Child(IDOK).Text() == "&Import 1 transaction"; },
                            "the Import button to count one row"));
  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 1 transactions from january.ofx.\n1 were already in the register.", IDOK));
  std::vector<TransactionRecord> rows = RegisterRows();
  rows.push_back(fixture::Row("1/12/09", "", "GAS CO & ELECTRIC", 40.00, 0));
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, rows));
  EXPECT_EQ(app.Close(), 0u);
}

// The same statement as a bank's QIF file: apostrophe years, a check number, an ampersand.
const char* const STATEMENT_QIF =
    "!Type:Bank\r\nD1/7'09\r\nT-12.34\r\nN1234\r\nPGROCER MART\r\n^\r\nD1/10'09\r\nT500.00\r\n"
    "PPAYROLL ACME CORP\r\n^\r\nD1/13'09\r\nT-40.00\r\nPGAS CO & ELECTRIC\r\n^\r\n";

// And as a German bank's CSV: semicolons, decimal commas, day first, a booking and a value date.
const char* const STATEMENT_CSV_DE =
    "Buchungstag;Valuta;Auftraggeber/Empf\xC3\xA4nger;Verwendungszweck;Betrag\r\n"
    "07.01.2009;08.01.2009;GROCER MART;Scheck;-12,34\r\n"
    "10.01.2009;10.01.2009;PAYROLL ACME CORP;Lohn;500,00\r\n"
    "13.01.2009;14.01.2009;GAS CO & ELECTRIC;Abschlag;-40,00\r\n";

std::vector<TransactionRecord> ImportedOnThe13th() {
  std::vector<TransactionRecord> rows = RegisterRows();
  rows.push_back(fixture::Row("1/10/09", "", "PAYROLL ACME CORP", 0, 500.00));
  rows.push_back(fixture::Row("1/13/09", "", "GAS CO & ELECTRIC", 40.00, 0));
  return rows;
}

TEST_F(ImportAccount, AQifAndAEuropeanCsvImportTheSameRows) {
  const struct {
    const char* name;
    const char* text;
    const char* format;
  } files[] = {{"january.qif", STATEMENT_QIF, "QIF"}, {"umsatz.csv", STATEMENT_CSV_DE, "CSV"}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    App& app = OpenAccount();
    ChooseFile(app, Statement(file.name, file.text));
    Window preview = Preview(app);
    ASSERT_TRUE(preview);
    const std::string evidence = preview.Child(IDC_IMPORT_EVIDENCE).Text();
    EXPECT_NE(evidence.find(std::string("File: ") + file.name + ", " + file.format), std::string::npos)
        << evidence;
    EXPECT_NE(preview.Child(IDC_IMPORT_TOTALS).Text().find("2 new, 1 already in the register"),
              std::string::npos)
        << preview.Child(IDC_IMPORT_TOTALS).Text();
    preview.Child(IDOK).Press();
    ASSERT_TRUE(AnswerBox(
        app, "Import Account Data",
        std::string("Imported 2 transactions from ") + file.name + ".\n1 were already in the register.",
        IDOK));
    EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, ImportedOnThe13th()));
    EXPECT_EQ(app.Close(), 0u);
  }
}

// Dates that read both ways: the preview asks, proposes the register's order (month first), and
// the order chosen reads the file again at once.
// A mapping choice plans the rows again at once: the bank that writes its payments as positive
// amounts, turned round with "Amounts have the wrong sign", imports them as payments.
TEST_F(ImportAccount, AmountsOfTheWrongSignAreTurnedRoundByTheirBox) {
  App& app = OpenAccount();
  ChooseFile(app, Statement("signs.csv",
                            "Date,Description,Amount\r\n2009-01-02,GAS CO,40.00\r\n"
                            "2009-01-03,PAYROLL ACME CORP,-500.00\r\n"));
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  const std::string before = preview.Child(IDC_IMPORT_TOTALS).Text();
  app.Press("Alt+W");
  ASSERT_TRUE(app.WaitUntil([&] { return preview.Child(IDC_IMPORT_TOTALS).Text() != before; },
                            "the totals planned again"));
  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 2 transactions from signs.csv.\n0 were already in the register.", IDOK));
  std::vector<TransactionRecord> rows = RegisterRows();
  rows.insert(rows.begin() + 1, fixture::Row("1/2/09", "", "GAS CO", 40.00, 0));
  rows.insert(rows.begin() + 2, fixture::Row("1/3/09", "", "PAYROLL ACME CORP", 0, 500.00));
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, rows));
  EXPECT_EQ(app.Close(), 0u);
}

TEST_F(ImportAccount, AFileWhoseDatesReadBothWaysAsksForTheOrder) {
  App& app = OpenAccount();
  ChooseFile(app, Statement("ambiguous.csv",
                            "Date,Description,Amount\r\n02/01/2009,PAYROLL ACME CORP,500.00\r\n"
                            "03/01/2009,GAS CO,-40.00\r\n"));
  Window preview = Preview(app);
  ASSERT_TRUE(preview);
  std::string evidence = preview.Child(IDC_IMPORT_EVIDENCE).Text();
  EXPECT_NE(evidence.find("Nothing in the file says whether the day or the month comes first"),
            std::string::npos)
      << evidence;
  EXPECT_NE(evidence.find("February 1, 2009 read month first, January 2, 2009 read day first"),
            std::string::npos)
      << evidence;
  EXPECT_NE(evidence.find("read as month/day/year"), std::string::npos) << evidence;

  app.Press("Alt+O");
  app.Press("Down Down");  // From the file, Month/Day/Year, Day/Month/Year
  ASSERT_TRUE(app.WaitUntil(
      [&] {
        return preview.Child(IDC_IMPORT_EVIDENCE).Text().find("read as day/month/year") != std::string::npos;
      },
      "the file read day first"));
  preview.Child(IDOK).Press();
  ASSERT_TRUE(AnswerBox(app, "Import Account Data",
                        "Imported 2 transactions from ambiguous.csv.\n0 were already in the register.",
                        IDOK));
  std::vector<TransactionRecord> rows = RegisterRows();
  rows.push_back(fixture::Row("1/2/09", "", "PAYROLL ACME CORP", 0, 500.00));
  rows.push_back(fixture::Row("1/3/09", "", "GAS CO", 40.00, 0));
  // The register's order: 1/1 opening, 1/2 payroll, 1/3 gas, 1/5 grocer.
  std::swap(rows[1], rows[2]);
  std::swap(rows[2], rows[3]);
  EXPECT_EQ(AccountBytes(), fixture::AccountFileBytes(ACCOUNT_NAME, rows));
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
