// The Find dialog's remembered input and owner, shared by the dialog and the main window's side.
#pragma once
#include <windows.h>

#include <string>

extern HWND findOwner;  // the window "Find Next" reports to (the main window)
extern std::string dialogText;  // the "Find what:" text as last read or set
extern int dialogWholeWord;  // 1 when "Match whole word only" was checked
extern int dialogMatchCase;  // 1 when "Match case" was checked
