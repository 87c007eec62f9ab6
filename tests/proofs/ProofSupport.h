// What the proofs through the real program share: account-info files built by the core's own
// writer, the entries of the data folder, a seed taken from the environment or the clock, and a
// way out of the program from whatever state it is in, answering every box on the way.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/AccountInfoCore.h"
#include "data/ByteChannel.h"
#include "data/Serializer.h"
#include "register/EditingTestSupport.h"

namespace proofs {

using e2e::App;
using e2e::Bytes;
using e2e::Window;

// An account-info file holding the given texts (the others empty), as the program writes it.
inline Bytes InfoBytes(const std::vector<std::string>& texts) {
  ClearFields();
  for (std::size_t i = 0; i < texts.size() && i < ACCOUNT_INFO_FIELD_COUNT; ++i)
    AccountInfoFields[i] = texts[i];
  MemoryChannel channel;
  Serializer out(channel);
  SerializeAccountInfo(out);
  ClearFields();
  return Bytes(channel.bytes().begin(), channel.bytes().end());
}

// The names in a folder (no "." or ".."), sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A whole number from the environment, or fallback when it is not set.
inline long EnvironmentNumber(const char* name, long fallback) {
  char text[32] = "";
  const DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
  if (length == 0 || length >= sizeof text) return fallback;
  return std::strtol(text, nullptr, 10);
}

inline uint32_t SeedFromEnvironment(const char* name) {
  return static_cast<uint32_t>(EnvironmentNumber(name, static_cast<long>(GetTickCount() & 0x7FFFFFFF)));
}

// A box the program showed on the way out.
struct SeenBox {
  std::string title, text;
};

// Ends the program from any state: closes the main window and answers whatever comes (a message
// box with OK or Yes, any other dialog with Cancel, which is Quit in the start-up and Account
// dialogs). True when the program ended by itself within the deadline.
inline bool LeaveProgram(App& app, std::vector<SeenBox>* seen = nullptr, DWORD timeoutMs = 15000) {
  const DWORD start = GetTickCount();
  DWORD closedAt = 0;
  bool closed = false;
  int answered = 0;
  // A program that asks again after every answer is trapping its user: no need to wait longer.
  while (GetTickCount() - start < timeoutMs && answered < 6) {
    if (!app.IsRunning()) return true;
    if (Window box = app.FindMessageBox()) {
      if (seen) seen->push_back({box.Title(), box.MessageText()});
      const int button = box.Child(IDOK) ? IDOK : IDYES;
      PostMessageA(box.Child(button).handle(), BM_CLICK, 0, 0);
      app.WaitUntilGone(box, 3000);
      ++answered;
      continue;
    }
    if (Window dialog = app.FindDialog([](const Window&) { return true; })) {
      PostMessageA(dialog.handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(dialog.Child(IDCANCEL).handle()));
      app.WaitUntilGone(dialog, 3000);
      ++answered;
      continue;
    }
    // The close goes only to a main window with no box over it, and again if it was lost.
    if (!closed || GetTickCount() - closedAt > 3000) {
      if (Window main = app.FindMain()) PostMessageA(main.handle(), WM_CLOSE, 0, 0);
      closed = true;
      closedAt = GetTickCount();
    }
    Sleep(20);
  }
  return !app.IsRunning();
}

}  // namespace proofs
