// The state behind UserAction: how deep the actions are nested, whether a save has failed in the
// outermost one and whether the user has been told of one.
#include "register/UserAction.h"

namespace {
int g_ActionDepth = 0;
bool g_SaveFailed = false;
bool g_FailureTold = false;
}  // namespace

UserAction::UserAction() {
  if (g_ActionDepth++ == 0) g_SaveFailed = g_FailureTold = false;
}

UserAction::~UserAction() { --g_ActionDepth; }

void AllowSaveRetry() { g_SaveFailed = false; }

// Outside any action (the start-up dialog's choices) every save is tried.
bool SaveFailedInThisAction() { return g_ActionDepth > 0 && g_SaveFailed; }

bool SaveFailureToldInThisAction() { return g_ActionDepth > 0 && g_FailureTold; }

void NoteFailedSave() { g_SaveFailed = g_FailureTold = true; }
