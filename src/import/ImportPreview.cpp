// The import preview dialog (dialog 22): its controls filled from the session, each change of a
// choice read and planned again at once, the rows' check boxes kept in the plan, and the layout
// kept as the dialog is resized.
#include "import/ImportPreview.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BoundedText.h"
#include "base/SystemLibrary.h"
#include "framework/DialogRunner.h"
#include "framework/ModalDialogSupport.h"
#include "import/ImportPreviewText.h"
#include "values/DateEntry.h"

namespace {
// A selection index from the combo goes straight into DATE_ORDERS, so the two arrays must keep the
// same order: index 2 shows "Day/Month/Year" and reads as DayMonthYear. OnInit also passes the
// count as the literal 4.
constexpr const char* DATE_ORDER_CHOICES[] = {"From the file", "Month/Day/Year", "Day/Month/Year",
                                              "Year/Month/Day"};
constexpr DateOrder DATE_ORDERS[] = {DateOrder::Unknown, DateOrder::MonthDayYear, DateOrder::DayMonthYear,
                                     DateOrder::YearMonthDay};
// Paired by index with DECIMAL_MARKS in the same way; OnInit passes the count as the literal 3.
constexpr const char* DECIMAL_CHOICES[] = {"From the file", "Point", "Comma"};
constexpr DecimalMark DECIMAL_MARKS[] = {DecimalMark::Unknown, DecimalMark::Point, DecimalMark::Comma};
constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

struct Column {
  const char* title;
  int width;  // pixels
  int format;
};
// The position here is the column's iSubItem, which OnGetDispInfo uses to pick from its cells
// array. A column added or moved here has to be added or moved there too, along with the 7 it
// tests against.
constexpr Column COLUMNS[] = {
    {"Status", 100, LVCFMT_LEFT},      {"Date", 70, LVCFMT_LEFT},     {"Num", 44, LVCFMT_LEFT},
    {"Description", 220, LVCFMT_LEFT}, {"Payment", 76, LVCFMT_RIGHT}, {"Deposit", 76, LVCFMT_RIGHT},
    {"Reason", 300, LVCFMT_LEFT},
};

// How a control follows the dialog's size: its right edge, its bottom edge, or the whole control.
enum Anchor { STRETCH_RIGHT = 1, STRETCH_DOWN = 2, MOVE_RIGHT = 4, MOVE_DOWN = 8 };
struct Anchored {
  int id;
  int anchor;
};
// A control not listed here stays where the dialog template put it. The flags combine: the totals
// keep their height and slide down while their right edge follows the dialog's.
constexpr Anchored ANCHORS[] = {
    {IDC_IMPORT_EVIDENCE, STRETCH_RIGHT},
    {IDC_IMPORT_LIST, STRETCH_RIGHT | STRETCH_DOWN},
    {IDC_IMPORT_TOTALS, STRETCH_RIGHT | MOVE_DOWN},
    {IDOK, MOVE_RIGHT | MOVE_DOWN},
    {IDCANCEL, MOVE_RIGHT | MOVE_DOWN},
};
constexpr int ANCHOR_COUNT = sizeof ANCHORS / sizeof ANCHORS[0];

// Lives on RunImportPreview's stack for the length of the modal run and reaches the handlers as
// the dialog's data. The session and carryOut are borrowed from the caller.
struct PreviewState {
  ImportSession* session = nullptr;
  const std::function<void()>* carryOut = nullptr;
  bool carriedOut = false;
  // Indexes into plan.rows, rebuilt by FillRows. If only rows 1 and 4 of the plan are doubts and
  // the filter is on, this holds {1, 4} and list item 1 is plan row 4.
  std::vector<int> shown;  // the plan row of each list item
  // The texts of each plan row, made the first time the list draws the row (the list holds no
  // rows of its own: it asks for what it shows).
  std::vector<PreviewRowTexts> texts;
  // Runs parallel to plan.rows, not to the list items. Ticking a row leaves its texts valid,
  // because RowTexts does not read ticked.
  std::vector<bool> textsMade;
  // Stays zero until RememberLayout has run, which Relayout takes as the sign that there is
  // nothing to place yet.
  SIZE client = {};  // the client size the controls were placed for
  SIZE minimum = {};  // the dialog's first size, the smallest it may become
  // In the dialog's client coordinates, one for each entry of ANCHORS in the same order.
  RECT placed[ANCHOR_COUNT] = {};
};

// The preview offers no year/day/month order, so a register using it falls back to year/month/day;
// a format without a case falls back to month/day/year.
DateOrder FallbackOrder(DateFormat format) {
  switch (format) {
    case DATE_FORMAT_DMY: return DateOrder::DayMonthYear;
    case DATE_FORMAT_YMD:
    case DATE_FORMAT_YDM: return DateOrder::YearMonthDay;
    default: return DateOrder::MonthDayYear;
  }
}

// A plain function, so that it can be handed to RowTexts as a function pointer.
const char* RegisterDateText(const char* key) { return g_DateEntry.DateKeyToText(key); }

// "March 4, 2024" for the key "20240304".
std::string SpelledDate(const std::string& key) {
  // A key of another length, or with a month outside 1 to 12, is returned as it came. For
  // "20240304" the month is 3, which picks MONTH_NAMES[2], and the day is 4, written without its
  // leading zero.
  if (key.size() != 8) return key;
  const int month = (key[4] - '0') * 10 + (key[5] - '0');
  const int day = (key[6] - '0') * 10 + (key[7] - '0');
  if (month < 1 || month > 12) return key;
  return std::string(MONTH_NAMES[month - 1]) + " " + std::to_string(day) + ", " + key.substr(0, 4);
}

// The first readable row's date read month first and day first, for the question.
void SampleBothWays(const ImportSession& session, EvidenceInput& input) {
  // Both readings work on copies of the choices and give their own StatementFile, so the session's
  // file and plan are untouched. If no row qualifies, the sample fields keep their initial state
  // and the question is asked without an example.
  ReadChoices monthFirst = session.choices;
  monthFirst.dateOrder = DateOrder::MonthDayYear;
  ReadChoices dayFirst = session.choices;
  dayFirst.dateOrder = DateOrder::DayMonthYear;
  const StatementFile a = ReadStatementFile(session.bytes, monthFirst);
  const StatementFile b = ReadStatementFile(session.bytes, dayFirst);
  // A negative index becomes a huge unsigned value here and is turned away by the size test that
  // follows.
  const std::size_t s = static_cast<std::size_t>(session.file.chosen);
  if (s >= a.statements.size() || s >= b.statements.size()) return;
  const std::vector<ImportedRow>& rowsA = a.statements[s].rows;
  const std::vector<ImportedRow>& rowsB = b.statements[s].rows;
  for (std::size_t i = 0; i < rowsA.size() && i < rowsB.size(); ++i) {
    // Only a date that both orders can read, with different results, illustrates the question:
    // 03/04/2024 gives March 4 and April 3, while 05/05/2024 gives one key both ways and is passed
    // over.
    if (rowsA[i].dateKey.empty() || rowsB[i].dateKey.empty() || rowsA[i].dateKey == rowsB[i].dateKey)
      continue;
    input.sampleDate = session.file.evidence.ambiguousDates.empty()
                           ? rowsA[i].source
                           : session.file.evidence.ambiguousDates.front();
    input.sampleMonthFirst = SpelledDate(rowsA[i].dateKey);
    input.sampleDayFirst = SpelledDate(rowsB[i].dateKey);
    return;
  }
}

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

void FillCombo(HWND combo, const char* const* texts, int count, int selected) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// With nothing selected this answers 0, so that the result can index the choice arrays: entry 0
// there is "From the file".
int ComboChoice(HWND dialog, int id) {
  const LRESULT choice = SendMessageA(Item(dialog, id), CB_GETCURSEL, 0, 0);
  return choice == CB_ERR ? 0 : static_cast<int>(choice);
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Filled again after each choice, because reading the file another way can change the statements
// and their descriptions.
void FillStatements(HWND dialog, const ImportSession& session) {
  HWND combo = Item(dialog, IDC_IMPORT_STATEMENT);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const Statement& statement : session.file.statements) {
    const std::string text = DescribeStatement(statement);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Setting the selection by message sends no CBN_SELCHANGE, so refilling the combo from within
  // OnChoice does not set off OnChoice again.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(session.file.chosen), 0);
  EnableWindow(combo, session.file.statements.size() > 1);
}

void AddColumns(HWND list) {
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  // The callback mask makes the list ask for the state image through LVN_GETDISPINFO;
  // OnGetDispInfo answers from the plan, so there is no second copy of the ticks to keep in step.
  SendMessageA(list, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);  // the boxes are the plan's ticks
  for (int i = 0; i < static_cast<int>(sizeof COLUMNS / sizeof COLUMNS[0]); ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    // The message only reads the title; the cast is there because LVCOLUMNA also serves for
    // retrieving text.
    column.pszText = const_cast<char*>(COLUMNS[i].title);
    column.cx = COLUMNS[i].width;
    column.fmt = COLUMNS[i].format;
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
  }
}

// Decides what the "only doubts" filter keeps. Rows it hides remain in the plan with their ticks
// and still count in the totals.
bool IsDoubt(const PlannedRow& row) {
  return row.outcome == ImportOutcome::PossibleDuplicate || row.outcome == ImportOutcome::Error;
}

void ShowTotals(HWND dialog, const PreviewState& state) {
  const ImportTotals totals = TotalsOf(state.session->plan);
  SetDlgItemTextA(dialog, IDC_IMPORT_TOTALS, DescribeTotals(totals).c_str());
  SetDlgItemTextA(dialog, IDOK, ImportButtonText(totals.added).c_str());
  // Filling in Nums is work of its own: with no row ticked but two matches due a Num, the button
  // is enabled.
  EnableWindow(Item(dialog, IDOK), totals.added > 0 || totals.numFills > 0);
}

void ShowEvidence(HWND dialog, const ImportSession& session) {
  EvidenceInput input;
  input.fileName = session.fileName;
  input.file = &session.file;
  // The sample costs two more readings of the whole file, so it is made only when the question
  // will be put.
  if (session.file.evidence.dateOrderAsked) SampleBothWays(session, input);
  SetDlgItemTextA(dialog, IDC_IMPORT_EVIDENCE, DescribeEvidence(input).c_str());
}

void FillRows(HWND dialog, PreviewState& state) {
  HWND list = Item(dialog, IDC_IMPORT_LIST);
  // The index list and the emptied text cache must be ready before the list is told its item
  // count, since from then on it may ask for any item. Keeping old texts after a new plan would
  // show one row's words on another.
  state.shown.clear();
  const std::vector<PlannedRow>& rows = state.session->plan.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!state.session->onlyDoubts || IsDoubt(rows[i])) state.shown.push_back(static_cast<int>(i));
  }
  state.texts.assign(rows.size(), PreviewRowTexts{});
  state.textsMade.assign(rows.size(), false);
  SendMessageA(list, LVM_SETITEMCOUNT, state.shown.size(), 0);
  // A new plan can have as many rows as the old one, so the redraw is asked for whatever the
  // count.
  InvalidateRect(list, nullptr, TRUE);
  ShowTotals(dialog, state);
}

void ShowAll(HWND dialog, PreviewState& state) {
  ShowEvidence(dialog, *state.session);
  FillStatements(dialog, *state.session);
  FillRows(dialog, state);
}

// Needs the controls at their first positions, as Relayout measures every later size against what
// is recorded here.
void RememberLayout(HWND dialog, PreviewState& state) {
  RECT client;
  GetClientRect(dialog, &client);
  // A client rectangle starts at 0,0, so its right and bottom are its width and height.
  state.client = {client.right, client.bottom};
  RECT window;
  GetWindowRect(dialog, &window);
  state.minimum = {window.right - window.left, window.bottom - window.top};
  for (int i = 0; i < ANCHOR_COUNT; ++i) {
    GetWindowRect(Item(dialog, ANCHORS[i].id), &state.placed[i]);
    // Maps the rectangle's two corners from the screen to the dialog, because MoveWindow takes a
    // child's position in its parent's client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&state.placed[i]), 2);
  }
}

// Works from the first placement and not from the current one, so repeated resizing adds up no
// error. For a client width grown from 600 to 700, dx is 100: the list's right edge moves by 100
// and its left stays, while the Import button moves whole.
void Relayout(HWND dialog, PreviewState& state, int width, int height) {
  if (state.client.cx == 0) return;
  const int dx = width - state.client.cx;
  const int dy = height - state.client.cy;
  for (int i = 0; i < ANCHOR_COUNT; ++i) {
    RECT r = state.placed[i];
    const int anchor = ANCHORS[i].anchor;
    if (anchor & MOVE_RIGHT) OffsetRect(&r, dx, 0);
    if (anchor & MOVE_DOWN) OffsetRect(&r, 0, dy);
    if (anchor & STRETCH_RIGHT) r.right += dx;
    if (anchor & STRETCH_DOWN) r.bottom += dy;
    MoveWindow(Item(dialog, ANCHORS[i].id), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  }
}

INT_PTR OnInit(HWND dialog, LPARAM value) {
  PlaceDialog(dialog, DLG_IMPORT, 1, 0);
  // Has to come before DialogData is used. Messages can reach the dialog procedure earlier than
  // this, which is why the handlers test for a null state.
  KeepDialogData(dialog, value);
  PreviewState& state = *DialogData<PreviewState>(dialog);
  const ImportSession& session = *state.session;
  // Index 0, "From the file", stands if the session's order is not among the choices.
  int order = 0;
  for (int i = 0; i < 4; ++i) {
    if (DATE_ORDERS[i] == session.choices.dateOrder) order = i;
  }
  int mark = 0;
  for (int i = 0; i < 3; ++i) {
    if (DECIMAL_MARKS[i] == session.choices.decimalMark) mark = i;
  }
  FillCombo(Item(dialog, IDC_IMPORT_DATE_ORDER), DATE_ORDER_CHOICES, 4, order);
  FillCombo(Item(dialog, IDC_IMPORT_DECIMAL_MARK), DECIMAL_CHOICES, 3, mark);
  CheckDlgButton(dialog, IDC_IMPORT_WRONG_SIGN, session.mapping.wrongSign ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_IMPORT_ADD_MEMO, session.mapping.addMemo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_IMPORT_RECONCILED, session.mapping.markReconciled ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_IMPORT_ONLY_DOUBTS, session.onlyDoubts ? BST_CHECKED : BST_UNCHECKED);
  AddColumns(Item(dialog, IDC_IMPORT_LIST));
  ShowAll(dialog, state);
  // Runs last of the set-up and turns on both Relayout and the minimum size.
  RememberLayout(dialog, state);
  SetFocus(Item(dialog, IDC_IMPORT_LIST));
  return FALSE;  // the focus is set
}

// The chosen statement (the user's, else the file's first bank statement) planned against the
// register with the session's mapping; the file is not read again.
void PlanChosen(ImportSession& session) {
  const int count = static_cast<int>(session.file.statements.size());
  // The user's choice wins if the file still has that many statements; otherwise the reader's own
  // choice stays, and 0 is the last resort. With statement 3 asked for and two statements read,
  // the choice is left as the reader set it.
  if (session.statement >= 0 && session.statement < count) session.file.chosen = session.statement;
  if (session.file.chosen < 0 || session.file.chosen >= count) session.file.chosen = 0;
  // Cleared before the early return, so that a file without statements shows no rows of an earlier
  // plan. Planning again also discards the ticks the user changed.
  session.plan = ImportPlan{};
  if (count == 0 || session.list == nullptr) return;
  PlanOptions options;
  options.mapping = session.mapping;
  options.dateFormat = session.dateFormat;
  session.plan = BuildImportPlan(session.file.statements[static_cast<std::size_t>(session.file.chosen)],
                                 *session.list, options);
}

// A choice that changes how the file is read or mapped: read (the date order, the decimal mark)
// or only planned (the statement, the mapping) again at once.
void OnChoice(HWND dialog, PreviewState& state) {
  // Reads all the controls, whichever of them changed, so the session matches the dialog
  // afterwards.
  ImportSession& session = *state.session;
  const ReadChoices before = session.choices;
  session.choices.dateOrder = DATE_ORDERS[ComboChoice(dialog, IDC_IMPORT_DATE_ORDER)];
  session.choices.decimalMark = DECIMAL_MARKS[ComboChoice(dialog, IDC_IMPORT_DECIMAL_MARK)];
  // From the first choice on the session names a definite statement, the one the combo shows,
  // instead of -1.
  session.statement = ComboChoice(dialog, IDC_IMPORT_STATEMENT);
  session.mapping.wrongSign = Checked(dialog, IDC_IMPORT_WRONG_SIGN);
  session.mapping.addMemo = Checked(dialog, IDC_IMPORT_ADD_MEMO);
  session.mapping.markReconciled = Checked(dialog, IDC_IMPORT_RECONCILED);
  if (session.choices.dateOrder != before.dateOrder || session.choices.decimalMark != before.decimalMark)
    ReadAndPlan(session);
  else PlanChosen(session);
  ShowAll(dialog, state);
}

// Import: carried out while the dialog still stands (it is disabled, so a message the import
// shows, a failed save's, cannot have it pressed again), then the dialog ends. The file is saved
// before the dialog's windows are taken down.
INT_PTR OnImport(HWND dialog, PreviewState& state) {
  if (state.carriedOut) return TRUE;
  // Set before the call, because a message box shown by carryOut dispatches messages and a second
  // IDOK could arrive meanwhile. RunImportPreview reads it too, to know that the import is done.
  state.carriedOut = true;
  EnableWindow(dialog, FALSE);
  (*state.carryOut)();
  return EndWith(dialog, IDOK);
}

INT_PTR OnCommand(HWND dialog, int id, int code) {
  PreviewState* state = DialogData<PreviewState>(dialog);
  if (state == nullptr) return FALSE;
  switch (id) {
    case IDOK: return OnImport(dialog, *state);
    case IDCANCEL: return EndWith(dialog, IDCANCEL);
    case IDC_IMPORT_STATEMENT:
    case IDC_IMPORT_DATE_ORDER:
    case IDC_IMPORT_DECIMAL_MARK:
      // Other notifications, such as the list dropping down or losing focus, must not plan again,
      // since that would reset the ticks.
      if (code == CBN_SELCHANGE) OnChoice(dialog, *state);
      return TRUE;
    case IDC_IMPORT_WRONG_SIGN:
    case IDC_IMPORT_ADD_MEMO:
    case IDC_IMPORT_RECONCILED:
      if (code == BN_CLICKED) OnChoice(dialog, *state);
      return TRUE;
    case IDC_IMPORT_ONLY_DOUBTS:
      if (code == BN_CLICKED) {
        // Only the view changes, so the rows are listed again without a new plan and the ticks
        // survive.
        state->session->onlyDoubts = Checked(dialog, IDC_IMPORT_ONLY_DOUBTS);
        FillRows(dialog, *state);
      }
      return TRUE;
    default: return FALSE;
  }
}

// Leads from a list item to its plan row, with null for -1 or an item past the end, so callers can
// pass on what a hit test or focus search returned. The pointer holds only until the plan is built
// again.
PlannedRow* RowOfItem(PreviewState& state, int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= state.shown.size()) return nullptr;
  return &state.session->plan.rows[static_cast<std::size_t>(state.shown[static_cast<std::size_t>(item)])];
}

// What the list shows of one item: a column's text, and the box as the plan ticks it.
void OnGetDispInfo(PreviewState& state, NMLVDISPINFOA& info) {
  const int item = info.item.iItem;
  const PlannedRow* row = RowOfItem(state, item);
  if (row == nullptr) return;
  if (info.item.mask & LVIF_TEXT) {
    const std::size_t planRow = static_cast<std::size_t>(state.shown[static_cast<std::size_t>(item)]);
    // Made on first drawing, so a long statement costs conversions only for the rows scrolled into
    // view.
    if (!state.textsMade[planRow]) {
      state.texts[planRow] = RowTexts(*row, RegisterDateText);
      state.textsMade[planRow] = true;
    }
    const PreviewRowTexts& texts = state.texts[planRow];
    // In the order of COLUMNS, as iSubItem indexes both.
    const std::string* cells[] = {&texts.status,  &texts.date,    &texts.num,   &texts.description,
                                  &texts.payment, &texts.deposit, &texts.reason};
    const int column = info.item.iSubItem;
    if (info.item.pszText != nullptr && info.item.cchTextMax > 0 && column >= 0 && column < 7) {
      // The buffer belongs to the list, and its size is the limit for the copy.
      CopyTextN(info.item.pszText, static_cast<std::size_t>(info.item.cchTextMax), cells[column]->c_str());
    }
  }
  if (info.item.mask & LVIF_STATE) {
    // State images count from 1: 1 is the empty box and 2 the ticked one. The other state bits are
    // passed back unchanged.
    info.item.state = (info.item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(row->ticked ? 2 : 1);
    info.item.stateMask |= LVIS_STATEIMAGEMASK;
  }
}

// A row's check box: ticked rows go in; an error row cannot be ticked. The list keeps no boxes of
// its own, so a click on one or Space is the program's to carry out.
void ToggleItem(HWND dialog, PreviewState& state, int item) {
  PlannedRow* row = RowOfItem(state, item);
  if (row == nullptr) return;
  if (row->outcome == ImportOutcome::Error) {
    MessageBeep(MB_OK);
    return;
  }
  row->ticked = !row->ticked;
  // Redrawing this one item makes the list ask for its state again, which brings up the new tick.
  SendMessageA(Item(dialog, IDC_IMPORT_LIST), LVM_REDRAWITEMS, static_cast<WPARAM>(item), item);
  ShowTotals(dialog, state);
}

void OnListClick(HWND dialog, PreviewState& state, const NMITEMACTIVATE& click) {
  LVHITTESTINFO hit = {};
  hit.pt = click.ptAction;
  SendMessageA(Item(dialog, IDC_IMPORT_LIST), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  // Only a click on the box toggles; one elsewhere on the row merely selects. The flag shares its
  // bit with LVHT_ABOVE, but a point above the list has item -1, which RowOfItem turns away.
  if ((hit.flags & LVHT_ONITEMSTATEICON) != 0) ToggleItem(dialog, state, hit.iItem);
}

void OnListKey(HWND dialog, PreviewState& state, const NMLVKEYDOWN& key) {
  if (key.wVKey != VK_SPACE) return;
  // Searching from -1 includes the first item. With no focused item the answer is -1 and
  // ToggleItem does nothing.
  const int focused = static_cast<int>(
      SendMessageA(Item(dialog, IDC_IMPORT_LIST), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  ToggleItem(dialog, state, focused);
}

INT_PTR OnNotify(HWND dialog, const NMHDR* header) {
  PreviewState* state = DialogData<PreviewState>(dialog);
  if (state == nullptr || header->idFrom != IDC_IMPORT_LIST) return FALSE;
  switch (header->code) {
    case LVN_GETDISPINFOA:
      // The cast drops const because the answer is written into the notification's own structure;
      // the list reads it from there, not from the return value.
      OnGetDispInfo(*state, *reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(header)));
      break;
    case NM_CLICK: OnListClick(dialog, *state, *reinterpret_cast<const NMITEMACTIVATE*>(header)); break;
    case LVN_KEYDOWN: OnListKey(dialog, *state, *reinterpret_cast<const NMLVKEYDOWN*>(header)); break;
    default: break;
  }
  return FALSE;
}

INT_PTR CALLBACK ImportPreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourRequest(message)) return DialogBackground();
  PreviewState* state = DialogData<PreviewState>(dialog);
  switch (message) {
    case WM_INITDIALOG: return OnInit(dialog, lParam);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return OnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_SIZE:
      if (state != nullptr) Relayout(dialog, *state, LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_GETMINMAXINFO:
      // Before RememberLayout the minimum is zero, and the system's own limits are left in place.
      if (state != nullptr && state->minimum.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {state->minimum.cx, state->minimum.cy};
      }
      return TRUE;
    default: return FALSE;
  }
}

// The list view's class comes from comctl32, loaded the first time the preview is shown.
void RegisterListViewClass() {
  // Static, so the library is loaded once and its object outlives this call, as the list view
  // needs its window class for as long as the dialog is up.
  static SystemLibrary library("comctl32.dll");
  const auto initialise = library.Find<decltype(&InitCommonControlsEx)>("InitCommonControlsEx");
  if (initialise == nullptr) return;
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
  initialise(&classes);
}
}  // namespace

// The fallback order has to be set before reading, because the reader receives it within the
// choices. Reading replaces the file and its chosen index, so PlanChosen must follow to settle the
// index and match the plan to the new rows.
void ReadAndPlan(ImportSession& session) {
  session.choices.fallbackDateOrder = FallbackOrder(session.dateFormat);
  session.file = ReadStatementFile(session.bytes, session.choices);
  PlanChosen(session);
}

// The list view class is registered first, since the dialog's list control cannot be created
// without it. On IDOK carryOut runs once, either in OnImport or here; carriedOut tells which.
INT_PTR RunImportPreview(HWND owner, ImportSession& session, const std::function<void()>& carryOut) {
  RegisterListViewClass();
  PreviewState state;
  state.session = &session;
  state.carryOut = &carryOut;
  const INT_PTR result =
      RunModalDialog(owner, DLG_IMPORT, ImportPreviewProc, reinterpret_cast<LPARAM>(&state));
  if (result == IDOK && !state.carriedOut) carryOut();  // answered by a test's seam
  return result;
}
