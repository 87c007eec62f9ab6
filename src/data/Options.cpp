// OPTIONS_INIT: loading the options file at start-up (defaults when it is missing or damaged)
// and writing it, scrambled, at the end of the run.
#include "data/Options.h"

#include <cstring>

#include "data/DataFileBase.h"
#include "data/OptionsCore.h"
#include "base/BoundedText.h"
#include "base/Log.h"
#include "base/PathLimits.h"
#include "values/DateEntry.h"

// Keeps the user's settings as plain values in memory and scrambles two of the fields only around
// a file write. LoadOptions has to run first, because it stores the path that WriteOptions, and
// SaveOptions through it, writes to. The rules for the record itself are the free functions of
// OptionsCore, to which the short members forward.
OPTIONS_INIT g_Options;

void OPTIONS_INIT::LoadOptions(const char* documentsDataFolder, const char* optionsPath) {
  m_Path.reset(new char[PATH_BUFFER_SIZE]());
  if (!CopyTextN(m_Path.get(), PATH_BUFFER_SIZE, optionsPath)) std::memset(m_Path.get(), 0, PATH_BUFFER_SIZE);
  uint32_t read = 0;
  {
    DATAFILEINPUT input(m_Path.get());
    read = input.Read(&record, sizeof record);
  }
  // Validity can be tested before unscrambling, since it looks only at the version, date format
  // and show states, which are stored plain.
  if (read == sizeof record && IsValid()) {
    UnscramblePassword();
    UnscrambleRecentPath();
    LogMessage("OPTIONS_INIT::LoadOptions: Most Recent: %s", record.recentPath);
    g_DateEntry.SetDateFormat(record.dateFormat);
    // An empty path is skipped, because rebasing it would leave the bare folder as the most recent
    // account.
    if (record.recentPath[0] != '\0') RebaseRecentPath(documentsDataFolder);
    return;
  }
  SetDefaultOptions(record);
  g_DateEntry.SetDateFormat(0);
  record.dateFormat = g_DateEntry.format();
  WriteOptions();
}

bool OPTIONS_INIT::SaveOptions(const char* currentAccountPath) {
  record.startShowState = record.showState;
  RecordCurrentAccount(record, currentAccountPath);
  return WriteOptions();
}

bool OPTIONS_INIT::WriteOptions() {
  record.version = OPTIONS_VERSION;
  record.dateFormat = g_DateEntry.format();
  ScramblePassword();
  ScrambleRecentPath();
  bool written = false;
  {
    DATAFILEOUTPUT output(path(), 0);
    written = output.Write(&record, sizeof record);
  }
  // Undone whether or not the write succeeded, because the record stays in use as plain values.
  UnscramblePassword();
  UnscrambleRecentPath();
  return written;
}

void OPTIONS_INIT::SetShowState(int sizeType) { ApplyShowState(record, sizeType); }

bool OPTIONS_INIT::IsValid() const { return IsValidOptions(record); }

void OPTIONS_INIT::ScramblePassword() { ::ScramblePassword(record); }
void OPTIONS_INIT::UnscramblePassword() { ::UnscramblePassword(record); }
void OPTIONS_INIT::ScrambleRecentPath() { ::ScrambleRecentPath(record); }
void OPTIONS_INIT::UnscrambleRecentPath() { ::UnscrambleRecentPath(record); }
void OPTIONS_INIT::RebaseRecentPath(const char* folder) { ::RebaseRecentPath(record, folder); }
