// The state behind UserAction: how deep the actions are nested and whether a save has failed in
// the outermost one.
#include "register/UserAction.h"

namespace {
int g_ActionDepth = 0;
bool g_SaveFailed = false;
}  // namespace

UserAction::UserAction() {
  if (g_ActionDepth++ == 0) g_SaveFailed = false;
}

UserAction::~UserAction() { --g_ActionDepth; }

void AllowSaveRetry() { g_SaveFailed = false; }

// Outside any action (the start-up dialog's choices) every save is tried.
bool SaveFailedInThisAction() { return g_ActionDepth > 0 && g_SaveFailed; }

void NoteFailedSave() { g_SaveFailed = true; }
