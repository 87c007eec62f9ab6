// Entry point of Tarvellan.exe: one copy only, the data folders and paths, the options, the
// main window, the message loop; the main window's destruction ends the loop.
#include <windows.h>

#include "data/AccountBackups.h"
#include "data/Options.h"
#include "data/SafeSave.h"
#include "resources/resource.h"
#include "base/DataFolders.h"
#include "app/InstanceGuard.h"
#include "base/Log.h"
#include "app/MenuCommands.h"
#include "app/MessageLoop.h"
#include "app/StartupDialog.h"
#include "register/MainFonts.h"
#include "register/MainWindow.h"
#include "framework/OwnerWindow.h"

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
  HWND window =
      CreateMainWindow(instance, showCommand, MainWindowHooks{RunCommand, RunStartupDialog, PrepareMenu});
  if (window == nullptr) return 0;
  // A second copy finds this one through the shared cell (its first paint, in the loop below,
  // runs the start-up dialog).
  SharedMainWindow = window;

  // Without the table the loop simply translates no accelerator keys.
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(ACCEL_TABLE_ID));
  const int exitCode = RunMessageLoop(window, accelerators);
  EndBackupSession();  // a backup still a second name of the account file becomes a copy
  LogMessage("Exit GetMessage  Msg.wParam %i", exitCode);
  return exitCode;
}
