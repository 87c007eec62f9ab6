// OPTIONS_INIT: the user's settings for the whole run, kept in "Options.dta" (813 bytes, two
// fields scrambled). Read once at start-up, written once when the main window goes.
#pragma once
#include <memory>

#include "data/OptionsRecord.h"

class OPTIONS_INIT {
 public:
  OPTIONS_INIT() = default;
  OPTIONS_INIT(const OPTIONS_INIT&) = delete;
  OPTIONS_INIT& operator=(const OPTIONS_INIT&) = delete;

  // Reads the file; a missing or damaged one gives the defaults, written at once. Never fails.
  void LoadOptions(const char* documentsDataFolder, const char* optionsPath);
  // Records the open account's path (the caller passes CurrentAccountPath) as the most recent
  // account and writes the file; false when the file could not be written (the settings in
  // memory stay as they are).
  bool SaveOptions(const char* currentAccountPath);
  // The record as it is, with version -3 and the current date format, written scrambled.
  bool WriteOptions();
  // Size type 2 (maximised) gives showState 3, 0 (restored) gives 1, others change nothing.
  void SetShowState(int sizeType);
  bool IsValid() const;

  void ScramblePassword();
  void UnscramblePassword();
  void ScrambleRecentPath();
  void UnscrambleRecentPath();
  void RebaseRecentPath(const char* folder);

  // The options file path, "" before LoadOptions.
  const char* path() const { return m_Path ? m_Path.get() : ""; }

  OptionsRecord record{};  // plain values in memory; other parts read and write the fields

 private:
  std::unique_ptr<char[]> m_Path;  // PATH_BUFFER_SIZE bytes, null until LoadOptions
};

extern OPTIONS_INIT g_Options;
