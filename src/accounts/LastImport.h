// The last import into the open account, kept so that Edit > Undo Import can take it back until
// another account opens or the program ends.
#pragma once
#include <windows.h>

#include <string>

#include "import/ImportApply.h"

constexpr char UNDO_IMPORT_TITLE[] = "Undo Import";
constexpr char UNDO_IMPORT_QUESTION_FORMAT[] = "Undo the import of %d transactions from %s?";
constexpr char UNDO_IMPORT_KEPT_FORMAT[] = "%d of them have been changed since and will be kept.";

// Kept after an import into the account at accountPath.
void RememberImport(const char* accountPath, const std::string& fileName, ImportUndo undo);
// Another account opens (or none): nothing is left to undo.
void ForgetLastImport();
// Whether Undo Import can run now: an import into the account that is open.
bool CanUndoImport();
// Edit > Undo Import: asks, then removes the added rows not changed since, takes back the Num
// fills and saves.
void UndoLastImport();
// Undo Import's menu item enabled or greyed as CanUndoImport says.
void UpdateUndoImportItem(HMENU menu);
