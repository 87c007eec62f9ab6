// The Help command's page: help\check.htm beside the program when it was shipped with it, else
// the same page on the maker's web site.
#pragma once
#include <windows.h>

#include "base/PathLimits.h"

using HelpPageText = char[PATH_BUFFER_SIZE];

// The page for the program at programPath: its folder followed by LOCAL_HELP_PAGE when that file
// exists, else HELP_PAGE_ADDRESS (also when the joined path would not fit the buffer).
void ChooseHelpPage(const char* programPath, HelpPageText& page);

// Opens the page of this program (the one running in this process) with the shell.
void ShowHelpPage(HWND owner);

constexpr char LOCAL_HELP_PAGE[] = "help\\check.htm";
