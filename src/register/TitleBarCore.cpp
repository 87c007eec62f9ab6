// Building the main window's title (see TitleBarCore.h).
#include "register/TitleBarCore.h"

#include <cstring>

#include "base/BoundedText.h"

namespace {
// Assembles the caption from a prefix, the account name and a suffix, shortening only the name so
// that the closing bracket still fits.
constexpr char TITLE_PREFIX[] = "Tarvellan - [";
constexpr char TITLE_SUFFIX[] = "]";
constexpr char CUT_MARK[] = "...";
constexpr std::size_t PREFIX_LENGTH = sizeof TITLE_PREFIX - 1;
constexpr std::size_t SUFFIX_LENGTH = sizeof TITLE_SUFFIX - 1;
constexpr std::size_t CUT_LENGTH = sizeof CUT_MARK - 1;
constexpr std::size_t NAME_ROOM = TITLE_SIZE - 1 - PREFIX_LENGTH - SUFFIX_LENGTH;  // 65
}  // namespace

void BuildWindowTitle(const char* accountName, std::size_t nameFieldSize, bool withAccount, TitleText& out) {
  if (!withAccount || accountName == nullptr) {
    CopyText(out, PROGRAM_TITLE);
    return;
  }
  // The count stops at the field's end, so a name that fills its field needs no terminator.
  const std::size_t nameLength = strnlen(accountName, nameFieldSize);
  CopyText(out, TITLE_PREFIX);
  if (nameLength <= NAME_ROOM) {
    char name[TITLE_SIZE];
    CopyPrefix(name, accountName, nameLength);
    AppendText(out, name);
  } else {
    char name[TITLE_SIZE];
    // 62 characters and the three dots fill the 65, which brings the whole title to 79 plus the
    // terminator.
    CopyPrefix(name, accountName, NAME_ROOM - CUT_LENGTH);
    AppendText(out, name);
    AppendText(out, CUT_MARK);
  }
  AppendText(out, TITLE_SUFFIX);
}
