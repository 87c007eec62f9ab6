// The 23 dialogs against the catalogue: the template bytes the builder writes for each table, and
// the dialog the system creates from them; the unit conversion; the bounded template block.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accessories/HotLinkText.h"
#include "resources/MakerSettings.h"
#include "framework/DialogIds.h"
#include "framework/DialogRunner.h"
#include "framework/DialogTables.h"
#include "framework/DialogTemplate.h"
#include "framework/FrameworkTestSupport.h"

namespace {

using framework_test::Narrow;
using framework_test::ScopedMainWindow;
using framework_test::TemplateDialog;
using framework_test::TemplateReader;

// Holds the dialog templates against a second copy of their contents, so that a changed size,
// style, text or order shows up as a difference. BuildDialogTables fills the global tables,
// ReadBuiltTemplate has a template built from them and decodes its bytes with TemplateReader, and
// the result is compared with Catalogue field by field. The same catalogue is then compared with
// the windows the system creates. The DialogTemplate tests mostly hand synthetic tables to
// WriteDialogTemplate, to reach the size limit and the font fields. The last test empties the
// shared DialogTables and has to put them back.
constexpr uint32_t EDIT_FRAME = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr uint32_t EDIT = EDIT_FRAME | ES_AUTOHSCROLL;  // one-line boxes scroll sideways
// Boxes of several lines scroll down, with a scroll bar, so they take more than they show.
constexpr uint32_t EDIT_LINES = EDIT_FRAME | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;

// One control as the template should hold it. Positions and sizes are in table units, before any
// conversion, and style leaves out WS_CHILD, which the comparison adds. The class name keeps its
// letter case, "STATIC" or "static", because the template is compared exactly; the comparison with
// live windows lowers both sides.
struct ExpectedControl {
  int id;
  const wchar_t* className;
  uint32_t style;
  int x, y, width, height;
  const wchar_t* text;
};

// One dialog with its controls in table order. That order is also the one in which the system
// creates the controls and in which Tab visits them. Controls are matched by position and not by
// id, since an id can occur twice, as IDC_LABEL_2 does in dialog 11.
struct ExpectedDialog {
  int n;
  const wchar_t* title;
  uint32_t style;
  int width, height;
  std::vector<ExpectedControl> controls;
};

// The catalogue: id, class, style, x, y, width, height, text of every control in table order.
const std::vector<ExpectedDialog>& Catalogue() {
  // Built once, on the first call, and shared through the reference. The entries stand in the
  // order of their numbers, 0 to 22, and a new dialog needs an entry here, because the number of
  // entries is compared with DIALOG_COUNT. Dialogs 8 and 20 alone carry WS_VISIBLE and are shown
  // when created; the others start hidden.
  static const std::vector<ExpectedDialog> catalogue = {
      {0,
       L"Print Range",
       WS_POPUP | WS_CAPTION,
       136,
       119,
       {
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 54, 50, 23, 9, L"From:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 54, 64, 23, 9, L"To:"},
           {IDC_PRINT_ALL, L"BUTTON", WS_VISIBLE | BS_RADIOBUTTON, 15, 31, 23, 12, L"&All"},
           {IDC_PRINT_RANGE, L"BUTTON", WS_VISIBLE | BS_RADIOBUTTON, 15, 49, 32, 12, L"&Range"},
           {IDC_PRINT_FROM, L"EDIT", EDIT, 79, 48, 33, 12, L""},
           {IDC_PRINT_TO, L"EDIT", EDIT, 79, 63, 33, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 29, 96, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 76, 96, 31, 14, L"&Cancel"},
           {IDC_PRINT_GROUP, L"button", WS_VISIBLE | BS_GROUPBOX, 8, 13, 117, 71, L"Print Range"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {1,
       L"Open Existing Account",
       WS_POPUP | WS_CAPTION,
       122,
       99,
       {
           {IDC_ACCOUNT_LIST, L"LISTBOX", WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6,
            17, 111, 43, L""},
           {IDC_FILE_NAME, L"STATIC", WS_VISIBLE | SS_LEFT, 50, 63, 70, 9, L"CHECK1.TVL"},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 26, 79, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 65, 79, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 6, 33, 9, L"Account:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 63, 37, 9, L"File Name:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {2,
       L"Delete Account Verification",
       WS_POPUP | WS_CAPTION,
       122,
       102,
       {
           {IDC_DELETE_ACCOUNT_NAME, L"STATIC", WS_VISIBLE | SS_CENTER, 8, 19, 107, 9, L"CHECK1.TVL"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 6, 33, 9, L"Account:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 35, 37, 9, L"File Name:"},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 26, 50, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 65, 50, 31, 14, L"&Cancel"},
           {IDC_FILE_NAME, L"STATIC", WS_VISIBLE | SS_LEFT, 50, 35, 70, 9, L"CHECK1.TVL"},
           {IDC_LABEL_2, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 79, 101, 18,
            L"Deletion of this account is permanent."},
           {IDC_LABEL_3, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 72, 102, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {3,
       L"Delete Existing Account",
       WS_POPUP | WS_CAPTION,
       122,
       99,
       {
           {IDC_ACCOUNT_LIST, L"LISTBOX", WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6,
            17, 111, 43, L""},
           {IDC_FILE_NAME, L"STATIC", WS_VISIBLE | SS_LEFT, 50, 63, 70, 9, L"CHECK1.TVL"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 6, 33, 9, L"Account:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 63, 37, 9, L"File Name:"},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 26, 79, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 65, 79, 31, 14, L"&Cancel"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {4,
       L"Create New Account",
       WS_POPUP | WS_CAPTION,
       122,
       99,
       {
           {IDC_ENTRY, L"EDIT", EDIT, 5, 18, 111, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 26, 38, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 65, 38, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 16, 6, 80, 9, L"Checking Account Name:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 69, 111, 27,
            L"Enter a name for this checking account.  Examples:  Tom's Checking, State Bank."},
           {IDC_LABEL_2, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 62, 111, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {5,
       L"Create New Account",
       WS_POPUP | WS_CAPTION,
       112,
       99,
       {
           {IDC_ENTRY, L"EDIT", EDIT, 32, 18, 42, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 21, 38, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 60, 38, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 25, 6, 55, 9, L"Ending Balance:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 69, 101, 27,
            L"Enter the ending balance from your last statement for this checking account."},
           {IDC_LABEL_2, L"STATIC", WS_VISIBLE | SS_LEFT, 25, 20, 4, 9, L"$"},
           {IDC_LABEL_3, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 62, 102, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {6,
       L"Create New Account",
       WS_POPUP | WS_CAPTION,
       112,
       90,
       {
           {IDC_ENTRY, L"EDIT", EDIT, 38, 18, 32, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 21, 38, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 60, 38, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 46, 6, 19, 9, L"Date:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 63, 101, 27,
            L"Enter the date from your last statement for this checking account.  Format:  MM/DD/YY "},
           {IDC_LABEL_3, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 58, 102, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {7,
       L"",
       WS_POPUP | WS_BORDER,
       170,
       190,
       {
           {IDC_STARTUP_CREATE, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 11, 116, 148, 14,
            L"Create &New Account"},
           {IDC_STARTUP_OPEN, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 11, 134, 148, 14,
            L"&Open Existing Account"},
           {IDC_STARTUP_RECENT, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 11, 152, 148, 14,
            L"Open Most &Recently Used Account"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 68, 170, 34, 14, L"&Quit"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {8,
       L"Printing",
       WS_POPUP | WS_CAPTION | WS_VISIBLE,
       100,
       76,
       {
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 0, 10, 100, 9, L"Sending"},
           {IDC_PRINTING_FILE, L"STATIC", WS_VISIBLE | SS_CENTER, 0, 20, 100, 9, L""},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_CENTER, 0, 30, 100, 9, L"to print spooler."},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 34, 50, 32, 14, L"Cancel"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {9,
       L"About",
       WS_POPUP | WS_CAPTION,
       139,
       175,
       {
           {IDC_ABOUT_ICON, L"STATIC", WS_VISIBLE | SS_ICON, 60, 17, 16, 16, L"CheckIcon"},
           {IDC_ABOUT_NAME, L"STATIC", WS_VISIBLE | SS_CENTER, 0, 41, 137, 9, L"TARVELLAN"},
           {IDC_ABOUT_VERSION, L"STATIC", WS_VISIBLE | SS_CENTER, 22, 51, 94, 9, L"Version 4.09"},
           {IDC_MAKER_LINE_1, L"STATIC", WS_VISIBLE | SS_CENTER, 22, 90, 94, 9, MAKER_LINE_1_W},
           {IDC_MAKER_LINE_2, L"STATIC", WS_VISIBLE | SS_CENTER, 22, 100, 94, 9, MAKER_LINE_2_W},
           {IDC_MAKER_LINE_3, L"STATIC", WS_VISIBLE | SS_CENTER, 22, 110, 94, 9, MAKER_LINE_3_W},
           {IDC_HOTLINK, L"HotLinkText", WS_VISIBLE, 17, 128, 104, 8, MAKER_WEB_ADDRESS_W},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 48, 149, 42, 14, L"&OK"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {10,
       L"Balance Tarvellan",
       WS_POPUP | WS_CAPTION,
       112,
       99,
       {
           {IDC_ENTRY, L"EDIT", EDIT, 32, 18, 47, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 21, 38, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 60, 38, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 28, 6, 55, 9, L"Current Balance:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 69, 101, 26,
            L"Enter the current (ending) balance from your checking account bank statement."},
           {IDC_LABEL_2, L"STATIC", WS_VISIBLE | SS_LEFT, 25, 20, 4, 9, L"$"},
           {IDC_LABEL_3, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 62, 102, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {11,
       L"Rename Account",
       WS_POPUP | WS_CAPTION,
       122,
       114,
       {
           {IDC_NEW_NAME, L"EDIT", EDIT, 5, 43, 111, 12, L""},
           {IDC_OLD_NAME, L"STATIC", WS_VISIBLE | SS_CENTER, 5, 17, 111, 12, L"Old Name"},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 26, 64, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 65, 64, 31, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 6, 80, 9, L"Current Name:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 33, 80, 9, L"New Name:"},
           {IDC_LABEL_2, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 93, 101, 27,
            L"Enter a new name for this checking account."},
           {IDC_LABEL_2, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 86, 102, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {12,
       L"Account",
       WS_POPUP | WS_CAPTION,
       170,
       76,
       {
           {IDC_STARTUP_CREATE, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 11, 11, 148, 14,
            L"Create &New Account"},
           {IDC_STARTUP_OPEN, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 11, 32, 148, 14,
            L"&Open Existing Account"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 68, 53, 34, 14, L"&Quit"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {13,
       L"Create Password",
       WS_POPUP | WS_CAPTION,
       111,
       89,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 18, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 38, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 38, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 23, 6, 64, 9, L"Enter Password:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 69, 100, 27,
            L"Your password needs to be between 1 to 8 characters long."},
           {IDC_LABEL_2, L"static", WS_VISIBLE | SS_BLACKFRAME, 5, 62, 100, 2, L""},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {14,
       L"Confirm Password",
       WS_POPUP | WS_CAPTION,
       111,
       59,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 18, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 38, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 38, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 5, 6, 100, 9, L"Re-enter Password:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {15,
       L"Password",
       WS_POPUP | WS_CAPTION,
       111,
       59,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 18, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 38, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 38, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 23, 6, 64, 9, L"Enter Password:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {16,
       L"Password Incorrect",
       WS_POPUP | WS_CAPTION,
       111,
       59,
       {
           {IDC_RETRY, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 12, 38, 36, 14, L"&Retry"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 38, 36, 14, L"&Quit"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 6, 100, 27,
            L"The password you entered is not correct."},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {17,
       L"Remove Password",
       WS_POPUP | WS_CAPTION,
       121,
       69,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 28, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 48, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 48, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 5, 6, 110, 18,
            L"To remove password protection, enter your password:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {18,
       L"Change Password",
       WS_POPUP | WS_CAPTION,
       111,
       90,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 18, 60, 12, L""},
           {IDC_NEW_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 45, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 65, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 65, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 23, 6, 64, 9, L"Old Password:"},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_CENTER, 23, 33, 64, 9, L"New Password:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {19,
       L"Confirm New Password",
       WS_POPUP | WS_CAPTION,
       111,
       59,
       {
           {IDC_PASSWORD, L"EDIT", EDIT | ES_PASSWORD, 25, 18, 60, 12, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 18, 38, 30, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 58, 38, 30, 14, L"&Cancel"},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_CENTER, 5, 6, 100, 9, L"Re-enter New Password:"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {20,
       L"Find",
       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
       177,
       51,
       {
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 3, 6, 33, 9, L"&Find what:"},
           {IDC_FIND_TEXT, L"EDIT", EDIT, 36, 5, 96, 10, L""},
           {IDC_FIND_WHOLE_WORD, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX, 3, 21, 65, 10,
            L"Match &whole word only "},
           {IDC_FIND_MATCH_CASE, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX, 3, 34, 39, 10, L"Match &case "},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 137, 4, 37, 12, L"&Find Next"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 137, 19, 37, 12, L"Cancel"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {21,
       L"Checking Account Info",
       WS_POPUP | WS_CAPTION,
       185,
       180,
       {
           {IDC_INFO_INSTITUTION, L"EDIT", EDIT, 56, 10, 124, 12, L""},
           {IDC_INFO_ADDRESS, L"EDIT", EDIT_LINES, 56, 25, 124, 36, L""},
           {IDC_INFO_PHONE, L"EDIT", EDIT, 56, 60, 124, 12, L""},
           {IDC_INFO_ACCOUNT_NUMBER, L"EDIT", EDIT, 56, 74, 124, 12, L""},
           {IDC_INFO_ACCOUNT_TYPE, L"EDIT", EDIT, 56, 88, 124, 12, L""},
           {IDC_INFO_INTEREST_RATE, L"EDIT", EDIT, 56, 102, 30, 12, L""},
           {IDC_INFO_NOTES, L"EDIT", EDIT_LINES, 56, 116, 124, 36, L""},
           {IDC_LABEL_0, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 12, 50, 8,
            L"Financial Institution:"},
           {IDC_LABEL_1, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 25, 50, 8, L"Address:"},
           {IDC_LABEL_2, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 62, 50, 8, L"Phone:"},
           {IDC_LABEL_3, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 76, 50, 8, L"Account #:"},
           {IDC_LABEL_4, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 90, 50, 8, L"Account Type:"},
           {IDC_LABEL_5, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 104, 50, 8, L"Interest Rate:"},
           {IDC_LABEL_6, L"static", WS_VISIBLE | SS_RIGHT | WS_TABSTOP, 3, 116, 50, 8, L"Notes:"},
           {IDC_LABEL_7, L"static", WS_VISIBLE | SS_LEFT | WS_TABSTOP, 89, 104, 9, 8, L"%"},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 57, 158, 31, 14, L"&OK"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON, 95, 158, 31, 14, L"&Cancel"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
      {22,
       L"Import Account Data",
       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
       440,
       266,
       {
           {IDC_IMPORT_EVIDENCE, L"EDIT",
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 6,
            6, 428, 50, L""},
           {IDC_LABEL_0, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 63, 38, 8, L"&Statement:"},
           {IDC_IMPORT_STATEMENT, L"COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 46,
            61, 150, 90, L""},
           {IDC_LABEL_1, L"STATIC", WS_VISIBLE | SS_LEFT, 204, 63, 40, 8, L"Date &order:"},
           {IDC_IMPORT_DATE_ORDER, L"COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 246,
            61, 72, 80, L""},
           {IDC_LABEL_2, L"STATIC", WS_VISIBLE | SS_LEFT, 326, 63, 46, 8, L"Decimal &mark:"},
           {IDC_IMPORT_DECIMAL_MARK, L"COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
            374, 61, 60, 60, L""},
           {IDC_IMPORT_WRONG_SIGN, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 6, 78, 110, 10,
            L"Amounts have the &wrong sign"},
           {IDC_IMPORT_ADD_MEMO, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 120, 78, 120, 10,
            L"&Add the memo to the description"},
           {IDC_IMPORT_RECONCILED, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 244, 78, 110, 10,
            L"Mark them &reconciled (R)"},
           {IDC_IMPORT_ONLY_DOUBTS, L"BUTTON", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 6, 90, 170, 10,
            L"S&how only possible duplicates and errors"},
           {IDC_IMPORT_LIST, L"SysListView32",
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                LVS_OWNERDATA,
            6, 103, 428, 128, L""},
           {IDC_IMPORT_TOTALS, L"STATIC", WS_VISIBLE | SS_LEFT, 6, 235, 310, 26, L""},
           {IDOK, L"BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 322, 246, 70, 14, L"&Import"},
           {IDCANCEL, L"BUTTON", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 396, 246, 38, 14, L"Cancel"},
           {IDC_WHITE_RECT, L"static", WS_VISIBLE | SS_WHITERECT, 0, 0, 1, 1, L""},
       }},
  };
  return catalogue;
}

// Reads the template of dialog n from a block the builder made.
TemplateDialog ReadBuiltTemplate(int n, DialogBaseUnits units) {
  TemplateBlock block = BuildDialogTemplate(n, units);
  // Starts out empty, so a caller that gets it back after a failure finds no items and stops at
  // its own check of their number instead of reading past them.
  TemplateDialog dialog = {};
  if (!block) {
    // ADD_FAILURE and not an ASSERT macro, since a fatal assertion can stand only in a function
    // that returns void, and this one returns the dialog.
    ADD_FAILURE() << "no template for dialog " << n;
    return dialog;
  }
  EXPECT_EQ(GlobalSize(block.get()), TEMPLATE_BLOCK_SIZE);
  const void* bytes = GlobalLock(block.get());
  std::string error;
  EXPECT_TRUE(TemplateReader(bytes, TEMPLATE_BLOCK_SIZE).Read(dialog, error)) << error;
  GlobalUnlock(block.get());
  return dialog;
}

// Fills the global control tables before each test, because no template can be built without them
// and another test in this program sets them to null for a while. A plain TEST that needs them has
// to call BuildDialogTables itself.
class DialogCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { BuildDialogTables(); }
};

// Base units 8 and 16 make the conversion a multiplication by one: a width of 139 gives 139 × 8 /
// 8 = 139, a height of 175 gives 175 × 16 / 16 = 175. The template can thus be compared with the
// table's own numbers, and a difference comes from the table or the writing, not from rounding.
TEST_F(DialogCatalogue, EveryTemplateHoldsItsTableUnconvertedAtBaseUnits8And16) {
  ASSERT_EQ(Catalogue().size(), static_cast<size_t>(DIALOG_COUNT));
  for (const ExpectedDialog& want : Catalogue()) {
    SCOPED_TRACE("dialog " + std::to_string(want.n));
    const TemplateDialog got = ReadBuiltTemplate(want.n, DialogBaseUnits{8, 16});
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, 0u);
    EXPECT_EQ(got.x, 0);
    EXPECT_EQ(got.y, 0);
    EXPECT_EQ(got.cx, want.width);
    EXPECT_EQ(got.cy, want.height);
    EXPECT_EQ(got.menu, L"");
    EXPECT_EQ(got.windowClass, L"");
    EXPECT_EQ(got.title, want.title);
    // No style in the catalogue has DS_SETFONT, so no font fields may follow the title, and the
    // system font is used.
    EXPECT_FALSE(got.hasFont);
    ASSERT_EQ(got.count, want.controls.size());
    ASSERT_EQ(got.items.size(), want.controls.size());
    for (size_t i = 0; i < want.controls.size(); ++i) {
      const ExpectedControl& c = want.controls[i];
      const auto& item = got.items[i];
      SCOPED_TRACE("control " + std::to_string(i) + " id " + std::to_string(c.id));
      // The dialog manager expects every control entry on a four-byte boundary. The length of an
      // entry varies with its texts: an empty static takes 18 + 14 + 2 + 2 = 36 bytes (fixed part,
      // class name, text, creation data length), while an "&OK" button takes 18 + 14 + 8 + 2 = 42
      // and needs two bytes of padding before the next entry.
      EXPECT_EQ(item.offset % 4, 0u);
      EXPECT_EQ(item.id, c.id);
      // The catalogue leaves WS_CHILD out, but the template must have it, since a control is a
      // child of its dialog. A plain push button has WS_VISIBLE, 0x10000000, in the catalogue and
      // 0x50000000 in the template.
      EXPECT_EQ(item.style, c.style | WS_CHILD);
      EXPECT_EQ(item.exStyle, 0u);
      EXPECT_EQ(item.x, c.x);
      EXPECT_EQ(item.y, c.y);
      EXPECT_EQ(item.cx, c.width);
      EXPECT_EQ(item.cy, c.height);
      EXPECT_EQ(item.className, c.className);
      EXPECT_EQ(item.text, c.text) << Narrow(item.text);
      EXPECT_EQ(item.creationDataSize, 0);
    }
    EXPECT_EQ(want.controls.back().id, IDC_WHITE_RECT);
  }
}

TEST_F(DialogCatalogue, AboutBoxConvertsWithBaseUnits7And14) {
  const TemplateDialog about = ReadBuiltTemplate(DLG_ABOUT, DialogBaseUnits{7, 14});
  EXPECT_EQ(about.cx, 158);  // 139 × 8 / 7, truncated
  EXPECT_EQ(about.cy, 200);  // 175 × 16 / 14
  ASSERT_FALSE(about.items.empty());
  // The icon traces both directions: 60 × 8 / 7 = 68.57 gives 68, 17 × 16 / 14 = 19.43 gives 19,
  // and 16 becomes 18.29 and so 18 either way. The 68 also tells cutting from rounding, which
  // would give 69.
  const auto& icon = about.items[0];  // 60, 17 and 16 by 16 in table units
  EXPECT_EQ(icon.x, 68);
  EXPECT_EQ(icon.y, 19);
  EXPECT_EQ(icon.cx, 18);
  EXPECT_EQ(icon.cy, 18);
}

TEST_F(DialogCatalogue, TheAboutBoxTakesItsTextsFromTheMakerSettings) {
  // The class name is a narrow array while the template holds wide characters, so the range
  // constructor widens it one character at a time. sizeof counts the closing zero, hence the - 1;
  // with the zero taken along, the string would be one character longer than the decoded name and
  // not equal to it.
  std::wstring link(HOTLINK_CLASS_NAME, HOTLINK_CLASS_NAME + sizeof HOTLINK_CLASS_NAME - 1);
  const TemplateDialog about = ReadBuiltTemplate(DLG_ABOUT, DialogBaseUnits{8, 16});
  // The positions used below are those of the catalogue: 3 to 5 are the maker lines, 6 is the
  // link. A control added or removed before them shifts the numbers, and the fatal check of the
  // total stops the test first.
  ASSERT_EQ(about.items.size(), 9u);
  EXPECT_EQ(about.items[6].className, link);
  // The settings have a narrow and a wide form of each text. The catalogue test compares the wide
  // one and this test the narrow one, so a change made to just one of them is noticed.
  EXPECT_EQ(Narrow(about.items[6].text), MAKER_WEB_ADDRESS);
  EXPECT_EQ(Narrow(about.items[3].text), MAKER_LINE_1);
  EXPECT_EQ(Narrow(about.items[4].text), MAKER_LINE_2);
  EXPECT_EQ(Narrow(about.items[5].text), MAKER_LINE_3);
}

TEST_F(DialogCatalogue, TheLargestTemplateIsTheImportPreview) {
  // Aligned to four bytes, because the entries in a template have to lie on such boundaries in
  // memory. Being static, it still holds the bytes of the previous dialog, so the loop clears it
  // each time round.
  alignas(4) static uint8_t block[TEMPLATE_BLOCK_SIZE];
  size_t largest = 0;
  int largestDialog = -1;
  for (int n = 0; n < DIALOG_COUNT; ++n) {
    std::fill(std::begin(block), std::end(block), 0);
    // Calls the writer directly, since its return value is the number of bytes used, which the
    // fixed size of a built block does not show. 0 would mean that the template did not fit.
    const size_t used =
        WriteDialogTemplate(DialogHeaders[n], ControlTable(n), DialogBaseUnits{8, 16}, block, sizeof block);
    EXPECT_GT(used, 0u) << "dialog " << n;
    if (used > largest) largest = used, largestDialog = n;
  }
  EXPECT_EQ(largestDialog, DLG_IMPORT);
  // The figure adds up from the entries: 62 bytes for the header with its title, padded to 64, and
  // 960 for the sixteen controls with their padding. It has to follow changes to the import
  // dialog, though padding can hide a small one: one more letter in "&Import" fills 50 bytes up to
  // the 52 already taken, while one more in "Cancel" goes from 48 to 50 and so to 52.
  EXPECT_EQ(largest, 1024u);  // well within TEMPLATE_BLOCK_SIZE
}

// The dialog procedure of a dialog that is only looked at.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
  // TRUE for WM_INITDIALOG lets the system set the first focus; FALSE for the rest leaves them to
  // the default dialog handling. Nothing here closes the dialog, so the test has to destroy it.
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring WindowTextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// Lower case makes the names comparable: the system finds a class without regard to letter case
// and reports the name it was registered under, so a control made as "STATIC" or as "static"
// answers "Static" both times.
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  std::wstring lower(name);
  for (wchar_t& c : lower) c = static_cast<wchar_t>(towlower(c));
  return lower;
}

TEST_F(DialogCatalogue, TheSystemCreatesEveryDialogWithItsControlsInTableOrder) {
  ScopedMainWindow main;
  // The About box names this class in its template. The system does not create a dialog with a
  // control of an unknown class, so the class has to exist before the loop reaches dialog 9.
  RegisterHotLinkClass(GetModuleHandleA(nullptr), "HAND", 0);  // as the main window does
  for (const ExpectedDialog& want : Catalogue()) {
    SCOPED_TRACE("dialog " + std::to_string(want.n));
    HWND dialog = CreateModelessDialog(main.get(), want.n, QuietDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTextOf(dialog), want.title);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), main.get());
    size_t i = 0;
    // The system puts each new control at the bottom of the stacking order, so a walk from
    // GW_CHILD along GW_HWNDNEXT meets them in template order. Just direct children are met: a
    // header inside the list view of dialog 22 belongs to the list view and is not counted.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT), ++i) {
      // Too many windows stop the test here, before the index leaves the catalogue; too few are
      // caught by the comparison of i after the loop.
      ASSERT_LT(i, want.controls.size());
      const ExpectedControl& c = want.controls[i];
      SCOPED_TRACE("control id " + std::to_string(c.id));
      EXPECT_EQ(GetDlgCtrlID(child), c.id);
      std::wstring wantClass(c.className);
      for (wchar_t& ch : wantClass) ch = static_cast<wchar_t>(towlower(ch));
      EXPECT_EQ(ClassOf(child), wantClass);
      // IsWindowVisible is false for a child whose parent is hidden, whatever the child's own
      // style says. The check therefore has an effect just for the dialogs that are created
      // visible, 8 and 20.
      EXPECT_TRUE(IsWindowVisible(child) || !IsWindowVisible(dialog));
      // An icon static uses its text as the name of the icon to load, so its window text is not
      // compared. The class must be tested too, because the low style bits mean different things
      // for each class: BS_AUTOCHECKBOX is 3, the same as SS_ICON, and without the class test the
      // check boxes would go uncompared.
      if ((c.style & SS_TYPEMASK) != SS_ICON || wantClass != L"static") {
        EXPECT_EQ(WindowTextOf(child), c.text);
      }
    }
    EXPECT_EQ(i, want.controls.size());
    DestroyWindow(dialog);
  }
}

// Controls of a synthetic table: `count` statics with a text of `textLength` characters.
struct SyntheticTable {
  // The records point into text, a member of this same object. The object therefore has to outlive
  // any use of its records and should stay where it is: the records of a copy would still point
  // into the first object's text.
  SyntheticTable(size_t count, size_t textLength) : text(textLength, L'x') {
    for (size_t i = 0; i < count; ++i) {
      ControlRecord record = {};
      record.width = 10;
      record.height = 10;
      record.id = static_cast<uint16_t>(100 + i);
      record.style = WS_VISIBLE;
      record.className = L"STATIC";
      record.text = text.c_str();
      records.push_back(record);
    }
    // A zeroed record ends the table. The writer gets a pointer and no count, so without it the
    // reading would go on behind the vector.
    records.push_back(ControlRecord{});
  }
  std::wstring text;
  std::vector<ControlRecord> records;
};

const DialogHeader SyntheticHeader = {WS_POPUP | WS_CAPTION, 0, 0,  0, 100, 50, L"", L"",
                                      L"Synthetic",          0, L""};

TEST(DialogTemplate, ATemplateThatDoesNotFitFailsWithoutWritingPastItsBlock) {
  // Each control takes 18 + 14 + 202 + 2 = 236 bytes, the 202 being a hundred wide letters and
  // their zero. Thirty of them after 44 bytes of header make 7124, which has to be more than
  // TEMPLATE_BLOCK_SIZE for this case to be met; a larger block size could need a larger table.
  const SyntheticTable big(30, 100);  // about 30 × 230 bytes
  alignas(4) static uint8_t block[TEMPLATE_BLOCK_SIZE + 64];
  std::fill(std::begin(block), std::end(block), 0);
  // The last 64 bytes lie behind the size the writer is told. They hold 0xCD, unlike the zeros
  // before them, so a stray zero written there would show as well as a stray letter.
  std::fill(block + TEMPLATE_BLOCK_SIZE, std::end(block), 0xCD);
  EXPECT_EQ(WriteDialogTemplate(SyntheticHeader, big.records.data(), DialogBaseUnits{8, 16}, block,
                                TEMPLATE_BLOCK_SIZE),
            0u);
  EXPECT_TRUE(std::all_of(block + TEMPLATE_BLOCK_SIZE, std::end(block), [](uint8_t b) { return b == 0xCD; }));

  // At the boundary: a template of S bytes fits S bytes and not S - 1.
  const SyntheticTable small(3, 5);
  std::fill(std::begin(block), std::end(block), 0);
  // The first run has ample room and just measures: the size it returns becomes the limit for the
  // two runs that follow, so the boundary need not be worked out by hand.
  const size_t size =
      WriteDialogTemplate(SyntheticHeader, small.records.data(), DialogBaseUnits{8, 16}, block, sizeof block);
  ASSERT_GT(size, 0u);
  std::fill(std::begin(block), std::end(block), 0);
  // A limit check that refuses when the end equals the limit would fail here; one that lets the
  // end pass the limit by one would fail in the next call.
  EXPECT_EQ(WriteDialogTemplate(SyntheticHeader, small.records.data(), DialogBaseUnits{8, 16}, block, size),
            size);
  EXPECT_EQ(
      WriteDialogTemplate(SyntheticHeader, small.records.data(), DialogBaseUnits{8, 16}, block, size - 1),
      0u);
}

TEST(DialogTemplate, PointSizeAndFaceFollowTheTitleOnlyWithDsSetFont) {
  const SyntheticTable table(2, 3);
  DialogHeader header = SyntheticHeader;
  header.style |= DS_SETFONT;
  // The font fields add a word for the point size and 12 bytes for "Arial" with its zero. The
  // header grows from 42 bytes to 56, so the first control starts at 56 and not at 44.
  header.pointSize = 9;
  header.faceName = L"Arial";
  alignas(4) static uint8_t block[TEMPLATE_BLOCK_SIZE];
  std::fill(std::begin(block), std::end(block), 0);
  const size_t size =
      WriteDialogTemplate(header, table.records.data(), DialogBaseUnits{8, 16}, block, sizeof block);
  TemplateDialog got;
  std::string error;
  ASSERT_TRUE(TemplateReader(block, size).Read(got, error)) << error;
  EXPECT_TRUE(got.hasFont);
  EXPECT_EQ(got.pointSize, 9);
  EXPECT_EQ(got.faceName, L"Arial");
  ASSERT_EQ(got.items.size(), 2u);
  // Reading the second control correctly shows that the first one was found behind the font
  // fields, since a wrong start would shift everything after it.
  EXPECT_EQ(got.items[1].id, 101);
  EXPECT_EQ(got.items[1].text, L"xxx");
}

TEST(DialogTemplate, NoTemplateWithoutATableOrWithoutBaseUnits) {
  BuildDialogTables();
  // The numbers run from 0 to DIALOG_COUNT - 1, so -1 and DIALOG_COUNT are the nearest ones
  // outside at either end.
  EXPECT_FALSE(BuildDialogTemplate(-1));
  EXPECT_FALSE(BuildDialogTemplate(DIALOG_COUNT));
  // The base units are the divisors of the conversion, so a 0 has to be refused before 139 × 8 / 0
  // is tried.
  EXPECT_FALSE(BuildDialogTemplate(DLG_ABOUT, DialogBaseUnits{0, 16}));

  // Before the main window builds the tables no dialog can be built.
  const ControlRecord* saved[DIALOG_COUNT];
  // DialogTables is shared by the whole test program, so its pointers are kept here and put back
  // at the end. The checks in between are EXPECT and not ASSERT: a fatal one would return before
  // the last copy and could leave the tables null for the tests that follow.
  std::copy(std::begin(DialogTables), std::end(DialogTables), saved);
  std::fill(std::begin(DialogTables), std::end(DialogTables), nullptr);
  EXPECT_FALSE(BuildDialogTemplate(DLG_ABOUT));
  BuildDialogTables();
  EXPECT_TRUE(BuildDialogTemplate(DLG_ABOUT));
  std::copy(std::begin(saved), std::end(saved), DialogTables);
}

}  // namespace
