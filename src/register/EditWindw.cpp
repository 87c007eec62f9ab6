// One register field over its edit control (see EditWindw.h).
#include "register/EditWindw.h"

#include <cstring>

#include "base/BoundedText.h"
#include "base/Log.h"
#include "register/MainWindowShared.h"
#include "values/Amount.h"

EditWindw::EditWindw(int32_t id, int32_t kind)
    : m_Id(id),
      m_Text(),
      m_Index(id - FIRST_FIELD_ID),
      m_KeyAction(KEY_ACTION_NONE),
      m_Kind(kind),
      m_BadFlag(0),
      m_Shown(),
      m_ShownOn(nullptr) {}

HWND EditWindw::Handle() const {
  if (m_Index < 0 || m_Index >= EDIT_CONTROL_COUNT) return nullptr;
  return g_FieldHandles[m_Index];
}

void EditWindw::SetText(const char* text) {
  CopyText(m_Text, text);
  if (m_Kind == KIND_BALANCE || (m_Kind == KIND_AMOUNT && m_Text[0] != '\0')) {
    InsertThousandsCommas(m_Text);
  }
  HWND control = Handle();
  if (control != nullptr && control == m_ShownOn && std::strcmp(m_Shown, m_Text) == 0) return;
  SetWindowTextA(control, m_Text);
  // The user's keys and clicks, which move the caret and the selection without a notification,
  // make the field forget it (the field procedure sees them all first).
  CopyText(m_Shown, m_Text);
  m_ShownOn = control;
}

const char* EditWindw::ReadText(std::size_t maxChars) {
  if (maxChars > FIELD_TEXT_SIZE - 1) maxChars = FIELD_TEXT_SIZE - 1;
  m_Text[0] = '\0';
  HWND control = Handle();
  if (control != nullptr) GetWindowTextA(control, m_Text, static_cast<int>(maxChars + 1));
  m_Text[maxChars] = '\0';
  return m_Text;
}

void EditWindw::GetInput(FieldText& out) {
  ReadText(FIELD_READ_CHARS);
  m_BadFlag = 0;
  if (m_Kind == KIND_AMOUNT && (AmountHasBadChars(m_Text) || AmountOutOfRange(m_Text))) { m_BadFlag = 1; }
  CopyText(out, m_Text);
}

int32_t EditWindw::TakeBadFlag() {
  const int32_t flag = m_BadFlag;
  m_BadFlag = 0;
  return flag;
}

void EditWindw::SetFocusToField() {
  HWND control = Handle();
  ForgetShownText();
  // SetFocus(null) would take the focus from every window: without a control nothing moves.
  HWND previous = control != nullptr ? SetFocus(control) : nullptr;
  if (control == nullptr || GetFocus() != control) {
    LogMessage("EditWindw::SetFocusToField: FOCUS NOT SET  retHWND %i  error %i IsWindow %i",
               static_cast<int>(reinterpret_cast<INT_PTR>(previous)), static_cast<int>(GetLastError()),
               IsWindow(control) ? 1 : 0);
  }
}

void EditWindw::SelectAll() { Select(0, -1); }

void EditWindw::Select(int32_t start, int32_t end) {
  ForgetShownText();
  SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void EditWindw::GetSelection(int32_t& start, int32_t& end) const {
  DWORD first = 0;
  DWORD last = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
  start = static_cast<int32_t>(first);
  end = static_cast<int32_t>(last);
}
