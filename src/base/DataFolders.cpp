// Finding the documents and application-data folders, creating the program's folders under
// them, and building the fixed paths of the account slots and the options file.
#include "base/DataFolders.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "base/BoundedText.h"

const char* const ACCOUNT_FILE_NAMES[ACCOUNT_SLOT_COUNT] = {
    "",           "CHECK1.TVL", "SAMPLE.TVL", "CHECK2.TVL", "CHECK3.TVL", "CHECK4.TVL",
    "CHECK5.TVL", "CHECK6.TVL", "CHECK7.TVL", "CHECK8.TVL", "CHECK9.TVL",
};

const char MAKER_FOLDER[] = "\\QuenmarkGames";
char PRODUCT_FOLDER[PATH_BUFFER_SIZE];
char DocumentsRoot[PATH_BUFFER_SIZE];
char AppDataRoot[PATH_BUFFER_SIZE];
char DocumentsDataFolder[PATH_BUFFER_SIZE];
char AppDataDataFolder[PATH_BUFFER_SIZE];
char AccountPathSlots[ACCOUNT_SLOT_COUNT][PATH_BUFFER_SIZE];
char OptionsPath[PATH_BUFFER_SIZE];

namespace {
// root + part, or "" when it does not fit.
void JoinPath(PathBuffer& out, const char* root, const char* part) {
  std::memset(out, 0, sizeof out);
  if (!CopyText(out, root) || !AppendText(out, part)) std::memset(out, 0, sizeof out);
}

// root + MAKER_FOLDER + PRODUCT_FOLDER + "\" + fileName into a zeroed buffer; false when too long.
bool MakeDataPath(PathBuffer& buffer, const char* root, const char* fileName) {
  std::memset(buffer, 0, sizeof buffer);
  const bool fits = CopyText(buffer, root) && AppendText(buffer, MAKER_FOLDER) &&
                    AppendText(buffer, PRODUCT_FOLDER) && AppendText(buffer, "\\") &&
                    AppendText(buffer, fileName);
  if (!fits) std::memset(buffer, 0, sizeof buffer);
  return fits;
}
}  // namespace

// The shell's path of the folder as it is now, asked for directly: no item list to build and
// free, which keeps the COM library out of the start.
void DataFolders::GetSpecialFolderPath(int csidl, PathBuffer& out) {
  std::memset(out, 0, sizeof out);
  char path[PATH_BUFFER_SIZE] = {};  // the call writes at most MAX_PATH characters
  if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return;
  path[PATH_BUFFER_SIZE - 1] = '\0';
  // A root may come with a trailing backslash; the roots are kept without one.
  std::size_t length = std::strlen(path);
  while (length > 0 && path[length - 1] == '\\') path[--length] = '\0';
  CopyText(out, path);
}

bool IsFolderPath(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool DataFolders::IsDirectory(const char* path) { return IsFolderPath(path); }

bool DataFolders::IsAppDataDirectory(const char* relativePart) {
  PathBuffer path;
  JoinPath(path, AppDataRoot, relativePart);
  return path[0] != '\0' && IsDirectory(path);
}

bool DataFolders::IsDocumentsDirectory(const char* relativePart) {
  PathBuffer path;
  JoinPath(path, DocumentsRoot, relativePart);
  return path[0] != '\0' && IsDirectory(path);
}

void DataFolders::CreateAppDataDirectory(const char* relativePart) {
  PathBuffer path;
  JoinPath(path, AppDataRoot, relativePart);
  if (path[0] != '\0') CreateDirectoryA(path, nullptr);
}

void DataFolders::CreateDocumentsDirectory(const char* relativePart) {
  PathBuffer path;
  JoinPath(path, DocumentsRoot, relativePart);
  if (path[0] != '\0') CreateDirectoryA(path, nullptr);
}

void DataFolders::BuildFolders(const char* productName) {
  std::memset(PRODUCT_FOLDER, 0, sizeof PRODUCT_FOLDER);
  if (!CopyText(PRODUCT_FOLDER, "\\") || !AppendText(PRODUCT_FOLDER, productName))
    std::memset(PRODUCT_FOLDER, 0, sizeof PRODUCT_FOLDER);
  GetSpecialFolderPath(CSIDL_DOCUMENTS_FOLDER, DocumentsRoot);
  GetSpecialFolderPath(CSIDL_APPDATA_FOLDER, AppDataRoot);

  PathBuffer productPart;
  JoinPath(productPart, MAKER_FOLDER, PRODUCT_FOLDER);
  const char* const parts[] = {MAKER_FOLDER, productPart};  // parent first
  for (const char* part : parts) {
    const bool inAppData = IsAppDataDirectory(part);
    const bool inDocuments = IsDocumentsDirectory(part);
    if (!inAppData) CreateAppDataDirectory(part);
    if (!inDocuments) CreateDocumentsDirectory(part);
  }
  MakeDataPath(DocumentsDataFolder, DocumentsRoot, "");
  MakeDataPath(AppDataDataFolder, AppDataRoot, "");
}

void DataFolders::FillPaths() {
  for (int slot = 0; slot < ACCOUNT_SLOT_COUNT; ++slot)
    MakeDocumentsPath(AccountPathSlots[slot], ACCOUNT_FILE_NAMES[slot]);
  MakeAppDataPath(OptionsPath, OPTIONS_FILE_NAME);
}

void DataFolders::GetAppDataRoot(PathBuffer& out) {
  std::memset(out, 0, sizeof out);
  CopyText(out, AppDataRoot);
}

void DataFolders::GetDocumentsDataFolder(PathBuffer& out) {
  std::memset(out, 0, sizeof out);
  CopyText(out, DocumentsDataFolder);
}

bool DataFolders::MakeDocumentsPath(PathBuffer& buffer, const char* fileName) {
  return MakeDataPath(buffer, DocumentsRoot, fileName);
}

bool DataFolders::MakeAppDataPath(PathBuffer& buffer, const char* fileName) {
  return MakeDataPath(buffer, AppDataRoot, fileName);
}
