// Dialog numbers (indexes into the control tables) and the control ids of the dialogs.
#pragma once

constexpr int DIALOG_COUNT = 23;

constexpr int DLG_PRINT_RANGE = 0;
constexpr int DLG_OPEN_ACCOUNT = 1;
constexpr int DLG_DELETE_VERIFY = 2;
constexpr int DLG_DELETE_ACCOUNT = 3;
constexpr int DLG_NEW_ACCOUNT_NAME = 4;
constexpr int DLG_NEW_ACCOUNT_BALANCE = 5;
constexpr int DLG_NEW_ACCOUNT_DATE = 6;
constexpr int DLG_STARTUP = 7;
constexpr int DLG_PRINTING = 8;
constexpr int DLG_ABOUT = 9;
constexpr int DLG_BALANCE = 10;
constexpr int DLG_RENAME_ACCOUNT = 11;
constexpr int DLG_ACCOUNT = 12;
constexpr int DLG_CREATE_PASSWORD = 13;
constexpr int DLG_CONFIRM_PASSWORD = 14;
constexpr int DLG_PASSWORD = 15;
constexpr int DLG_PASSWORD_INCORRECT = 16;
constexpr int DLG_REMOVE_PASSWORD = 17;
constexpr int DLG_CHANGE_PASSWORD = 18;
constexpr int DLG_CONFIRM_NEW_PASSWORD = 19;
constexpr int DLG_FIND = 20;
constexpr int DLG_ACCOUNT_INFO = 21;
constexpr int DLG_IMPORT = 22;

// Buttons 1 and 2 are the system's IDOK and IDCANCEL.
constexpr int IDC_RETRY = 4;  // "&Retry" of the password-incorrect dialog

// Labels: most dialogs number their static texts from 2500 upwards.
constexpr int IDC_LABEL_0 = 2500;
constexpr int IDC_LABEL_1 = 2501;
constexpr int IDC_LABEL_2 = 2502;
constexpr int IDC_LABEL_3 = 2503;
constexpr int IDC_LABEL_4 = 2504;
constexpr int IDC_LABEL_5 = 2505;
constexpr int IDC_LABEL_6 = 2506;
constexpr int IDC_LABEL_7 = 2507;
constexpr int IDC_WHITE_RECT = 845;  // ends every table; no code uses it

// Print Range.
constexpr int IDC_PRINT_ALL = 1000;
constexpr int IDC_PRINT_RANGE = 1001;
constexpr int IDC_PRINT_FROM = 2100;
constexpr int IDC_PRINT_TO = 2101;
constexpr int IDC_PRINT_GROUP = 2504;

// Open, delete and delete verification.
constexpr int IDC_ACCOUNT_LIST = 2110;  // list box of the open and delete dialogs
constexpr int IDC_DELETE_ACCOUNT_NAME = 2110;  // the account's name in the verification dialog
constexpr int IDC_FILE_NAME = 2113;  // "CHECK1.TVL" placeholder

// Single-entry dialogs: account name, ending balance, statement date, current balance.
constexpr int IDC_ENTRY = 2120;

// Start-up and Account dialogs.
constexpr int IDC_STARTUP_CREATE = 1032;
constexpr int IDC_STARTUP_OPEN = 1033;
constexpr int IDC_STARTUP_RECENT = 1034;

// Printing.
constexpr int IDC_PRINTING_FILE = 3070;

// About box.
constexpr int IDC_ABOUT_ICON = 2500;
constexpr int IDC_ABOUT_NAME = 2501;
constexpr int IDC_ABOUT_VERSION = 2502;
constexpr int IDC_MAKER_LINE_1 = 2505;
constexpr int IDC_MAKER_LINE_2 = 2506;
constexpr int IDC_MAKER_LINE_3 = 2507;
constexpr int IDC_HOTLINK = 2220;

// Rename Account.
constexpr int IDC_OLD_NAME = 2200;
constexpr int IDC_NEW_NAME = 2201;

// Password dialogs.
constexpr int IDC_PASSWORD = 2300;
constexpr int IDC_NEW_PASSWORD = 2301;

// Find.
constexpr int IDC_FIND_TEXT = 2310;
constexpr int IDC_FIND_WHOLE_WORD = 2311;
constexpr int IDC_FIND_MATCH_CASE = 2312;

// Checking Account Info.
constexpr int IDC_INFO_INSTITUTION = 2320;
constexpr int IDC_INFO_ADDRESS = 2321;
constexpr int IDC_INFO_PHONE = 2322;
constexpr int IDC_INFO_ACCOUNT_NUMBER = 2323;
constexpr int IDC_INFO_ACCOUNT_TYPE = 2324;
constexpr int IDC_INFO_INTEREST_RATE = 2325;
constexpr int IDC_INFO_NOTES = 2326;

// Import Account Data (the preview).
constexpr int IDC_IMPORT_EVIDENCE = 2400;
constexpr int IDC_IMPORT_STATEMENT = 2401;
constexpr int IDC_IMPORT_DATE_ORDER = 2402;
constexpr int IDC_IMPORT_DECIMAL_MARK = 2403;
constexpr int IDC_IMPORT_WRONG_SIGN = 2404;
constexpr int IDC_IMPORT_ADD_MEMO = 2405;
constexpr int IDC_IMPORT_RECONCILED = 2406;
constexpr int IDC_IMPORT_ONLY_DOUBTS = 2407;
constexpr int IDC_IMPORT_LIST = 2408;
constexpr int IDC_IMPORT_TOTALS = 2409;
