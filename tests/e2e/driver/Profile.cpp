// A private user profile per test: fresh documents and application-data folders in the temporary
// folder, the shell's special folders pointed at them in the registry, everything put back after.
// Also the file helpers tests use to seed and read the program's files.
#include <windows.h>

#include <cstdio>

#include "e2e/driver/Driver.h"

namespace e2e {

namespace {

// The constructor makes a scratch folder, then saves and replaces two values under this registry
// key; the destructor puts them back from saved_. An entry joins saved_ before its value is
// overwritten, so a change can be undone even if a later step fails. The path methods add one
// subfolder to the two redirected roots, and the byte helpers at the end report failure through
// their return value instead of failing the test.
constexpr char SHELL_FOLDERS_KEY[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char DATA_SUBFOLDER[] = "\\QuenmarkGames\\Tarvellan";

// CreateDirectoryA makes one level at a time, so the path is built up from its root. The search
// starts at index 3 to skip a drive prefix: C:\a\b gives C:\a first, then the whole path once find
// returns npos. A level that already exists counts as made.
bool MakeFolders(const std::string& path) {
  for (size_t at = path.find('\\', 3);; at = path.find('\\', at + 1)) {
    std::string part = path.substr(0, at);
    if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    if (at == std::string::npos) return true;
  }
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      std::string path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        // DeleteFileA refuses a read-only file, so its attributes are reset first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    // The search handle must be closed before the folder is removed, because an open one keeps the
    // folder in use.
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

std::string NewScratchFolder() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  static unsigned counter = 0;
  char name[MAX_PATH];
  // GetTempPathA ends its result with a backslash, so none is added here. The process id separates
  // test processes running at once, the counter separates profiles within one process.
  std::snprintf(name, sizeof name, "%stvl-e2e-%lu-%u", temp, GetCurrentProcessId(), ++counter);
  return name;
}

}  // namespace

struct Profile::SavedValue {
  std::string name;
  bool existed = false;
  DWORD type = 0;
  Bytes data;
};

Profile::Profile() {
  root_ = NewScratchFolder();
  documents_ = root_ + "\\Documents";
  appData_ = root_ + "\\AppData";
  if (!MakeFolders(documents_) || !MakeFolders(appData_)) {
    ADD_FAILURE() << "Profile: cannot create " << root_;
    return;
  }
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SHELL_FOLDERS_KEY, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    ADD_FAILURE() << "Profile: cannot open HKCU\\" << SHELL_FOLDERS_KEY;
    return;
  }
  ready_ = true;
  for (const auto& [name, path] : {std::pair<const char*, std::string*>("Personal", &documents_),
                                   std::pair<const char*, std::string*>("AppData", &appData_)}) {
    SavedValue saved;
    saved.name = name;
    DWORD size = 0;
    // The first query, without a buffer, yields the size; the second fetches the raw bytes and
    // type, so the old value can go back unexpanded.
    if (RegQueryValueExA(key, name, nullptr, &saved.type, nullptr, &size) == ERROR_SUCCESS) {
      saved.data.resize(size);
      saved.existed =
          RegQueryValueExA(key, name, nullptr, &saved.type, saved.data.data(), &size) == ERROR_SUCCESS;
    }
    saved_.push_back(saved);
    if (RegSetValueExA(key, name, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path->c_str()),
                       static_cast<DWORD>(path->size() + 1)) != ERROR_SUCCESS) {
      ADD_FAILURE() << "Profile: cannot set " << name;
      ready_ = false;
    }
  }
  RegCloseKey(key);
}

Profile::~Profile() {
  HKEY key = nullptr;
  // saved_ is empty when the constructor returned early, and then no value was replaced.
  if (!saved_.empty() &&
      RegOpenKeyExA(HKEY_CURRENT_USER, SHELL_FOLDERS_KEY, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    for (const SavedValue& saved : saved_) {
      if (saved.existed)
        RegSetValueExA(key, saved.name.c_str(), 0, saved.type, saved.data.data(),
                       static_cast<DWORD>(saved.data.size()));
      else RegDeleteValueA(key, saved.name.c_str());
    }
    RegCloseKey(key);
  }
  char keep[8];
  // A result of 0 means the variable is unset or empty. A value too long for the buffer returns
  // the size it needs, which is not 0, so the folder is kept then too.
  if (GetEnvironmentVariableA("TARVELLAN_E2E_KEEP", keep, sizeof keep) == 0) RemoveTree(root_);
}

std::string Profile::DataFolder() const { return documents_ + DATA_SUBFOLDER; }
std::string Profile::SettingsFolder() const { return appData_ + DATA_SUBFOLDER; }
std::string Profile::AccountFile(const std::string& name) const { return DataFolder() + "\\" + name; }
std::string Profile::OptionsFile() const { return SettingsFolder() + "\\Options.dta"; }

std::optional<Bytes> ReadFileBytes(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  Bytes bytes;
  std::uint8_t chunk[65536];
  DWORD got = 0;
  bool ok = true;
  // At the end of the file ReadFile succeeds with zero bytes. A failed read also ends the loop,
  // but with ok false, and the part already read is dropped. An empty file therefore gives empty
  // Bytes, not nullopt.
  while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0) && got > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

bool WriteFileBytes(const std::string& path, const Bytes& bytes) {
  size_t slash = path.find_last_of('\\');
  if (slash != std::string::npos && slash > 2 && !MakeFolders(path.substr(0, slash))) return false;
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok =
      bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                        written == bytes.size());
  // CloseHandle stands first so that the handle is closed even when the write failed.
  return CloseHandle(file) && ok;
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace e2e
