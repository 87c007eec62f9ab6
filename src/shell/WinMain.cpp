// Entry point of Tarvellan.exe: one copy only, the data folders and paths, the options, the
// main window, the message loop; the main window's destruction ends the loop.
#include <windows.h>

#include "accounts/AccountBackups.h"
#include "data/Options.h"
#include "data/SafeSave.h"
#include "resources/resource.h"
#include "shell/DataFolders.h"
#include "shell/InstanceGuard.h"
#include "shell/Log.h"
#include "shell/MessageLoop.h"
#include "ui/register/MainFonts.h"
#include "ui/register/MainWindow.h"
#include "ui/framework/OwnerWindow.h"

namespace {
// The folders, the fixed paths and then the options, which need both.
void PrepareFilesAndOptions() {
  DataFolders folders;
  folders.BuildFolders(PRODUCT_NAME);
  // A save killed half-way leaves its temporary file beside the real one, a backup its copy.
  RemoveStaleTemporaryFiles(DocumentsDataFolder);
  RemoveStaleTemporaryFiles(AppDataDataFolder);
  RemoveBackupLeftoversAtStart();

  PathBuffer root;
  folders.GetAppDataRoot(root);
  LogMessage("%s", root);
  LogMessage("%s", DocumentsDataFolder);

  folders.FillPaths();

  PathBuffer documents;
  folders.GetDocumentsDataFolder(documents);
  g_Options.LoadOptions(documents, OptionsPath);
}

// The fonts of MainFontSet go when the entry point returns, whichever way it returns.
struct MainFontsRelease {
  MainFontsRelease() = default;
  MainFontsRelease(const MainFontsRelease&) = delete;
  MainFontsRelease& operator=(const MainFontsRelease&) = delete;
  ~MainFontsRelease() { DeleteMainFonts(); }
};
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  if (!g_InstanceGuard.IsFirstInstance(MAIN_CLASS_NAME, INSTANCE_GUID)) return 0;
  g_hInstance = instance;
  PrepareFilesAndOptions();
  RegisterMainClass(instance);
  const MainFontsRelease fonts;
  HWND window = CreateMainWindow(instance, showCommand);
  if (window == nullptr) return 0;

  // Without the table the loop simply translates no accelerator keys.
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(ACCEL_TABLE_ID));
  const int exitCode = RunMessageLoop(window, accelerators);
  LogMessage("Exit GetMessage  Msg.wParam %i", exitCode);
  return exitCode;
}
