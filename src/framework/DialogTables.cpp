// The control tables of dialogs 0 to 22: every control's position and size in table units, id,
// style, class and text, in creation (and tab) order. Each table ends with the white rectangle
// 845 and the end record.
#include "framework/DialogTables.h"

#include <windows.h>

#include "resources/MakerSettings.h"

namespace {

// Every control is created visible; the template builder adds WS_CHILD.
constexpr uint32_t TEXT_LEFT = WS_VISIBLE | SS_LEFT;
// SS_CENTER centres the text within the control's own rectangle, so the record's x and width
// decide where the middle falls. In dialog 8 the labels start at 0 and are 100 wide in a dialog
// 100 wide, which centres them on the dialog; narrowing a record without moving its x shifts the
// text.
constexpr uint32_t TEXT_CENTRED = WS_VISIBLE | SS_CENTER;
// Used by one record, the "%" of dialog 21. It starts at 89, three units past the interest rate
// box, which ends at 56 + 30 = 86.
constexpr uint32_t TEXT_LEFT_TABSTOP = WS_VISIBLE | SS_LEFT | WS_TABSTOP;
// The labels to the left of the boxes in dialog 21. SS_RIGHT lines their ends up at 3 + 50 = 53,
// three units before the boxes at 56, so a wider label column means moving the boxes too.
constexpr uint32_t TEXT_RIGHT_TABSTOP = WS_VISIBLE | SS_RIGHT | WS_TABSTOP;
// With SS_ICON the record's text is the name of an icon resource and is not displayed: dialog 9
// names "CheckIcon", looked up in the module the dialog is created for. The control takes its size
// from the icon, so the record's width and height do not scale it.
constexpr uint32_t ICON = WS_VISIBLE | SS_ICON;
// SS_BLACKFRAME draws only an outline. The small height brings its top and bottom edges together;
// a taller record would show as an empty box instead of a line.
constexpr uint32_t BLACK_FRAME = WS_VISIBLE | SS_BLACKFRAME;  // two units high: a separator line
// An ordinary control of one unit by one in the top left corner. It comes last in each table, but
// it does not stop the walk through the records: the null class name of the record after it does.
constexpr uint32_t WHITE_RECT = WS_VISIBLE | SS_WHITERECT;
// BS_PUSHBUTTON is zero, so this equals WS_VISIBLE alone. WS_TABSTOP is not part of the button
// styles here; dialog 22 adds it in its own records.
constexpr uint32_t PUSH_BUTTON = WS_VISIBLE | BS_PUSHBUTTON;
// Enter presses this button when the focused control does not keep the key, so a table should hold
// at most one. It is not always OK: dialog 7 gives it to the most recent account, dialog 8 to
// Cancel and dialog 16 to Retry. Dialog 21 has none, and its OK is a PUSH_BUTTON.
constexpr uint32_t DEFAULT_BUTTON = WS_VISIBLE | BS_DEFPUSHBUTTON;
// The control flips its own check mark on a click, so dialog code only has to read the state. A
// handler that also toggled it would undo the click.
constexpr uint32_t AUTO_CHECK_BOX = WS_VISIBLE | BS_AUTOCHECKBOX;
// Not the automatic kind: a click notifies the dialog but moves no mark, so dialog code has to
// check one button and clear the other. The two in dialog 0 have neighbouring ids, 1000 and 1001,
// which lets CheckRadioButton treat them as one range.
constexpr uint32_t RADIO_BUTTON = WS_VISIBLE | BS_RADIOBUTTON;
// Only a frame with a caption; the controls inside are not its children and keep dialog
// coordinates. In dialog 0 it runs from 8 to 125 across and from 13 to 84 down, around the radio
// buttons and page boxes, with OK and Cancel below it at 96. Moving the frame does not move its
// contents.
constexpr uint32_t GROUP_BOX = WS_VISIBLE | BS_GROUPBOX;
// The common base of the edit styles below and not used by a record directly. A change here
// reaches the one-line, multi-line, password and read-only boxes alike.
constexpr uint32_t EDIT_FRAME = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
// A one-line box scrolls its text sideways, so it takes every character the dialog reads from it
// (an 88-character account name does not fit the box's width).
constexpr uint32_t EDIT_BOX = EDIT_FRAME | ES_AUTOHSCROLL;
// A box of several lines must scroll down too: without ES_AUTOVSCROLL it refuses whatever goes
// past its last visible line, well short of the 255 characters it is given.
constexpr uint32_t EDIT_MULTILINE = EDIT_FRAME | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
// ES_PASSWORD changes only what is displayed; the program still reads the typed characters as the
// control's text. It works on one-line boxes, hence the EDIT_BOX base. The style sets no length
// limit, so the 1 to 8 characters that dialog 13's label asks for are not enforced here.
constexpr uint32_t EDIT_PASSWORD = EDIT_BOX | ES_PASSWORD;
// LBS_NOTIFY makes the list report selection changes and double clicks to the dialog; without it
// the dialog would not hear of them. LBS_SORT is left out, so rows keep the order in which they
// are added and a row's index can stand for its position in the caller's data.
constexpr uint32_t LIST_BOX = WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
// No style bits specific to the control's class are set; how the control looks and behaves comes
// from the window class named in its record.
constexpr uint32_t HYPERLINK = WS_VISIBLE;
// The user can pick an entry but not type one. The record's height includes the opened list: the
// statement box at 61 with height 90 reaches down to 151, yet closed it is one line high and
// leaves the check boxes at 78 free. Cutting the height to one line would leave no room for the
// choices. Without CBS_SORT, entries keep the order in which they are added.
constexpr uint32_t DROP_LIST = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// ES_READONLY stops typing but still allows scrolling, selecting and copying, and the program can
// still set the text. ES_WANTRETURN is absent, so Enter goes to the default button. Without
// ES_AUTOHSCROLL long lines wrap at the box's width. The system asks for a read-only box's colours
// with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT.
constexpr uint32_t READ_ONLY_TEXT = EDIT_FRAME | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
// LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA (the list asks for the rows it
// shows), without commctrl.h's other names.
constexpr uint32_t REPORT_LIST = WS_VISIBLE | WS_BORDER | WS_TABSTOP | 0x0001 | 0x0004 | 0x0008 | 0x1000;

// There is no WS_VISIBLE: a modal dialog is shown by the system after WM_INITDIALOG, but one
// created modelessly with this style stays hidden until ShowWindow is called. Without WS_SYSMENU
// the title bar has no close button. DS_SETFONT is absent too, which is why the headers can leave
// point size and face name empty.
constexpr uint32_t POPUP_CAPTION = WS_POPUP | WS_CAPTION;
// For dialog 7, which has an empty title and no title bar to drag or close it by. Its Quit button
// has the id IDCANCEL, which the dialog manager also sends for Esc.
constexpr uint32_t POPUP_BORDER = WS_POPUP | WS_BORDER;
// For dialog 8. WS_VISIBLE makes the system show the window as part of creating it, so a modeless
// dialog with this style needs no separate ShowWindow call.
constexpr uint32_t POPUP_CAPTION_VISIBLE = POPUP_CAPTION | WS_VISIBLE;
// For dialog 20. WS_SYSMENU adds the close button; default dialog handling turns WM_CLOSE into an
// IDCANCEL command, so closing the window and pressing Cancel arrive at the same handler.
constexpr uint32_t POPUP_CAPTION_SYSMENU_VISIBLE = POPUP_CAPTION | WS_SYSMENU | WS_VISIBLE;
// For dialog 22. WS_THICKFRAME lets the user drag the edges, but the system resizes only the
// window; the controls stay at their table positions until dialog code moves them on WM_SIZE. Like
// POPUP_CAPTION it starts hidden.
constexpr uint32_t POPUP_RESIZABLE = POPUP_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// Not a system class, so it must be registered before dialog 9 is created. If it is not, the
// control cannot be made and the whole dialog fails with it, since the header does not set
// DS_NOFAILCREATE; a modal run then returns -1.
constexpr wchar_t HOTLINK_CLASS[] = L"HotLinkText";

// The eight values fill x to text, and the seventh, className, is the null that ends a table;
// extraCount and extra take their zero defaults. The tables are passed on as bare pointers without
// a length, so a table lacking this record would be read past its end.
#define END_OF_TABLE \
  { 0, 0, 0, 0, 0, 0, nullptr, nullptr }

// Dialog 0.
const ControlRecord PrintRangeControls[] = {
    {54, 50, 23, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"From:"},
    {54, 64, 23, 9, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"To:"},
    {15, 31, 23, 12, IDC_PRINT_ALL, RADIO_BUTTON, L"BUTTON", L"&All"},
    {15, 49, 32, 12, IDC_PRINT_RANGE, RADIO_BUTTON, L"BUTTON", L"&Range"},
    {79, 48, 33, 12, IDC_PRINT_FROM, EDIT_BOX, L"EDIT", L""},
    {79, 63, 33, 12, IDC_PRINT_TO, EDIT_BOX, L"EDIT", L""},
    {29, 96, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {76, 96, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {8, 13, 117, 71, IDC_PRINT_GROUP, GROUP_BOX, L"button", L"Print Range"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 1.
const ControlRecord OpenAccountControls[] = {
    {6, 17, 111, 43, IDC_ACCOUNT_LIST, LIST_BOX, L"LISTBOX", L""},
    {50, 63, 70, 9, IDC_FILE_NAME, TEXT_LEFT, L"STATIC", L"CHECK1.TVL"},
    {26, 79, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {65, 79, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {6, 6, 33, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Account:"},
    {6, 63, 37, 9, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"File Name:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 2.
const ControlRecord DeleteVerifyControls[] = {
    {8, 19, 107, 9, IDC_DELETE_ACCOUNT_NAME, TEXT_CENTRED, L"STATIC", L"CHECK1.TVL"},
    {6, 6, 33, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Account:"},
    {6, 35, 37, 9, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"File Name:"},
    {26, 50, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {65, 50, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {50, 35, 70, 9, IDC_FILE_NAME, TEXT_LEFT, L"STATIC", L"CHECK1.TVL"},
    {5, 79, 101, 18, IDC_LABEL_2, TEXT_LEFT, L"STATIC", L"Deletion of this account is permanent."},
    {5, 72, 102, 2, IDC_LABEL_3, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 3.
const ControlRecord DeleteAccountControls[] = {
    {6, 17, 111, 43, IDC_ACCOUNT_LIST, LIST_BOX, L"LISTBOX", L""},
    {50, 63, 70, 9, IDC_FILE_NAME, TEXT_LEFT, L"STATIC", L"CHECK1.TVL"},
    {6, 6, 33, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Account:"},
    {6, 63, 37, 9, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"File Name:"},
    {26, 79, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {65, 79, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 4.
const ControlRecord NewAccountNameControls[] = {
    {5, 18, 111, 12, IDC_ENTRY, EDIT_BOX, L"EDIT", L""},
    {26, 38, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {65, 38, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {16, 6, 80, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Checking Account Name:"},
    {5, 69, 111, 27, IDC_LABEL_1, TEXT_LEFT, L"STATIC",
     L"Enter a name for this checking account.  Examples:  Tom's Checking, State Bank."},
    {5, 62, 111, 2, IDC_LABEL_2, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 5.
const ControlRecord NewAccountBalanceControls[] = {
    {32, 18, 42, 12, IDC_ENTRY, EDIT_BOX, L"EDIT", L""},
    {21, 38, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {60, 38, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {25, 6, 55, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Ending Balance:"},
    {5, 69, 101, 27, IDC_LABEL_1, TEXT_LEFT, L"STATIC",
     L"Enter the ending balance from your last statement for this checking account."},
    {25, 20, 4, 9, IDC_LABEL_2, TEXT_LEFT, L"STATIC", L"$"},
    {5, 62, 102, 2, IDC_LABEL_3, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 6.
const ControlRecord NewAccountDateControls[] = {
    {38, 18, 32, 12, IDC_ENTRY, EDIT_BOX, L"EDIT", L""},
    {21, 38, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {60, 38, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {46, 6, 19, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Date:"},
    {5, 63, 101, 27, IDC_LABEL_1, TEXT_LEFT, L"STATIC",
     L"Enter the date from your last statement for this checking account.  Format:  MM/DD/YY "},
    {5, 58, 102, 2, IDC_LABEL_3, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 7.
const ControlRecord StartupControls[] = {
    {11, 116, 148, 14, IDC_STARTUP_CREATE, PUSH_BUTTON, L"BUTTON", L"Create &New Account"},
    {11, 134, 148, 14, IDC_STARTUP_OPEN, PUSH_BUTTON, L"BUTTON", L"&Open Existing Account"},
    {11, 152, 148, 14, IDC_STARTUP_RECENT, DEFAULT_BUTTON, L"BUTTON", L"Open Most &Recently Used Account"},
    {68, 170, 34, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Quit"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 8.
const ControlRecord PrintingControls[] = {
    {0, 10, 100, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Sending"},
    {0, 20, 100, 9, IDC_PRINTING_FILE, TEXT_CENTRED, L"STATIC", L""},
    {0, 30, 100, 9, IDC_LABEL_1, TEXT_CENTRED, L"STATIC", L"to print spooler."},
    {34, 50, 32, 14, IDCANCEL, DEFAULT_BUTTON, L"BUTTON", L"Cancel"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 9.
const ControlRecord AboutControls[] = {
    {60, 17, 16, 16, IDC_ABOUT_ICON, ICON, L"STATIC", L"CheckIcon"},
    {0, 41, 137, 9, IDC_ABOUT_NAME, TEXT_CENTRED, L"STATIC", L"TARVELLAN"},
    {22, 51, 94, 9, IDC_ABOUT_VERSION, TEXT_CENTRED, L"STATIC", L"Version 4.09"},
    {22, 90, 94, 9, IDC_MAKER_LINE_1, TEXT_CENTRED, L"STATIC", MAKER_LINE_1_W},
    {22, 100, 94, 9, IDC_MAKER_LINE_2, TEXT_CENTRED, L"STATIC", MAKER_LINE_2_W},
    {22, 110, 94, 9, IDC_MAKER_LINE_3, TEXT_CENTRED, L"STATIC", MAKER_LINE_3_W},
    {17, 128, 104, 8, IDC_HOTLINK, HYPERLINK, HOTLINK_CLASS, MAKER_WEB_ADDRESS_W},
    {48, 149, 42, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 10.
const ControlRecord BalanceControls[] = {
    {32, 18, 47, 12, IDC_ENTRY, EDIT_BOX, L"EDIT", L""},
    {21, 38, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {60, 38, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {28, 6, 55, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Current Balance:"},
    {5, 69, 101, 26, IDC_LABEL_1, TEXT_LEFT, L"STATIC",
     L"Enter the current (ending) balance from your checking account bank statement."},
    {25, 20, 4, 9, IDC_LABEL_2, TEXT_LEFT, L"STATIC", L"$"},
    {5, 62, 102, 2, IDC_LABEL_3, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 11.
const ControlRecord RenameAccountControls[] = {
    {5, 43, 111, 12, IDC_NEW_NAME, EDIT_BOX, L"EDIT", L""},
    {5, 17, 111, 12, IDC_OLD_NAME, TEXT_CENTRED, L"STATIC", L"Old Name"},
    {26, 64, 31, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {65, 64, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {5, 6, 80, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"Current Name:"},
    {5, 33, 80, 9, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"New Name:"},
    {5, 93, 101, 27, IDC_LABEL_2, TEXT_LEFT, L"STATIC", L"Enter a new name for this checking account."},
    {5, 86, 102, 2, IDC_LABEL_2, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 12.
const ControlRecord AccountControls[] = {
    {11, 11, 148, 14, IDC_STARTUP_CREATE, PUSH_BUTTON, L"BUTTON", L"Create &New Account"},
    {11, 32, 148, 14, IDC_STARTUP_OPEN, DEFAULT_BUTTON, L"BUTTON", L"&Open Existing Account"},
    {68, 53, 34, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Quit"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 13.
const ControlRecord CreatePasswordControls[] = {
    {25, 18, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 38, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 38, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {23, 6, 64, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Enter Password:"},
    {5, 69, 100, 27, IDC_LABEL_1, TEXT_LEFT, L"STATIC",
     L"Your password needs to be between 1 to 8 characters long."},
    {5, 62, 100, 2, IDC_LABEL_2, BLACK_FRAME, L"static", L""},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 14.
const ControlRecord ConfirmPasswordControls[] = {
    {25, 18, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 38, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 38, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {5, 6, 100, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Re-enter Password:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 15.
const ControlRecord PasswordControls[] = {
    {25, 18, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 38, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 38, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {23, 6, 64, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Enter Password:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 16.
const ControlRecord PasswordIncorrectControls[] = {
    {12, 38, 36, 14, IDC_RETRY, DEFAULT_BUTTON, L"BUTTON", L"&Retry"},
    {58, 38, 36, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Quit"},
    {5, 6, 100, 27, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"The password you entered is not correct."},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 17.
const ControlRecord RemovePasswordControls[] = {
    {25, 28, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 48, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 48, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {5, 6, 110, 18, IDC_LABEL_0, TEXT_LEFT, L"STATIC",
     L"To remove password protection, enter your password:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 18.
const ControlRecord ChangePasswordControls[] = {
    {25, 18, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {25, 45, 60, 12, IDC_NEW_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 65, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 65, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {23, 6, 64, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Old Password:"},
    {23, 33, 64, 9, IDC_LABEL_1, TEXT_CENTRED, L"STATIC", L"New Password:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 19.
const ControlRecord ConfirmNewPasswordControls[] = {
    {25, 18, 60, 12, IDC_PASSWORD, EDIT_PASSWORD, L"EDIT", L""},
    {18, 38, 30, 14, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&OK"},
    {58, 38, 30, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {5, 6, 100, 9, IDC_LABEL_0, TEXT_CENTRED, L"STATIC", L"Re-enter New Password:"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 20.
const ControlRecord FindControls[] = {
    {3, 6, 33, 9, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"&Find what:"},
    {36, 5, 96, 10, IDC_FIND_TEXT, EDIT_BOX, L"EDIT", L""},
    {3, 21, 65, 10, IDC_FIND_WHOLE_WORD, AUTO_CHECK_BOX, L"BUTTON", L"Match &whole word only "},
    {3, 34, 39, 10, IDC_FIND_MATCH_CASE, AUTO_CHECK_BOX, L"BUTTON", L"Match &case "},
    {137, 4, 37, 12, IDOK, DEFAULT_BUTTON, L"BUTTON", L"&Find Next"},
    {137, 19, 37, 12, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"Cancel"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};

// Dialog 21.
const ControlRecord AccountInfoControls[] = {
    {56, 10, 124, 12, IDC_INFO_INSTITUTION, EDIT_BOX, L"EDIT", L""},
    {56, 25, 124, 36, IDC_INFO_ADDRESS, EDIT_MULTILINE, L"EDIT", L""},
    {56, 60, 124, 12, IDC_INFO_PHONE, EDIT_BOX, L"EDIT", L""},
    {56, 74, 124, 12, IDC_INFO_ACCOUNT_NUMBER, EDIT_BOX, L"EDIT", L""},
    {56, 88, 124, 12, IDC_INFO_ACCOUNT_TYPE, EDIT_BOX, L"EDIT", L""},
    {56, 102, 30, 12, IDC_INFO_INTEREST_RATE, EDIT_BOX, L"EDIT", L""},
    {56, 116, 124, 36, IDC_INFO_NOTES, EDIT_MULTILINE, L"EDIT", L""},
    {3, 12, 50, 8, IDC_LABEL_0, TEXT_RIGHT_TABSTOP, L"static", L"Financial Institution:"},
    {3, 25, 50, 8, IDC_LABEL_1, TEXT_RIGHT_TABSTOP, L"static", L"Address:"},
    {3, 62, 50, 8, IDC_LABEL_2, TEXT_RIGHT_TABSTOP, L"static", L"Phone:"},
    {3, 76, 50, 8, IDC_LABEL_3, TEXT_RIGHT_TABSTOP, L"static", L"Account #:"},
    {3, 90, 50, 8, IDC_LABEL_4, TEXT_RIGHT_TABSTOP, L"static", L"Account Type:"},
    {3, 104, 50, 8, IDC_LABEL_5, TEXT_RIGHT_TABSTOP, L"static", L"Interest Rate:"},
    {3, 116, 50, 8, IDC_LABEL_6, TEXT_RIGHT_TABSTOP, L"static", L"Notes:"},
    {89, 104, 9, 8, IDC_LABEL_7, TEXT_LEFT_TABSTOP, L"static", L"%"},
    {57, 158, 31, 14, IDOK, PUSH_BUTTON, L"BUTTON", L"&OK"},
    {95, 158, 31, 14, IDCANCEL, PUSH_BUTTON, L"BUTTON", L"&Cancel"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};
// Dialog 22: the import preview. Resizable: the list and the texts grow with it.
const ControlRecord ImportControls[] = {
    {6, 6, 428, 50, IDC_IMPORT_EVIDENCE, READ_ONLY_TEXT, L"EDIT", L""},
    {6, 63, 38, 8, IDC_LABEL_0, TEXT_LEFT, L"STATIC", L"&Statement:"},
    {46, 61, 150, 90, IDC_IMPORT_STATEMENT, DROP_LIST, L"COMBOBOX", L""},
    {204, 63, 40, 8, IDC_LABEL_1, TEXT_LEFT, L"STATIC", L"Date &order:"},
    {246, 61, 72, 80, IDC_IMPORT_DATE_ORDER, DROP_LIST, L"COMBOBOX", L""},
    {326, 63, 46, 8, IDC_LABEL_2, TEXT_LEFT, L"STATIC", L"Decimal &mark:"},
    {374, 61, 60, 60, IDC_IMPORT_DECIMAL_MARK, DROP_LIST, L"COMBOBOX", L""},
    {6, 78, 110, 10, IDC_IMPORT_WRONG_SIGN, AUTO_CHECK_BOX | WS_TABSTOP, L"BUTTON",
     L"Amounts have the &wrong sign"},
    {120, 78, 120, 10, IDC_IMPORT_ADD_MEMO, AUTO_CHECK_BOX | WS_TABSTOP, L"BUTTON",
     L"&Add the memo to the description"},
    {244, 78, 110, 10, IDC_IMPORT_RECONCILED, AUTO_CHECK_BOX | WS_TABSTOP, L"BUTTON",
     L"Mark them &reconciled (R)"},
    {6, 90, 170, 10, IDC_IMPORT_ONLY_DOUBTS, AUTO_CHECK_BOX | WS_TABSTOP, L"BUTTON",
     L"S&how only possible duplicates and errors"},
    {6, 103, 428, 128, IDC_IMPORT_LIST, REPORT_LIST, L"SysListView32", L""},
    {6, 235, 310, 26, IDC_IMPORT_TOTALS, TEXT_LEFT, L"STATIC", L""},
    {322, 246, 70, 14, IDOK, DEFAULT_BUTTON | WS_TABSTOP, L"BUTTON", L"&Import"},
    {396, 246, 38, 14, IDCANCEL, PUSH_BUTTON | WS_TABSTOP, L"BUTTON", L"Cancel"},
    {0, 0, 1, 1, IDC_WHITE_RECT, WHITE_RECT, L"static", L""},
    END_OF_TABLE,
};
#undef END_OF_TABLE

// The position in this list is the dialog number: entry 20 is FindControls because DLG_FIND is 20.
// The order must match both the DLG_ constants and DialogHeaders, or a dialog gets another one's
// controls under its own title. The compiler rejects an entry too many, but one too few leaves a
// null at the end. A new dialog therefore needs a raised DIALOG_COUNT, a constant, a control
// table, an entry here and a header.
const ControlRecord* const ControlTablesInOrder[DIALOG_COUNT] = {
    PrintRangeControls,
    OpenAccountControls,
    DeleteVerifyControls,
    DeleteAccountControls,
    NewAccountNameControls,
    NewAccountBalanceControls,
    NewAccountDateControls,
    StartupControls,
    PrintingControls,
    AboutControls,
    BalanceControls,
    RenameAccountControls,
    AccountControls,
    CreatePasswordControls,
    ConfirmPasswordControls,
    PasswordControls,
    PasswordIncorrectControls,
    RemovePasswordControls,
    ChangePasswordControls,
    ConfirmNewPasswordControls,
    FindControls,
    AccountInfoControls,
    ImportControls,
};

}  // namespace

// style, reserved, x, y, width, height, menu, class, title, point size, face name.
const DialogHeader DialogHeaders[DIALOG_COUNT] = {
    {POPUP_CAPTION, 0, 0, 0, 136, 119, L"", L"", L"Print Range", 0, L""},  // 0
    {POPUP_CAPTION, 0, 0, 0, 122, 99, L"", L"", L"Open Existing Account", 0, L""},  // 1
    {POPUP_CAPTION, 0, 0, 0, 122, 102, L"", L"", L"Delete Account Verification", 0, L""},  // 2
    {POPUP_CAPTION, 0, 0, 0, 122, 99, L"", L"", L"Delete Existing Account", 0, L""},  // 3
    {POPUP_CAPTION, 0, 0, 0, 122, 99, L"", L"", L"Create New Account", 0, L""},  // 4
    {POPUP_CAPTION, 0, 0, 0, 112, 99, L"", L"", L"Create New Account", 0, L""},  // 5
    {POPUP_CAPTION, 0, 0, 0, 112, 90, L"", L"", L"Create New Account", 0, L""},  // 6
    {POPUP_BORDER, 0, 0, 0, 170, 190, L"", L"", L"", 0, L""},  // 7
    {POPUP_CAPTION_VISIBLE, 0, 0, 0, 100, 76, L"", L"", L"Printing", 0, L""},  // 8
    {POPUP_CAPTION, 0, 0, 0, 139, 175, L"", L"", L"About", 0, L""},  // 9
    {POPUP_CAPTION, 0, 0, 0, 112, 99, L"", L"", L"Balance Tarvellan", 0, L""},  // 10
    {POPUP_CAPTION, 0, 0, 0, 122, 114, L"", L"", L"Rename Account", 0, L""},  // 11
    {POPUP_CAPTION, 0, 0, 0, 170, 76, L"", L"", L"Account", 0, L""},  // 12
    {POPUP_CAPTION, 0, 0, 0, 111, 89, L"", L"", L"Create Password", 0, L""},  // 13
    {POPUP_CAPTION, 0, 0, 0, 111, 59, L"", L"", L"Confirm Password", 0, L""},  // 14
    {POPUP_CAPTION, 0, 0, 0, 111, 59, L"", L"", L"Password", 0, L""},  // 15
    {POPUP_CAPTION, 0, 0, 0, 111, 59, L"", L"", L"Password Incorrect", 0, L""},  // 16
    {POPUP_CAPTION, 0, 0, 0, 121, 69, L"", L"", L"Remove Password", 0, L""},  // 17
    {POPUP_CAPTION, 0, 0, 0, 111, 90, L"", L"", L"Change Password", 0, L""},  // 18
    {POPUP_CAPTION, 0, 0, 0, 111, 59, L"", L"", L"Confirm New Password", 0, L""},  // 19
    {POPUP_CAPTION_SYSMENU_VISIBLE, 0, 0, 0, 177, 51, L"", L"", L"Find", 0, L""},  // 20
    {POPUP_CAPTION, 0, 0, 0, 185, 180, L"", L"", L"Checking Account Info", 0, L""},  // 21
    {POPUP_RESIZABLE, 0, 0, 0, 440, 266, L"", L"", L"Import Account Data", 0, L""},  // 22
};

// Zeroed before any code runs, so a lookup made too early finds null and not a stray address. The
// pointers can be reassigned, but the records they lead to are const.
const ControlRecord* DialogTables[DIALOG_COUNT] = {};

// Copies addresses only; the records stay where they are, in static storage. Nothing is allocated,
// so it cannot fail and there is nothing to free. It has to run before the first ControlTable
// lookup, and a repeated call stores the same addresses again.
void BuildDialogTables() {
  // Both arrays are declared with DIALOG_COUNT entries, so n from 0 to 22 stays inside each of
  // them.
  for (int n = 0; n < DIALOG_COUNT; ++n) DialogTables[n] = ControlTablesInOrder[n];
}

// Returns the address of the table's first record. Callers test it for null, then step through the
// records until className is null. Once the tables are built, 22 gives ImportControls, while 23
// and -1 give null. The result points to static data, stays valid for the whole run and must not
// be freed.
const ControlRecord* ControlTable(int n) {
  // n is signed, so the lower bound matters as much as the upper one: -1, which DoModeless takes
  // to mean "ask GetTemplateIndex", would otherwise read the slot before the array.
  if (n < 0 || n >= DIALOG_COUNT) return nullptr;
  // Before BuildDialogTables has run this is null for a valid n as well, so a caller cannot tell
  // from the result whether the number was wrong or the tables were not built yet.
  return DialogTables[n];
}
