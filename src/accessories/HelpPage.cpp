// Finding the help page beside the program, falling back to the web address, and opening it.
#include "accessories/HelpPage.h"

#include <cstring>

#include "resources/MakerSettings.h"
#include "accessories/ShellOpen.h"
#include "base/BoundedText.h"

namespace {
bool IsFile(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The program's folder with its closing separator, followed by the page's relative path.
bool LocalPagePath(const char* programPath, HelpPageText& page) {
  if (!CopyText(page, programPath)) return false;
  char* separator = std::strrchr(page, '\\');
  if (separator == nullptr) return false;
  separator[1] = '\0';
  return AppendText(page, LOCAL_HELP_PAGE);
}
}  // namespace

void ChooseHelpPage(const char* programPath, HelpPageText& page) {
  if (programPath != nullptr && LocalPagePath(programPath, page) && IsFile(page)) return;
  CopyText(page, HELP_PAGE_ADDRESS);
}

void ShowHelpPage(HWND owner) {
  HelpPageText program = "";
  const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
  // A path cut to the buffer is no path to look beside.
  if (length == 0 || length >= sizeof program) program[0] = '\0';
  HelpPageText page = "";
  ChooseHelpPage(program[0] != '\0' ? program : nullptr, page);
  OpenWithShell(owner, page);
}
