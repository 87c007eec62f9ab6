// The Password Protect commands of the Options menu: create, change and remove the start-up
// password. Each change is in the options file before the user is told it was made.
#pragma once

void CreatePassword();
void ChangePassword();
void RemovePassword();
