// A test hook for the kill tests: with TARVELLAN_TEST_SAVE_PAUSE_MS=n in the environment every
// save stops n milliseconds between its steps, so that a kill from outside can land between them.
// Without it (always, for users) the pauses cost nothing.
#pragma once

// Sleeps the configured time, if any. Called after the temporary file is written, after it is
// flushed and closed, and just before it replaces the file.
void PauseInsideSave();
