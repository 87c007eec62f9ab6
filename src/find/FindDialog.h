// The modeless Find dialog and the rule that closes it whenever the register needs the user;
// the Find command and the main window's handling of the dialog's registered message.
#pragma once
#include <windows.h>

extern HWND FindDialogWindow;   // null while the dialog is closed; the message loop reads it
extern UINT FindMessage;        // "finddlg_Find", 0 until registered

// Destroys the Find dialog if it is open; does nothing otherwise.
void CloseFindDialog();

// Opens the dialog owned by owner (closing an open one first); registers the message if needed.
void ShowFindDialog(HWND owner);

// The text the dialog shows when it opens next.
void SetDialogText(const char* text);

// 1 when message is the find message: the dialog's text and options are handed to the find
// engine. 0 otherwise, and nothing changes.
int TakeDialogInput(UINT message);

// The Find command after CheckForErrorBeforeFind has passed: a selection in the focused cell
// becomes the search text, the dialog opens, the cell gets its selection back.
void RunFindCommand();

// For every message the main window does not handle itself, before its default processing.
// True (with *result set) when it was the find message: the search has run.
bool HandleFindMessage(HWND mainWindow, UINT message, LRESULT* result);
