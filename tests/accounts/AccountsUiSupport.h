// What the UI tests of the account operations share: account and options files written into
// the test's profile, the start-up dialog's buttons, the create dialogs told apart by their
// prompts, message boxes checked and answered, and the grid's texts.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/OptionsCore.h"
#include "data/OptionsRecord.h"
#include "data/TransactionRecord.h"
#include "e2e/driver/Driver.h"
#include "resources/resource.h"
#include "base/BoundedText.h"
#include "support/AccountFileBuilder.h"
#include "framework/DialogIds.h"
#include "register/RegisterLayout.h"

namespace accounts_ui {

using e2e::App;
using e2e::Bytes;
using e2e::Window;
using fixture::Row;

// Options.dta as the program stores it: the defaults with a recent account and a password,
// both scrambled.
inline Bytes OptionsFile(const std::string& recentPath, const char* password) {
  OptionsRecord record;
  SetDefaultOptions(record);
  CopyText(record.recentPath, recentPath.c_str());
  CopyText(record.password, password);
  ScramblePassword(record);
  ScrambleRecentPath(record);
  const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
  return Bytes(raw, raw + sizeof record);
}

// The most recently used account recorded in Options.dta ("" when none or no file).
inline std::string RecentPathIn(const std::optional<Bytes>& options) {
  if (!options || options->size() != sizeof(OptionsRecord)) return "<no options file>";
  OptionsRecord record;
  std::memcpy(&record, options->data(), sizeof record);
  UnscrambleRecentPath(record);
  return std::string(record.recentPath, strnlen(record.recentPath, sizeof record.recentPath));
}

// The start-up password kept in Options.dta, unscrambled as the program does ("<no options
// file>" when there is none of the right size).
inline std::string PasswordIn(const std::optional<Bytes>& options) {
  if (!options || options->size() != sizeof(OptionsRecord)) return "<no options file>";
  OptionsRecord record;
  std::memcpy(&record, options->data(), sizeof record);
  UnscramblePassword(record);
  return std::string(record.password, strnlen(record.password, sizeof record.password));
}

// Today's date as the create dialogs show it (MM/DD/YY).
inline std::string TodayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  FormatText(text, "%02d/%02d/%02d", now.wMonth, now.wDay, now.wYear % 100);
  return text;
}

class AccountsUiTest : public e2e::AppTest {
 protected:
  void WriteAccount(const std::string& fileName, const std::string& name,
                    const std::vector<TransactionRecord>& rows = {}) {
    ASSERT_TRUE(
        profile().Write(profile().AccountFile(fileName), fixture::AccountFileBytes(name.c_str(), rows)));
  }

  Window Startup(App& app) { return app.WaitForDialogWithControl(e2e::STARTUP_OPEN_RECENT); }
  void PressStartup(App& app, int button) {
    Window startup = Startup(app);
    ASSERT_TRUE(startup);
    startup.Child(button).Press();
  }

  // A dialog of the program whose prompt label reads prompt (the three create dialogs share
  // their title).
  Window WaitForPrompt(App& app, const std::string& prompt) {
    Window found;
    app.WaitUntil(
        [&] {
          found = app.FindDialog([&](const Window& d) { return d.Child(IDC_LABEL_0).Text() == prompt; });
          return bool(found);
        },
        "a dialog with the prompt \"" + prompt + "\"");
    return found;
  }

  // Types text over the selected entry of the focused dialog and presses Enter (its OK).
  void EnterText(App& app, const std::string& text) {
    if (!text.empty()) app.Type(text);
    else app.Press("Delete");
    app.Press("Enter");
  }

  // Waits for a message box, checks title and text (text "" is not compared) and answers OK.
  ::testing::AssertionResult AnswerBox(App& app, const std::string& title, const std::string& text) {
    Window box = app.WaitForMessageBox();
    if (!box) return ::testing::AssertionFailure() << "no message box titled \"" << title << "\"";
    const std::string shownTitle = box.Title();
    const std::string shownText = box.MessageText();
    app.Answer(box, IDOK);
    if (shownTitle != title || (!text.empty() && shownText != text))
      return ::testing::AssertionFailure() << "message box \"" << shownTitle << "\": \"" << shownText
                                           << "\"; expected \"" << title << "\": \"" << text << "\"";
    return ::testing::AssertionSuccess();
  }

  std::string Cell(App& app, int row, int column) { return app.Main().Child(FieldIdOf(row, column)).Text(); }
  std::string Box(App& app, int id) { return app.Main().Child(id).Text(); }
};

}  // namespace accounts_ui
