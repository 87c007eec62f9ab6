// The main window "CheckClass": its class, its creation (its child controls follow once the
// start-up dialog is up), and its window procedure.
#pragma once
#include <windows.h>

constexpr char MAIN_CLASS_NAME[] = "CheckClass";

// What the program above the window hands it: the command table behind the menu and the
// accelerators, and the loop that leads to an open account. Given before the window is made.
struct MainWindowHooks {
  bool (*runCommand)(int id);  // false for an identifier that is not a command of the program
  void (*runStartup)(HWND mainWindow);  // once, after the window's first paint
  void (*prepareMenu)(HMENU menu);  // before one of its menus opens
};

// Registers "CheckClass"; the result may be ignored.
ATOM RegisterMainClass(HINSTANCE instance);

// Creates and shows the main window; null when the window could not be created. The register's
// controls are made at the first idle of the start-up dialog (EnsureRegisterControls).
// The options must be loaded first (window size and show state).
HWND CreateMainWindow(HINSTANCE instance, int showCommand, const MainWindowHooks& hooks);

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
