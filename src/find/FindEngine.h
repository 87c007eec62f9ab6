// The find engine: searches the register field by field and row by row from the focus cell
// downwards, wraps round once to the top, and moves the grid to the match. It keeps its state
// between searches so that each search continues after the previous match.
#pragma once
#include <string>
#include <string_view>

#include "data/TransactionList.h"
#include "find/FindMatch.h"
#include "find/FindTarget.h"

class DateEntry;

constexpr char FIND_MESSAGE_TITLE[] = "Tarvellan";
constexpr char FIND_MESSAGE_START[] = "Cannot find ";
// Rows of the grid's page for the scrolling rule; the grid itself has 19.
constexpr int FIND_PAGE_ROWS = 18;

class FindEngine {
 public:
  FindEngine(TransactionList& list, FindTarget& target, const DateEntry& dates);
  virtual ~FindEngine();
  FindEngine(const FindEngine&) = delete;
  FindEngine& operator=(const FindEngine&) = delete;

  // Before the dialog opens: the focused cell's selection becomes the one to restore, and a
  // non-empty selected text the search text.
  void CaptureSelection();
  // Selects restoreStart..restoreEnd in the grid's focused cell.
  void RestoreSelection();

  std::string GetSearchText() const { return m_SearchText; }
  void SetSearchText(const std::string& text) { m_SearchText = text; }
  void SetOptions(int matchCase, int wholeWord);

  // The start of the next search: a view position, a grid field and a character position.
  // The reconciled-mark column (field 0) starts at the row's date.
  void SetStart(int row, int field, int position);
  // The position for SetStart in the focused field: its selection end, except after a match that
  // the field could not show whole (a zero amount shows empty, so the "0.00" matched there left
  // the selection cut at the field's end): then the match's end, so that the next search goes on
  // after that match instead of finding it again.
  int ResumePosition(int row, int field, int selectionEnd, int shownLength) const;

  // 0 when the register is empty (nothing changes); 1 when a search ran.
  int Search(FindWindowHandle dialogWindow, FindWindowHandle owner, TransactionNode* first, RegisterView view,
             const char* account);

  // The steps of a search, reachable for tests.
  void Reset(const std::string& account);
  bool SearchWithWrap(FindWindowHandle owner, TransactionNode* first, RegisterView view,
                      const std::string& account);
  bool SearchFrom(TransactionNode* first, RegisterView view);
  // Whether a pass from the current start searches every field of every row, as the second
  // pass after the wrap does.
  bool StartsAtTheTop() const;
  bool MatchRow(const TransactionRecord& row);
  int MatchField(std::string_view text);

  int matchCase() const { return m_MatchCase; }
  int wholeWord() const { return m_WholeWord; }
  int startRow() const { return m_StartRow; }
  int field() const { return m_Field; }
  int matchPos() const { return m_MatchPos; }
  int matchEnd() const { return m_MatchEnd; }
  int selStart() const { return m_SelStart; }
  int selEnd() const { return m_SelEnd; }
  int restoreStart() const { return m_RestoreStart; }
  int restoreEnd() const { return m_RestoreEnd; }
  int lastView() const { return m_LastView; }
  const std::string& lastAccount() const { return m_LastAccount; }

 private:
  void ShowMatch(int position);
  void ShowNotFound(FindWindowHandle owner);

  TransactionList& m_List;
  FindTarget& m_Target;
  const DateEntry& m_Dates;
  SearchReach m_Reach;  // of m_SearchText, set at the start of each pass

  std::string m_SearchText;
  int m_MatchCase = 0;
  int m_WholeWord = 0;
  FindWindowHandle m_DialogWindow = nullptr;
  int m_SelStart = 0;
  int m_SelEnd = 0;
  int m_RestoreStart = 0;
  int m_RestoreEnd = 0;
  std::string m_LastAccount;
  int m_LastView = -1;
  int m_StartRow = -1;
  int m_Field = FIND_ROW_DONE;
  int m_MatchPos = 0;
  int m_MatchEnd = -1;
};
