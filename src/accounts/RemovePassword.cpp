// Remove Password: the stored password typed (dialog 17) and the removal confirmed; the program
// then starts without asking.
#include "accounts/PasswordCommands.h"
#include "accounts/PasswordEntry.h"
#include "accounts/StartupPassword.h"
#include "framework/UserSeam.h"
#include "framework/OwnerWindow.h"

namespace {
constexpr char REMOVE_TITLE[] = "Remove Password";
constexpr char NO_PASSWORD_MESSAGE[] = "You have not created a password.";
constexpr char INCORRECT_MESSAGE[] = "The password you entered is not correct.";
constexpr char REMOVE_QUESTION[] = "Are you sure you want to remove password protection?";
constexpr char REMOVED_MESSAGE[] = "Password protection has been removed.";

// Asks until the stored password is typed; false when the user cancelled.
bool AskStoredPassword() {
  PasswordText typed;
  for (;;) {
    if (AskPassword(DLG_REMOVE_PASSWORD, typed) != IDOK) return false;
    if (IsStoredPassword(typed)) return true;
    TellPasswordUser(INCORRECT_MESSAGE, PASSWORD_INCORRECT_TITLE);
  }
}
}  // namespace

void RemovePassword() {
  if (!StartupPasswordIsSet()) {
    TellPasswordUser(NO_PASSWORD_MESSAGE, REMOVE_TITLE);
    return;
  }
  if (!AskStoredPassword()) return;
  if (ShowMessageBox(g_hWnd, REMOVE_QUESTION, REMOVE_TITLE, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (StorePassword("")) TellPasswordUser(REMOVED_MESSAGE, PASSWORD_PROTECT_TITLE);
}
