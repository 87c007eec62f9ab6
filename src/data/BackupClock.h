// The local time a backup is named after. A test hook: with TARVELLAN_TEST_LOCAL_TIME set to
// "2026-11-01 01:30" in the environment every backup is named for that time, so that tests can
// make many backups in one minute or set the clock back. Without it the system's local time.
#pragma once
#include <windows.h>

SYSTEMTIME BackupClockNow();
