// Create Password: a new password typed twice (dialogs 13 and 14) becomes the start-up password.
#include <cstring>

#include "accounts/PasswordCommands.h"
#include "accounts/PasswordEntry.h"
#include "accounts/StartupPassword.h"

namespace {
constexpr char ALREADY_SET_MESSAGE[] = "You already have a password.\nSelect \"Change Password\" instead.";
constexpr char LENGTH_MESSAGE[] = "Your password needs to be between 1 to 8 characters long.";
constexpr char MISMATCH_MESSAGE[] = "The two passwords you entered do not match.\nTry again.";
constexpr char SET_MESSAGE[] =
    "Your password has been set. If you forget your password,\nyou can reset it by reinstalling Tarvellan.";
constexpr char SET_TITLE[] = "Password Set";

// Asks until the password has a length that fits; false when the user cancelled.
bool AskNewPassword(PasswordText& typed) {
  for (;;) {
    if (AskPassword(DLG_CREATE_PASSWORD, typed) != IDOK) return false;
    if (PasswordLengthFits(typed)) return true;
    TellPasswordUser(LENGTH_MESSAGE, PASSWORD_ERROR_TITLE);
  }
}
}  // namespace

void CreatePassword() {
  if (StartupPasswordIsSet()) {
    TellPasswordUser(ALREADY_SET_MESSAGE, PASSWORD_PROTECT_TITLE);
    return;
  }
  PasswordText typed;
  PasswordText confirmed;
  for (;;) {
    if (!AskNewPassword(typed)) return;
    if (AskPassword(DLG_CONFIRM_PASSWORD, confirmed) != IDOK) return;
    if (std::strcmp(typed, confirmed) == 0) break;
    TellPasswordUser(MISMATCH_MESSAGE, PASSWORD_ERROR_TITLE);
  }
  if (StorePassword(typed)) TellPasswordUser(SET_MESSAGE, SET_TITLE);
}
