// Export Account Data inside the program: what the Save As dialog is given, the format chosen
// by the type, a write that fails leaving the older file whole and saying so, the user's files
// beside the export left alone, and the rows left out because their amounts are damaged.
#include "accounts/ExportAccount.h"

#include "accounts/AccountTestSupport.h"
#include "data/ExportFixture.h"
#include "data/SafeSave.h"

#include <algorithm>
#include <limits>

namespace accounts_test {
namespace {

// Runs ExportAccountData against a scripted Save As dialog instead of the system's. The fixture
// opens a known account and puts AnswerSaveDialog in the dialog seam; a test then fills g_Answer,
// exports, and compares the bytes on disk, the messages and what the dialog was given. The answer,
// the save faults and DocumentsRoot are globals, so SetUp and TearDown reset or restore them to
// keep one test from affecting the next.
Bytes BytesOf(const char* text) { return Bytes(text, text + std::strlen(text)); }

// The names of the files in folder (which ends with "\"), sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// What the dialog was given, and how the scripted user answers it.
struct DialogAnswer {
  bool save = true;
  std::string path;
  DWORD filterIndex = EXPORT_QIF_FILTER;
  OPENFILENAMEA seen = {};
  std::string proposed;
  int calls = 0;
};
DialogAnswer g_Answer;

BOOL WINAPI AnswerSaveDialog(LPOPENFILENAMEA dialog) {
  // Counted before the answer is looked at, so a cancelled dialog counts as shown too.
  ++g_Answer.calls;
  g_Answer.seen = *dialog;
  // The text is copied here because the answer goes into the same buffer below; the pointer kept
  // in seen would then lead to the answered path, not the proposed one.
  g_Answer.proposed = dialog->lpstrFile;
  if (!g_Answer.save) return FALSE;
  CopyTextN(dialog->lpstrFile, dialog->nMaxFile, g_Answer.path.c_str());
  dialog->nFilterIndex = g_Answer.filterIndex;
  return TRUE;
}

class ExportAccountTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    WriteBytes(Slot(NEW_ACCOUNT_SLOT), export_fixture::AccountFile());
    OpenSlot(NEW_ACCOUNT_SLOT);
    g_Answer = DialogAnswer();
    g_SaveFileDialogSeam = AnswerSaveDialog;
    // Saved before the next line replaces it, so that TearDown can put the real folder back.
    CopyText(savedDocuments_, DocumentsRoot);
    CopyText(DocumentsRoot, "C:\\users\\someone\\Documents");
  }
  void TearDown() override {
    CopyText(DocumentsRoot, savedDocuments_);
    ResetSaveFileDialogSeam();
    g_SaveFaults = SaveFaults();
    AccountsTest::TearDown();
  }

 private:
  PathBuffer savedDocuments_;
};

TEST_F(ExportAccountTest, TheDialogProposesTheAccountInDocumentsAndTheTypeChoosesTheFormat) {
  struct Case {
    const char* typed;
    DWORD filterIndex;
    const char* written;
    const char* bytes;
  };
  const Case cases[] = {
      {"plain", EXPORT_QIF_FILTER, "plain.qif", export_fixture::QIF},
      {"older", EXPORT_QIF_WINDOWS_1252_FILTER, "older.qif", export_fixture::QIF_WINDOWS_1252},
      {"sheet", EXPORT_CSV_FILTER, "sheet.csv", export_fixture::CSV},
      {"named.QIF", EXPORT_QIF_FILTER, "named.QIF", export_fixture::QIF},
      {"sheet.qif", EXPORT_CSV_FILTER, "sheet.qif.csv", export_fixture::CSV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    g_Answer.path = folder_ + c.typed;
    g_Answer.filterIndex = c.filterIndex;
    ExportAccountData();
    EXPECT_EQ(ReadBytes(folder_ + c.written), BytesOf(c.bytes));
  }
  EXPECT_TRUE(g_Messages.empty());
  const OPENFILENAMEA& seen = g_Answer.seen;
  EXPECT_EQ(seen.hwndOwner, main_);
  EXPECT_EQ(g_Answer.proposed, export_fixture::PROPOSED_NAME);
  EXPECT_STREQ(seen.lpstrInitialDir, "C:\\users\\someone\\Documents");
  EXPECT_STREQ(seen.lpstrTitle, "Export Account Data");
  EXPECT_EQ(std::string(seen.lpstrFilter, sizeof EXPORT_FILTER),
            std::string(EXPORT_FILTER, sizeof EXPORT_FILTER));
  EXPECT_EQ(seen.nFilterIndex, EXPORT_QIF_FILTER);
  // The program asks about replacing the file it will write, from the dialog's hook, not the
  // dialog about the name as typed.
  EXPECT_FALSE(seen.Flags & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(seen.Flags & OFN_ENABLEHOOK);
  EXPECT_NE(seen.lpfnHook, nullptr);
}

TEST_F(ExportAccountTest, AFailedWriteKeepsTheOlderFileAndTellsWhere) {
  const std::string target = folder_ + "old.qif";
  WriteBytes(target, BytesOf("an older export"));
  g_Answer.path = target;
  for (const bool shortWrite : {false, true}) {
    SCOPED_TRACE(shortWrite ? "short write" : "failed write");
    g_Messages.clear();
    // Set again on each pass, so the second export does not depend on what the first left behind.
    g_SaveFaults.failWriteAt = 1;
    g_SaveFaults.shortWrite = shortWrite;
    ExportAccountData();
    EXPECT_EQ(ReadBytes(target), BytesOf("an older export"));
    EXPECT_FALSE(Exists(TemporaryPathFor(target.c_str())));
    ASSERT_EQ(g_Messages.size(), 1u);
    EXPECT_EQ(g_Messages[0].text, "Unable to export to " + target + ".");
    EXPECT_EQ(g_Messages[0].title, "Export Account Data");
    EXPECT_EQ(g_Messages[0].owner, main_);
  }
}

// In a folder of the user's a file may have the temporary file's name: it is neither overwritten
// nor removed, whether the export is written or fails.
TEST_F(ExportAccountTest, FilesWithTheTemporaryNamesAreLeftAlone) {
  const std::string work = folder_ + "Work\\";
  CreateDirectoryA(work.c_str(), nullptr);
  const std::vector<std::string> users = {"report-1.~TV", "report.~TV"};
  for (const std::string& name : users) WriteBytes(work + name, BytesOf(name.c_str()));
  g_Answer.path = work + "report.csv";
  g_Answer.filterIndex = EXPORT_CSV_FILTER;
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "failed write" : "written");
    g_Messages.clear();
    g_SaveFaults.failWriteAt = fails ? 1 : 0;
    ExportAccountData();
    for (const std::string& name : users) EXPECT_EQ(ReadBytes(work + name), BytesOf(name.c_str())) << name;
    std::vector<std::string> expected = users;
    if (!fails) expected.insert(expected.begin() + 1, "report.csv");
    EXPECT_EQ(FilesIn(work), expected);
    EXPECT_EQ(g_Messages.size(), fails ? 1u : 0u);
  }
  EXPECT_EQ(ReadBytes(work + "report.csv"), BytesOf(export_fixture::CSV));
  for (const char* name : {"report.csv", "report-1.~TV", "report.~TV"}) DeleteFileA((work + name).c_str());
  EXPECT_TRUE(RemoveDirectoryA(work.c_str()));
}

// A row whose amount is no number is left out, and the user is told how many were, once the file
// is written; when it cannot be written, only that is said.
TEST_F(ExportAccountTest, RowsWithDamagedAmountsAreLeftOutAndCounted) {
  std::vector<TransactionRecord> rows = export_fixture::Rows();
  rows.insert(rows.begin() + 2,
              Row("1/14/09", "102", "Damaged", std::numeric_limits<double>::quiet_NaN(), 0));
  rows.push_back(Row("2/1/09", "", "Damaged too", 0, std::numeric_limits<double>::infinity()));
  WriteAccount(NEW_ACCOUNT_SLOT, export_fixture::ACCOUNT_NAME, rows);
  OpenSlot(NEW_ACCOUNT_SLOT);
  for (const DWORD type : {EXPORT_QIF_FILTER, EXPORT_CSV_FILTER}) {
    SCOPED_TRACE(type);
    g_Messages.clear();
    g_Answer.path = folder_ + "damaged";
    g_Answer.filterIndex = type;
    ExportAccountData();
    EXPECT_EQ(ReadBytes(folder_ + "damaged." + ExportExtension(type)),
              BytesOf(type == EXPORT_CSV_FILTER ? export_fixture::CSV : export_fixture::QIF));
    ASSERT_EQ(g_Messages.size(), 1u);
    EXPECT_EQ(g_Messages[0].text, "2 rows could not be exported because their amounts are damaged.");
    EXPECT_EQ(g_Messages[0].title, "Export Account Data");
    EXPECT_EQ(g_Messages[0].owner, main_);
  }
  g_Messages.clear();
  g_SaveFaults.failWriteAt = 1;
  ExportAccountData();
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, "Unable to export to " + folder_ + "damaged.csv.");
}

TEST_F(ExportAccountTest, CancelOrNoAccountWritesNothing) {
  g_Answer.save = false;
  ExportAccountData();
  EXPECT_EQ(g_Answer.calls, 1);
  CloseAccount();
  g_Answer.save = true;
  g_Answer.path = folder_ + "closed.qif";
  ExportAccountData();
  // Still 1: with no account open the export ends before the dialog, although the script would now
  // have answered with a path.
  EXPECT_EQ(g_Answer.calls, 1);
  EXPECT_FALSE(Exists(folder_ + "closed.qif"));
  EXPECT_TRUE(g_Messages.empty());
}

}  // namespace
}  // namespace accounts_test
