// What the Create, Change and Remove Password commands share: the password dialogs (13, 14,
// 17, 18 and 19), the length rule, the comparison with the stored password and its store.
#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/DialogIds.h"

constexpr std::size_t PASSWORD_CHARS = 8;  // what the options file keeps
// A box takes more than a password may have, so a long one is refused instead of cut.
constexpr std::size_t PASSWORD_BOX_CHARS = 32;
using PasswordText = char[PASSWORD_BOX_CHARS + 1];

constexpr char PASSWORD_PROTECT_TITLE[] = "Password Protect";
constexpr char PASSWORD_ERROR_TITLE[] = "Password Error";
constexpr char PASSWORD_INCORRECT_TITLE[] = "Password Incorrect";
constexpr char PASSWORD_NOT_WRITTEN_MESSAGE[] =
    "Tarvellan could not write its options file.\nYour password has not been changed.";

// Shows a one-box password dialog (13, 14, 17 or 19) empty; IDOK with what was typed in
// typed, anything else when it was cancelled.
INT_PTR AskPassword(int dialogNumber, PasswordText& typed);
// The Change Password dialog (18): the old password and the new one.
INT_PTR AskOldAndNewPassword(PasswordText& oldTyped, PasswordText& newTyped);

// A password has 1 to 8 characters.
bool PasswordLengthFits(const char* text);
// Whether text is the stored start-up password, exactly (case counts, nothing trimmed).
bool IsStoredPassword(const char* text);
// Makes password (empty: none) the start-up password and writes the options file at once.
// False when the file could not be written: the user is told, the old password stays.
bool StorePassword(const char* password);

// An information box with an OK button over the main window.
void TellPasswordUser(const char* text, const char* title);
