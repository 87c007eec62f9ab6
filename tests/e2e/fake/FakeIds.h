// The stand-in program's own control that the driver's tests read: the status line that shows
// what the stand-in received. Its other controls take the program's ids.
#pragma once

constexpr int FAKE_STATUS_ID = 1999;
