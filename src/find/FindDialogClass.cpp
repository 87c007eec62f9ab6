// The Find dialog: filling its controls when it opens, its commands, the Find Next button's
// enabling with the default-button swap, and opening it.
#include "find/FindDialogClass.h"

#include "find/FindDialog.h"
#include "find/FindDialogState.h"
#include "base/Log.h"
#include "framework/DialogIds.h"
#include "framework/PlaceDialog.h"
#include "framework/OwnerWindow.h"

namespace {

constexpr char FIND_MESSAGE_NAME[] = "finddlg_Find";
constexpr int FIND_FONT_CHOICE = 2;  // "MS Sans Serif", 12 pixels

void SetDefaultButtonStyle(HWND button, bool isDefault) {
  SendMessageA(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void SetSmallIcon(HWND dialog) {
  HINSTANCE instance = g_hInstance != nullptr ? g_hInstance : GetModuleHandleA(nullptr);
  HANDLE icon = LoadImageA(instance, "CheckIcon", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                           GetSystemMetrics(SM_CYSMICON), LR_SHARED);
  if (icon != nullptr) SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

FindDialog::~FindDialog() {
  if (FindDialogWindow != nullptr) CloseFindDialog();
}

int FindDialog::GetTemplateIndex() { return DLG_FIND; }

INT_PTR FindDialog::OnInitDialog(HWND, LPARAM) {
  PlaceDialog(m_hWnd, DLG_FIND, FIND_FONT_CHOICE, 0);
  CheckDlgButton(m_hWnd, IDC_FIND_WHOLE_WORD, dialogWholeWord != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(m_hWnd, IDC_FIND_MATCH_CASE, dialogMatchCase != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetItemText(IDC_FIND_TEXT, dialogText.c_str());
  if (dialogText.empty()) DisableFindNext();
  SetSmallIcon(m_hWnd);
  return 1;  // the system puts the focus into the first tab stop, the edit box
}

INT_PTR FindDialog::OnDialogCommand(int id, HWND, UINT code) {
  switch (id) {
    case IDOK:
      ReadControls();
      // Sent, not posted: the search, with any message box, runs before this returns.
      SendMessageA(findOwner, FindMessage, 0, 0);
      return 1;
    case IDCANCEL: CloseFindDialog(); return 1;
    case IDC_FIND_TEXT:
      if (code == EN_CHANGE) {
        if (!GetItemText(IDC_FIND_TEXT).empty()) EnableFindNext();
        else DisableFindNext();
      }
      return 0;
    default: return 0;
  }
}

void FindDialog::OnDestroy() {
  if (FindDialogWindow == m_hWnd) FindDialogWindow = nullptr;
}

void FindDialog::EnableFindNext() {
  HWND findNext = GetDlgItem(m_hWnd, IDOK);
  if (IsWindowEnabled(findNext)) return;
  EnableWindow(findNext, TRUE);
  SendMessageA(m_hWnd, DM_SETDEFID, IDOK, 0);
  SetDefaultButtonStyle(findNext, true);
  SetDefaultButtonStyle(GetDlgItem(m_hWnd, IDCANCEL), false);
}

void FindDialog::DisableFindNext() {
  HWND findNext = GetDlgItem(m_hWnd, IDOK);
  if (!IsWindowEnabled(findNext)) return;
  EnableWindow(findNext, FALSE);
  SetDefaultButtonStyle(findNext, false);
  SendMessageA(m_hWnd, DM_SETDEFID, IDCANCEL, 0);  // Enter now means Cancel
  SetDefaultButtonStyle(GetDlgItem(m_hWnd, IDCANCEL), true);
}

void FindDialog::ReadControls() {
  dialogWholeWord = IsDlgButtonChecked(m_hWnd, IDC_FIND_WHOLE_WORD) == BST_CHECKED ? 1 : 0;
  dialogMatchCase = IsDlgButtonChecked(m_hWnd, IDC_FIND_MATCH_CASE) == BST_CHECKED ? 1 : 0;
  dialogText = GetItemText(IDC_FIND_TEXT);
}

FindDialog& TheFindDialog() {
  static FindDialog dialog;
  return dialog;
}

void ShowFindDialog(HWND owner) {
  if (FindMessage == 0) {
    FindMessage = RegisterWindowMessageA(FIND_MESSAGE_NAME);
    if (FindMessage == 0) LogMessage("error RegisterWindowMessage(FINDMESSGSTRING)");
  }
  if (FindDialogWindow != nullptr) CloseFindDialog();  // never more than one find dialog
  findOwner = owner;
  try {
    FindDialogWindow = TheFindDialog().DoModeless(owner, -1);
  } catch (...) {
    // DoModeless has logged and cleaned up; no exception leaves the user interface.
    FindDialogWindow = nullptr;
  }
}
