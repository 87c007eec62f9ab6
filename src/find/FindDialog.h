// The modeless Find dialog and the rule that closes it whenever the register needs the user.
#pragma once
#include <windows.h>

extern HWND FindDialogWindow;  // null while the dialog is closed; the message loop reads it
extern UINT FindMessage;  // "finddlg_Find", 0 until registered

// Destroys the Find dialog if it is open; does nothing otherwise.
void CloseFindDialog();

// Opens the dialog owned by owner (closing an open one first); registers the message if needed.
void ShowFindDialog(HWND owner);

// The text the dialog shows when it opens next.
void SetDialogText(const char* text);

class FindEngine;

// 1 when message is the find message: the dialog's text and options are handed to engine.
// 0 otherwise, and nothing changes.
int TakeDialogInput(UINT message, FindEngine& engine);
