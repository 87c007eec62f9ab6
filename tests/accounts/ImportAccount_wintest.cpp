// Import Account Data inside the program: what the Open dialog is given (its owner, title,
// types and flags, and the folder it starts in: Downloads, else Documents, then the folder of the
// last import), and Cancel writing nothing.
#include "accounts/ImportAccount.h"

#include "accounts/AccountTestSupport.h"
#include "base/DownloadsFolder.h"

namespace accounts_test {
namespace {

struct OpenAnswer {
  std::string path;  // empty: the user cancels
  OPENFILENAMEA seen = {};
  std::string initialDir;
  int calls = 0;
};
OpenAnswer g_Open;

BOOL WINAPI AnswerOpenDialog(LPOPENFILENAMEA dialog) {
  ++g_Open.calls;
  g_Open.seen = *dialog;
  g_Open.initialDir = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : "";
  if (g_Open.path.empty()) return FALSE;
  CopyTextN(dialog->lpstrFile, dialog->nMaxFile, g_Open.path.c_str());
  return TRUE;
}

class ImportAccountTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    WriteBytes(Slot(NEW_ACCOUNT_SLOT), fixture::AccountFileBytes("Household", {}));
    OpenSlot(NEW_ACCOUNT_SLOT);
    g_Open = OpenAnswer();
    g_OpenFileDialogSeam = AnswerOpenDialog;
  }
  void TearDown() override {
    ResetOpenFileDialogSeam();
    AccountsTest::TearDown();
  }
};

TEST_F(ImportAccountTest, TheOpenDialogStartsInDownloadsThenWhereTheLastImportCameFrom) {
  const Bytes account = ReadBytes(Slot(NEW_ACCOUNT_SLOT));
  ImportAccountData();  // cancelled
  ASSERT_EQ(g_Open.calls, 1);
  const OPENFILENAMEA& seen = g_Open.seen;
  EXPECT_EQ(seen.hwndOwner, main_);
  EXPECT_STREQ(seen.lpstrTitle, "Import Account Data");
  EXPECT_EQ(std::string(seen.lpstrFilter, sizeof IMPORT_FILTER),
            std::string(IMPORT_FILTER, sizeof IMPORT_FILTER));
  EXPECT_TRUE(seen.Flags & OFN_FILEMUSTEXIST);
  PathBuffer downloads;
  EXPECT_EQ(g_Open.initialDir,
            FindDownloadsFolder(downloads) ? std::string(downloads) : std::string(DocumentsRoot));
  EXPECT_TRUE(g_Messages.empty());
  EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), account);

  // A file of this folder, which is no statement: refused, and the next import starts here.
  g_Open.path = folder_ + "notes.txt";
  WriteBytes(g_Open.path, Bytes{'h', 'e', 'l', 'l', 'o', '\r', '\n'});
  ImportAccountData();
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].title, "Import Account Data");
  EXPECT_EQ(g_Messages[0].text,
            "Tarvellan cannot read notes.txt.\nIt is not an OFX, QFX, QIF or CSV bank statement.");
  g_Open.path.clear();
  ImportAccountData();
  EXPECT_EQ(g_Open.initialDir + "\\", folder_);
  EXPECT_EQ(ReadBytes(Slot(NEW_ACCOUNT_SLOT)), account);
}

}  // namespace
}  // namespace accounts_test
