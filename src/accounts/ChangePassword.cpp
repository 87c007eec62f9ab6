// Change Password: the old password and a new one (dialog 18), the new one typed again
// (dialog 19), and the new one becomes the start-up password.
#include <cstring>

#include "accounts/PasswordCommands.h"
#include "accounts/PasswordEntry.h"
#include "accounts/StartupPassword.h"

namespace {
constexpr char NO_PASSWORD_MESSAGE[] = "You do not have a password.\nSelect \"Create Password\" instead.";
constexpr char OLD_LENGTH_MESSAGE[] = "Your old password needs to be between 1 to 8 characters long.";
constexpr char NEW_LENGTH_MESSAGE[] = "Your new password needs to be between 1 to 8 characters long.";
constexpr char OLD_INCORRECT_MESSAGE[] = "The old password you entered is not correct.";
constexpr char MISMATCH_MESSAGE[] = "The two passwords you entered do not match.";
constexpr char SET_MESSAGE[] =
    "Your new password has been set. If you forget your password,\nyou can reset it by reinstalling "
    "Tarvellan.";
constexpr char SET_TITLE[] = "New Password Set";

// Tells the user what is wrong with the typed pair, the first fault only; false when the pair
// is accepted.
bool RefusePair(const char* oldTyped, const char* newTyped) {
  if (!PasswordLengthFits(oldTyped)) {
    TellPasswordUser(OLD_LENGTH_MESSAGE, PASSWORD_ERROR_TITLE);
  } else if (!PasswordLengthFits(newTyped)) {
    TellPasswordUser(NEW_LENGTH_MESSAGE, PASSWORD_ERROR_TITLE);
  } else if (!IsStoredPassword(oldTyped)) {
    TellPasswordUser(OLD_INCORRECT_MESSAGE, PASSWORD_INCORRECT_TITLE);
  } else {
    return false;
  }
  return true;
}
}  // namespace

void ChangePassword() {
  if (!StartupPasswordIsSet()) {
    TellPasswordUser(NO_PASSWORD_MESSAGE, PASSWORD_PROTECT_TITLE);
    return;
  }
  PasswordText oldTyped;
  PasswordText newTyped;
  PasswordText confirmed;
  for (;;) {
    if (AskOldAndNewPassword(oldTyped, newTyped) != IDOK) return;
    if (RefusePair(oldTyped, newTyped)) continue;
    if (AskPassword(DLG_CONFIRM_NEW_PASSWORD, confirmed) != IDOK) return;
    if (std::strcmp(newTyped, confirmed) == 0) break;
    TellPasswordUser(MISMATCH_MESSAGE, PASSWORD_ERROR_TITLE);
  }
  if (StorePassword(newTyped)) TellPasswordUser(SET_MESSAGE, SET_TITLE);
}
