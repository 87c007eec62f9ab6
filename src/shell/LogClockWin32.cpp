// Log time stamps on Windows: the multimedia timer's millisecond tick, taken as signed.
#include "shell/Log.h"

#include <windows.h>
#include <mmsystem.h>

int32_t LogTickCount() { return static_cast<int32_t>(timeGetTime()); }
