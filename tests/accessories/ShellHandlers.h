// For the UI tests of the commands that hand an address to the shell: registry values set for
// the life of an object (the earlier value, or its absence, comes back afterwards), the shell's
// handlers of http addresses and of .htm files replaced by one that writes what it was given
// into a file, and that file's first line.
#pragma once
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "e2e/driver/Driver.h"

namespace shell_test {

class RegistryValueOverride {
 public:
  RegistryValueOverride(HKEY root, const std::string& key, const std::string& value) {
    DWORD disposition = 0;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                        &disposition) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    char old[1024] = "";
    DWORD size = sizeof old - 1;
    hadOld_ = RegQueryValueExA(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) ==
              ERROR_SUCCESS;
    if (hadOld_) old_.assign(old, strnlen(old, size));
    Set(value);
  }
  ~RegistryValueOverride() {
    if (key_ == nullptr) return;
    if (hadOld_) Set(old_);
    else RegDeleteValueA(key_, nullptr);
    RegCloseKey(key_);
  }
  RegistryValueOverride(const RegistryValueOverride&) = delete;
  RegistryValueOverride& operator=(const RegistryValueOverride&) = delete;

  bool IsSet() const { return key_ != nullptr; }

 private:
  void Set(const std::string& value) {
    RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
  }

  HKEY key_ = nullptr;
  bool hadOld_ = false;
  std::string old_;
};

// The command that writes the address or file it is given (%1) into file.
inline std::string RecordingCommand(const std::string& file) {
  return "C:\\windows\\system32\\cmd.exe /c echo %1> \"" + file + "\"";
}

// While it lives, the shell opens http addresses by writing them into file.
class RecordingHttpHandler {
 public:
  explicit RecordingHttpHandler(const std::string& file)
      : command_(HKEY_LOCAL_MACHINE, "Software\\Classes\\http\\shell\\open\\command",
                 RecordingCommand(file)) {}
  bool IsSet() const { return command_.IsSet(); }

 private:
  RegistryValueOverride command_;
};

// While it lives, the shell opens .htm files by writing their paths into file.
class RecordingHtmHandler {
 public:
  explicit RecordingHtmHandler(const std::string& file)
      : type_(HKEY_LOCAL_MACHINE, "Software\\Classes\\.htm", "TarvellanTest.htmfile"),
        command_(HKEY_LOCAL_MACHINE, "Software\\Classes\\TarvellanTest.htmfile\\shell\\open\\command",
                 RecordingCommand(file)) {}
  bool IsSet() const { return type_.IsSet() && command_.IsSet(); }

 private:
  RegistryValueOverride type_;
  RegistryValueOverride command_;
};

// The first line of a text file, "" while there is none.
inline std::string FirstLine(const std::string& path) {
  const std::optional<e2e::Bytes> bytes = e2e::ReadFileBytes(path);
  if (!bytes) return std::string();
  std::string text(bytes->begin(), bytes->end());
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace shell_test
