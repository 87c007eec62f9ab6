// The program's two data folders (documents and application data, each + "\QuenmarkGames\Tarvellan\")
// and the fixed paths built from them at start-up: the account slots and the options file.
#pragma once
#include <cstddef>

#include "base/PathLimits.h"

constexpr int ACCOUNT_SLOT_COUNT = 11;
constexpr int NEW_ACCOUNT_SLOT = 1;  // "CHECK1.TVL", the first slot for new accounts
constexpr int SAMPLE_SLOT = 2;  // "SAMPLE.TVL": listed and opened, never created
constexpr char OPTIONS_FILE_NAME[] = "Options.dta";
constexpr char PRODUCT_NAME[] = "Tarvellan";
constexpr int CSIDL_DOCUMENTS_FOLDER = 5;
constexpr int CSIDL_APPDATA_FOLDER = 26;

// Slot 0 "" (the folder itself), 1 "CHECK1.TVL", 2 "SAMPLE.TVL", 3..10 "CHECK2.TVL".."CHECK9.TVL".
extern const char* const ACCOUNT_FILE_NAMES[ACCOUNT_SLOT_COUNT];

extern const char MAKER_FOLDER[];  // "\QuenmarkGames"
extern char PRODUCT_FOLDER[PATH_BUFFER_SIZE];  // "\" + product name
extern char DocumentsRoot[PATH_BUFFER_SIZE];  // no trailing separator; "" when unknown
extern char AppDataRoot[PATH_BUFFER_SIZE];
extern char DocumentsDataFolder[PATH_BUFFER_SIZE];  // DocumentsRoot + MAKER + PRODUCT + "\"
extern char AppDataDataFolder[PATH_BUFFER_SIZE];
extern char AccountPathSlots[ACCOUNT_SLOT_COUNT][PATH_BUFFER_SIZE];
extern char OptionsPath[PATH_BUFFER_SIZE];

using PathBuffer = char[PATH_BUFFER_SIZE];

// Whether path names a folder that exists.
bool IsFolderPath(const char* path);

// The lookups and builders; all the values above are program-wide. Lives for start-up only.
class DataFolders {
 public:
  virtual ~DataFolders() = default;

  // The special folder's path without a trailing separator, "" when the shell cannot give it.
  void GetSpecialFolderPath(int csidl, PathBuffer& out);
  // Finds both special folders, creates the missing program folders (parent first) and builds
  // DocumentsDataFolder and AppDataDataFolder.
  void BuildFolders(const char* productName);
  // Fills every AccountPathSlots entry and OptionsPath (the start-up's path step in one call).
  void FillPaths();

  bool IsDirectory(const char* path);
  bool IsAppDataDirectory(const char* relativePart);
  bool IsDocumentsDirectory(const char* relativePart);
  void CreateAppDataDirectory(const char* relativePart);
  void CreateDocumentsDirectory(const char* relativePart);

  void GetAppDataRoot(PathBuffer& out);
  void GetDocumentsDataFolder(PathBuffer& out);

  // Zero-fills buffer and puts root + MAKER_FOLDER + PRODUCT_FOLDER + "\" + fileName in it.
  // False (buffer left all zero) when the path would not fit.
  bool MakeDocumentsPath(PathBuffer& buffer, const char* fileName);
  bool MakeAppDataPath(PathBuffer& buffer, const char* fileName);
};
