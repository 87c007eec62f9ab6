// Helpers for tests on real files: a fresh folder per test, whole-file reads and writes, and a
// message box seam that records what the user would have been shown.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/UserSeam.h"

namespace filetest {

using Bytes = std::vector<unsigned char>;

struct ShownMessage {
  HWND owner;
  std::string text;
  std::string title;
  UINT flags;
};

// The list is static, not a fixture member, because the seam is a plain function with no fixture
// to reach; it therefore outlives each test.
inline std::vector<ShownMessage>& ShownMessages() {
  static std::vector<ShownMessage> shown;
  return shown;
}

// Copies both texts, so they stay readable after the caller's buffers are gone, and returns IDOK
// at once, as if the user had pressed OK.
inline int RecordMessage(HWND owner, const char* text, const char* title, UINT flags) {
  ShownMessages().push_back({owner, text, title, flags});
  return IDOK;
}

// A file that cannot be opened gives the same empty result as an empty file; Exists tells the two
// apart.
inline Bytes ReadAll(const std::string& path) {
  Bytes bytes;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  const DWORD size = GetFileSize(h, nullptr);
  bytes.resize(size);
  DWORD read = 0;
  if (size > 0) ReadFile(h, bytes.data(), size, &read, nullptr);
  bytes.resize(read);
  CloseHandle(h);
  return bytes;
}

// Replaces whatever the file held. A failed open ends only this function, so the calling test
// carries on with the failure recorded.
inline void WriteAll(const std::string& path, const Bytes& bytes) {
  HANDLE h =
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

// True for a folder as well as a file.
inline bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Names of the entries of a folder (without "." and "..").
inline std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  // The folder must end in a backslash: "C:\t\" searches "C:\t\*", while "C:\t" would search
  // "C:\t*" and match its siblings.
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

inline void RemoveTree(const std::string& folder) {
  for (const std::string& name : ListFolder(folder)) {
    const std::string path = folder + name;
    // A read-only file could not be deleted. This leaves the directory attribute in place, so the
    // test below still recognises folders.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(path + "\\");
    } else {
      DeleteFileA(path.c_str());
    }
  }
  RemoveDirectoryA(folder.c_str());
}

// A fresh folder under the temporary folder ("...\" at the end), removed afterwards; message
// boxes are recorded instead of shown.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running at the same time out of each other's folders.
    folder = std::string(temp) + "tvl-" + info->test_suite_name() + "-" + info->name() + "-" +
             std::to_string(GetCurrentProcessId()) + "\\";
    // Process ids are reused, so an interrupted run may have left a folder of this name.
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    ShownMessages().clear();
    g_MessageBoxSeam = RecordMessage;
  }
  void TearDown() override {
    ResetMessageBoxSeam();
    RemoveTree(folder);
  }

  std::string PathOf(const char* name) const { return folder + name; }
  const std::vector<ShownMessage>& shown() const { return ShownMessages(); }

  std::string folder;
};

}  // namespace filetest
