// EditWindw: one field of the register grid, a thin wrapper of one edit control that keeps the
// text it last read or wrote.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "register/GridTypes.h"

constexpr std::size_t FIELD_TEXT_SIZE = 90;
constexpr std::size_t FIELD_READ_CHARS = 88;  // what GetInput reads from the control
using FieldText = char[FIELD_TEXT_SIZE];

class EditWindw {
 public:
  EditWindw(int32_t id, int32_t kind);
  EditWindw(const EditWindw&) = delete;
  EditWindw& operator=(const EditWindw&) = delete;

  // The edit control (g_FieldHandles[m_Index]); null before the controls exist.
  HWND Handle() const;

  // Puts text into the buffer and the control; an amount that is not empty, and a balance
  // always, gets its thousands commas first. A control that already shows that text is left
  // alone (see m_Shown).
  void SetText(const char* text);
  // The control's text, caret or selection may have changed by other means than SetText (the
  // user typed or clicked in it, it took the focus): the next SetText writes the control
  // whatever it shows.
  void ForgetShownText() { m_ShownOn = nullptr; }
  // Reads at most 88 characters into the buffer, clears the bad flag and, for an amount, sets
  // it when the text has bad characters or is out of range (the range check strips the buffer
  // to digits and points); then copies the buffer to out.
  void GetInput(FieldText& out);
  // Reads at most maxChars characters of the control into the buffer, with no checks.
  const char* ReadText(std::size_t maxChars);
  // Returns the bad flag and clears it.
  int32_t TakeBadFlag();

  // Gives the keyboard focus to the control; a failure is only logged.
  void SetFocusToField();
  void SelectAll();

  // Selection of the control (EM_SETSEL / EM_GETSEL semantics).
  void Select(int32_t start, int32_t end);
  void GetSelection(int32_t& start, int32_t& end) const;

  int32_t m_Id;  // control identifier 1130..1264
  FieldText m_Text;  // the text as last read or written
  int32_t m_Index;  // m_Id - 1130, the index into g_FieldHandles
  int32_t m_KeyAction;  // KeyAction of the last event in this field (RunWindow)
  int32_t m_Kind;  // FieldKind
  int32_t m_BadFlag;  // set by GetInput when an amount text is rejected

 private:
  // Writing an edit control's text costs a text layout and a repaint, so a refill writes only the
  // controls whose text changes. m_Shown is what SetText last wrote into the control m_ShownOn;
  // while m_ShownOn is that control (not a later one of the same identifier) the control shows
  // m_Shown with the caret at its start, nothing selected and nothing to undo, exactly as a new
  // SetWindowTextA would leave it. Null when that is not known.
  FieldText m_Shown;
  HWND m_ShownOn;
};
