// PLACEHOLDER until the pre-command checks are written: every check passes. The register
// events replace this file with the real CheckForErrors and CheckForErrorBeforeFind.
#include "ui/register/PreCommandChecks.h"

bool CheckForErrors(HWND) { return true; }
bool CheckForErrorBeforeFind(HWND) { return true; }
