// Identifiers of the program's resources: the menu's command ids, the accelerator table and the
// names of the menu, icon, cursor and bitmaps. Plain #defines: windres reads this file too.
#pragma once

// Menu and accelerator commands (the low word of WM_COMMAND's wParam).
#define CMD_ABOUT 1000
#define CMD_QUIT 1001  // sent by the start-up and Account dialogs; not in the menu
#define CMD_CREATE_ACCOUNT 1002
#define CMD_OPEN_ACCOUNT 1003
#define CMD_DELETE_ACCOUNT 1004
#define CMD_PRINT 1007
#define CMD_NEW_TRANSACTION 1008
#define CMD_DELETE_TRANSACTION 1009
#define CMD_BALANCE 1010
#define CMD_VIEW_ALL 1011
#define CMD_VIEW_CURRENT 1012
#define CMD_HELP 1016
#define CMD_INSERT_DATE 1017
#define CMD_CALCULATOR 1022
#define CMD_EXIT 1023
#define CMD_DATE_FORMAT_FIRST 1026  // + DateFormat 0..3
#define CMD_DATE_MMDDYY 1026
#define CMD_DATE_DDMMYY 1027
#define CMD_DATE_YYMMDD 1028
#define CMD_DATE_YYDDMM 1029
#define CMD_RENAME_ACCOUNT 1030
#define CMD_EXPORT_ACCOUNT 1031
#define CMD_IMPORT_ACCOUNT 1032
#define CMD_CREATE_PASSWORD 1035
#define CMD_CHANGE_PASSWORD 1036
#define CMD_REMOVE_PASSWORD 1037
#define CMD_ACCOUNT_INFO 1038
#define CMD_FIND 1040
#define CMD_UNDO_IMPORT 1041

// The accelerator table that the message loop translates.
#define ACCEL_TABLE_ID 1020

// Resource names, as the program loads them.
#define MAIN_MENU_NAME "CheckMenu"
#define MAIN_ICON_NAME "CheckIcon"
#define HAND_CURSOR_NAME "HAND"
#define INTRO_BITMAP_NAME "IntroScr"
#define BANNER_BITMAP_NAME "CopyRight"

// Sizes of the two start-up pictures, in pixels (24 bits per pixel).
#define INTRO_BITMAP_WIDTH 291
#define INTRO_BITMAP_HEIGHT 162
#define BANNER_BITMAP_WIDTH 320
#define BANNER_BITMAP_HEIGHT 50
