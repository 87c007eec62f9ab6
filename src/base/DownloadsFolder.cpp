// The Downloads folder through SHGetKnownFolderPath, which older systems lack: loaded at run time
// from shell32, its answer freed with ole32's CoTaskMemFree, also loaded at run time.
#include "base/DownloadsFolder.h"

#include <windows.h>

#include "base/SystemLibrary.h"

namespace {
// {374DE290-123F-4565-9164-39C4925E467B}
const GUID DOWNLOADS_FOLDER_ID = {
    0x374DE290, 0x123F, 0x4565, {0x91, 0x64, 0x39, 0xC4, 0x92, 0x5E, 0x46, 0x7B}};

using KnownFolderPathFunction = HRESULT(WINAPI*)(const GUID& id, DWORD flags, HANDLE token, PWSTR* path);
using TaskMemFreeFunction = void(WINAPI*)(void* memory);

SystemLibrary& ShellLibrary() {
  static SystemLibrary library("shell32.dll");
  return library;
}

SystemLibrary& ComLibrary() {
  static SystemLibrary library("ole32.dll");
  return library;
}

// The wide path as the program's narrow text; false when it does not fit or has no narrow form.
bool ToNarrowPath(const wchar_t* wide, PathBuffer& folder) {
  BOOL lossy = FALSE;
  const int written =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, folder, sizeof folder, nullptr, &lossy);
  return written > 0 && lossy == FALSE;
}

void TrimTrailingSeparator(PathBuffer& folder) {
  std::size_t length = 0;
  while (length < sizeof folder && folder[length] != '\0') ++length;
  if (length > 3 && folder[length - 1] == '\\') folder[length - 1] = '\0';
}
}  // namespace

bool FindDownloadsFolder(PathBuffer& folder) {
  folder[0] = '\0';
  const auto knownFolderPath = ShellLibrary().Find<KnownFolderPathFunction>("SHGetKnownFolderPath");
  const auto taskMemFree = ComLibrary().Find<TaskMemFreeFunction>("CoTaskMemFree");
  if (knownFolderPath == nullptr || taskMemFree == nullptr) return false;
  PWSTR wide = nullptr;
  const HRESULT result = knownFolderPath(DOWNLOADS_FOLDER_ID, 0, nullptr, &wide);
  const bool converted = SUCCEEDED(result) && wide != nullptr && ToNarrowPath(wide, folder);
  taskMemFree(wide);  // the system asks for it to be freed even after a failure
  if (!converted) {
    folder[0] = '\0';
    return false;
  }
  TrimTrailingSeparator(folder);
  if (!IsFolderPath(folder)) {
    folder[0] = '\0';
    return false;
  }
  return true;
}
