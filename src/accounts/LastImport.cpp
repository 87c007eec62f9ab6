// The last import's undo record, and Undo Import: the question, the undo and its save.
#include "accounts/LastImport.h"

#include <cstring>
#include <utility>

#include "base/BoundedText.h"
#include "base/DataFolders.h"
#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "framework/OwnerWindow.h"
#include "framework/UserSeam.h"
#include "register/GridState.h"
#include "register/RegisterRefresh.h"
#include "register/SaveAccount.h"
#include "resources/resource.h"

namespace {
// A single slot: each import replaces the one before. accountPath ties the undo to the account its
// rows went into.
struct LastImportRecord {
  bool present = false;
  PathBuffer accountPath = "";
  std::string fileName;
  ImportUndo undo;
};
LastImportRecord g_LastImport;

// Counts the changed rows in the question too: with 12 to remove and 3 changed it asks about 15,
// then adds that 3 will be kept.
bool AskToUndo(const UndoCheck& check) {
  const int count = static_cast<int>(check.toRemove + check.changed);
  char question[PATH_BUFFER_SIZE + 200];
  FormatText(question, UNDO_IMPORT_QUESTION_FORMAT, count, g_LastImport.fileName.c_str());
  if (check.changed > 0) {
    char kept[120];
    FormatText(kept, UNDO_IMPORT_KEPT_FORMAT, static_cast<int>(check.changed));
    AppendText(question, "\n");
    AppendText(question, kept);
  }
  return ShowMessageBox(g_hWnd, question, UNDO_IMPORT_TITLE, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}  // namespace

void RememberImport(const char* accountPath, const std::string& fileName, ImportUndo undo) {
  g_LastImport.present = true;
  CopyText(g_LastImport.accountPath, accountPath);
  g_LastImport.fileName = fileName;
  g_LastImport.undo = std::move(undo);
  // Comes after the fields are set, because CanUndoImport reads them to enable the item.
  UpdateUndoImportItem(GetMenu(g_hWnd));
}

void ForgetLastImport() {
  g_LastImport = LastImportRecord{};
  // The record may be cleared while there is no main window, and so no menu to update.
  if (g_hWnd != nullptr) UpdateUndoImportItem(GetMenu(g_hWnd));
}

// The paths are compared byte for byte, so the same file spelled in another case does not count as
// the same account.
bool CanUndoImport() {
  return g_LastImport.present && AccountIsOpen &&
         std::strcmp(g_LastImport.accountPath, CurrentAccountPath) == 0;
}

void UndoLastImport() {
  if (!CanUndoImport()) return;
  // The check runs on the register as it is now, so the question counts edits made since the
  // import.
  if (!AskToUndo(CheckImportUndo(g_LastImport.undo, g_Register))) return;
  UndoImport(g_LastImport.undo, g_Register);
  // Forgotten before the save, so the same undo cannot run twice whatever the save does.
  ForgetLastImport();
  // The grid may show rows the undo took out: it forgets them and shows the register again
  // before the save looks at the row in focus.
  for (auto& entry : nodeTable) entry = nullptr;
  RefreshRegister(false);
  RowsModified = true;
  SaveAccount();
}

void UpdateUndoImportItem(HMENU menu) {
  if (menu == nullptr) return;
  // MF_BYCOMMAND also searches the submenus, so the handle of the menu bar is enough.
  EnableMenuItem(menu, CMD_UNDO_IMPORT, MF_BYCOMMAND | (CanUndoImport() ? MF_ENABLED : MF_GRAYED));
}
