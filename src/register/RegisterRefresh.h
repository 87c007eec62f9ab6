// Showing the open account's rows again after a command, and the menu's check marks that tell
// which view and date format the rows are shown in.
#pragma once

// With an account open: the rows shown again from the top record, the focus back in its cell
// when refocus is true, and the scroll bar updated. Used after a dialog or another program.
void RefreshRegister(bool refocus);

// The View menu's check mark on command (CMD_VIEW_ALL or CMD_VIEW_CURRENT), off the other item.
void MarkViewItem(int command);

// The check mark of one menu item of the main window.
void SetMenuCheck(int command, bool checked);
