// Print Range: "All" or "Range" with its From and To boxes, enabled only with Range; OK keeps
// the dialog, with the focus in the box, until both dates parse in the current format.
#include "accounts/PrintRangeDialog.h"

#include <windows.h>

#include "framework/ModalDialogSupport.h"
#include "base/BoundedText.h"
#include "framework/DialogRunner.h"
#include "values/DateError.h"

namespace {
constexpr int TYPED_DATE_SIZE = 64;  // more than any date: ParseDate refuses a longer text

struct PrintRangeData {
  PrintRange range;
};

void ChooseAll(HWND dialog, bool all) {
  CheckRadioButton(dialog, IDC_PRINT_ALL, IDC_PRINT_RANGE, all ? IDC_PRINT_ALL : IDC_PRINT_RANGE);
  EnableWindow(GetDlgItem(dialog, IDC_PRINT_FROM), all ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, IDC_PRINT_TO), all ? FALSE : TRUE);
}

void ShowKey(HWND dialog, int box, const char* key) {
  SetDlgItemTextA(dialog, box, key[0] == '\0' ? "" : g_DateEntry.DateKeyToText(key));
}

INT_PTR OnInitDialog(HWND dialog, LPARAM value) {
  PlaceDialog(dialog, DLG_PRINT_RANGE, 0, 0);
  KeepDialogData(dialog, value);
  const PrintRangeData* data = DialogData<PrintRangeData>(dialog);
  if (data != nullptr) {
    ShowKey(dialog, IDC_PRINT_FROM, data->range.from);
    ShowKey(dialog, IDC_PRINT_TO, data->range.to);
  }
  ChooseAll(dialog, true);
  return TRUE;
}

// The key of the date in box; false (focus in the box, the message shown) when it is no date.
bool ReadDate(HWND dialog, int box, int variant, DateKey& key) {
  char typed[TYPED_DATE_SIZE] = "";
  GetDlgItemTextA(dialog, box, typed, sizeof typed);
  if (g_DateEntry.ParseDate(typed)) {
    CopyText(key, g_DateEntry.key());
    return true;
  }
  HWND edit = GetDlgItem(dialog, box);
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  ShowDateError(dialog, variant);
  return false;
}

void OnOk(HWND dialog) {
  PrintRangeData* data = DialogData<PrintRangeData>(dialog);
  if (data == nullptr) {
    EndDialog(dialog, IDCANCEL);
    return;
  }
  PrintRange range;
  range.all = IsDlgButtonChecked(dialog, IDC_PRINT_ALL) == BST_CHECKED;
  if (!range.all) {
    if (!ReadDate(dialog, IDC_PRINT_FROM, DATE_ERROR_RANGE_FROM, range.from)) return;
    if (!ReadDate(dialog, IDC_PRINT_TO, DATE_ERROR_RANGE_TO, range.to)) return;
    OrderRange(range);
  }
  data->range = range;
  EndDialog(dialog, IDOK);
}

INT_PTR OnCommand(HWND dialog, int id) {
  switch (id) {
    case IDC_PRINT_ALL:
    case IDC_PRINT_RANGE: ChooseAll(dialog, id == IDC_PRINT_ALL); return TRUE;
    case IDOK: OnOk(dialog); return TRUE;
    case IDCANCEL: return EndWith(dialog, IDCANCEL);
    default: return FALSE;
  }
}

INT_PTR CALLBACK PrintRangeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}
}  // namespace

bool AskPrintRange(PrintRange& range) {
  PrintRangeData data;
  data.range = range;
  if (RunModalDialog(g_hWnd, DLG_PRINT_RANGE, PrintRangeDialogProc, reinterpret_cast<LPARAM>(&data)) != IDOK)
    return false;
  range = data.range;
  return true;
}
