// One user action (a command, a register event) tries a failing save once: after a save has
// failed, the saves later in the same action are left out, so the user is told once, and the
// next action tries again. A try the action allows once more is not told of again when it fails.
#pragma once

// Held for the length of one user action; one begun inside another belongs to the outer one.
class UserAction {
 public:
  UserAction();
  ~UserAction();
  UserAction(const UserAction&) = delete;
  UserAction& operator=(const UserAction&) = delete;
};

// The user has answered a dialog within the action, so a save that failed before it is worth
// another try.
void AllowSaveRetry();

// For SaveAccount: true when a save has already failed in the action under way.
bool SaveFailedInThisAction();
// For SaveAccount: true when the user has already been told of a failed save in the action under
// way (a retry's failure is then not shown again).
bool SaveFailureToldInThisAction();
void NoteFailedSave();
