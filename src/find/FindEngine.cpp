// The find engine's state machine: the start, the two passes, the walk over the view and the
// move of the grid to the match.
#include "find/FindEngine.h"

#include <cmath>

FindEngine::FindEngine(TransactionList& list, FindTarget& target, const DateEntry& dates)
    : m_List(list), m_Target(target), m_Dates(dates) {}

FindEngine::~FindEngine() = default;

void FindEngine::CaptureSelection() {
  int start = 0;
  int end = 0;
  const bool selected = m_Target.GetFocusSelection(&start, &end);
  if (!selected) start = end = 0;
  m_SelStart = m_RestoreStart = start;
  m_SelEnd = m_RestoreEnd = end;
  if (!selected) return;
  const std::string text = m_Target.GetFocusSelectedText();
  if (!text.empty()) m_SearchText = text;
}

void FindEngine::RestoreSelection() { m_Target.SelectInFocusCell(m_RestoreStart, m_RestoreEnd); }

void FindEngine::SetOptions(int matchCase, int wholeWord) {
  m_MatchCase = matchCase;
  m_WholeWord = wholeWord;
}

void FindEngine::SetStart(int row, int field, int position) {
  m_StartRow = row;
  m_Field = field;
  m_MatchPos = position;
  m_MatchEnd = -1;
  if (field == 0) {
    m_Field = FIND_DATE_FIELD;
    m_MatchPos = -1;
  }
}

int FindEngine::ResumePosition(int row, int field, int selectionEnd, int shownLength) const {
  const bool atLastMatch = m_MatchEnd != -1 && row == m_StartRow && field == m_Field;
  const bool selectionWasCut = m_MatchEnd > shownLength && selectionEnd == shownLength;
  return atLastMatch && selectionWasCut ? m_MatchEnd : selectionEnd;
}

int FindEngine::Search(FindWindowHandle dialogWindow, FindWindowHandle owner, TransactionNode* first,
                       RegisterView view, const char* account) {
  if (first == nullptr) return 0;
  m_DialogWindow = dialogWindow;
  const std::string thisAccount = account != nullptr ? account : "";
  if (m_LastAccount.empty() || m_LastView != static_cast<int>(view)) {
    m_LastAccount = thisAccount;
  } else if (m_LastAccount != thisAccount) {
    // Another account was opened since the last search: start at the top of its register.
    Reset(thisAccount);
  }
  SearchWithWrap(owner, first, view, thisAccount);
  return 1;
}

void FindEngine::Reset(const std::string& account) {
  m_LastAccount = account;
  m_StartRow = -1;
  m_Field = FIND_ROW_DONE;
  m_MatchEnd = -1;
  m_MatchPos = -1;
}

bool FindEngine::SearchWithWrap(FindWindowHandle owner, TransactionNode* first, RegisterView view,
                                const std::string& account) {
  const bool wholeRegister = StartsAtTheTop();
  if (SearchFrom(first, view)) return true;
  // The second pass covers the whole register, the rows before the start included; after a
  // first pass that did, it would find nothing new.
  Reset(account);
  if (!wholeRegister && SearchFrom(first, view)) return true;
  ShowNotFound(owner);
  return false;
}

bool FindEngine::StartsAtTheTop() const {
  return m_StartRow <= 0 && (m_Field == FIND_ROW_DONE || (m_Field == FIND_DATE_FIELD && m_MatchPos <= 0));
}

bool FindEngine::SearchFrom(TransactionNode* first, RegisterView view) {
  m_LastView = static_cast<int>(view);
  m_Reach = ReachOf(m_SearchText);
  int position = 0;
  for (TransactionNode* node = first; node != nullptr; node = node->next) {
    if (view == RegisterView::Current && IsReconciled(*node->record)) continue;
    if (position >= m_StartRow && MatchRow(*node->record)) {
      m_StartRow = position;
      m_RestoreStart = m_MatchPos;
      m_RestoreEnd = m_MatchEnd;
      ShowMatch(position);
      return true;
    }
    ++position;
  }
  return false;
}

bool FindEngine::MatchRow(const TransactionRecord& row) {
  if (m_Field == FIND_ROW_DONE) m_Field = FIND_DATE_FIELD;
  if (m_Field < FIND_DATE_FIELD || m_Field > FIND_DEPOSIT_FIELD) {
    // Not a searched column: nothing in this row; the next row begins at the start of its date.
    m_Field = FIND_ROW_DONE;
    m_MatchPos = -1;
    return false;
  }
  // Formatting every date and amount of every row is most of a search's cost; a text that
  // none of them can hold needs none formatted (damaged ones, which may show any character,
  // are formatted and searched).
  const bool amountsMayMatch = m_Reach.inAmounts;
  SearchTextBuffer buffer;
  for (int f = m_Field; f <= FIND_DEPOSIT_FIELD; ++f) {
    m_Field = f;
    const bool amount = f == FIND_PAYMENT_FIELD || f == FIND_DEPOSIT_FIELD;
    const bool skipped =
        amount ? !amountsMayMatch && std::isfinite(f == FIND_PAYMENT_FIELD ? row.payment : row.deposit)
               : f == FIND_DATE_FIELD && !MayOccurInDateText(m_Reach, row);
    if (skipped) {
      m_MatchPos = -1;
      m_MatchEnd = -1;
      continue;
    }
    if (MatchField(FieldSearchText(row, f, m_Dates, buffer)) != -1) return true;
  }
  m_Field = FIND_ROW_DONE;
  return false;
}

int FindEngine::MatchField(std::string_view text) {
  if (m_MatchPos == -1) m_MatchPos = 0;
  const bool matchCase = m_MatchCase != 0;
  for (;;) {
    m_MatchPos = FindFrom(text, m_SearchText, m_MatchPos, matchCase);
    m_MatchEnd = m_MatchPos == -1 ? -1 : m_MatchPos + static_cast<int>(m_SearchText.size());
    if (m_WholeWord == 0 || m_MatchPos == -1) return m_MatchPos;
    if (IsWholeWord(text, m_SearchText, m_MatchPos)) return m_MatchPos;
    ++m_MatchPos;  // try the next occurrence
  }
}

void FindEngine::ShowMatch(int position) {
  if (position < FIND_PAGE_ROWS && m_List.visibleCount() < FIND_PAGE_ROWS) {
    // The whole view fits on one page: show it from its top and move only the focus. A view
    // that shrank while scrolled (rows reconciled or deleted) is brought back to its top first,
    // so that grid row `position` really shows the matched record.
    if (m_List.topIndex() != 0) m_List.SetTopAtVisibleIndex(0);
    m_Target.RefillRows(m_List.top());
    m_Target.SetFocusIndexes(position, m_Field);
  } else {
    m_List.SetTopAtVisibleIndex(position);
    m_Target.RefillRows(m_List.top());
    m_Target.SetFocusIndexes(0, m_Field);
  }
  RestoreSelection();
  m_Target.UpdateScrollBar();
}

void FindEngine::ShowNotFound(FindWindowHandle owner) {
  std::string text(FIND_MESSAGE_START);
  text += '"';
  text += m_SearchText;
  text += '"';
  m_Target.ShowMessage(owner, text.c_str(), FIND_MESSAGE_TITLE, FIND_MESSAGE_FLAGS);
  m_Target.GiveFocusTo(m_DialogWindow);
  RestoreSelection();
}
