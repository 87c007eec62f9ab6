// The single-instance check (see InstanceGuard.h).
#include "app/InstanceGuard.h"

#include "base/BoundedText.h"
#include "base/Log.h"

// Every running copy of the executable maps this section to the same memory.
HWND SharedMainWindow __attribute__((section(".shared"), shared)) = nullptr;
static_assert(sizeof SharedMainWindow == 4, "the shared cell is 4 bytes");

const char INSTANCE_GUID[] = "-6F3A2C41-9B7E-4D15-A8C2-3E5F71B09D64";
static_assert(sizeof INSTANCE_GUID - 1 == 37, "a hyphen and 36 GUID characters");

InstanceGuard g_InstanceGuard;

namespace {
constexpr DWORD ALREADY_EXISTS = 183;  // ERROR_ALREADY_EXISTS
constexpr int MUTEX_NAME_SIZE = 64;

// The other copy's window comes back from the taskbar and to the front. While one of its
// message boxes or dialogs is up, that window comes to the front and the main window stays
// disabled: taking input there would run the register under the question (a click on another
// row before "Yes" to Delete Transaction would delete that row). A main window disabled with
// nothing up in front of it takes input again.
void ActivateOtherCopy(HWND other) {
  if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
  HWND popup = GetLastActivePopup(other);
  const bool questionUp = !IsWindowEnabled(other) && popup != nullptr && popup != other &&
                          IsWindowVisible(popup) && IsWindowEnabled(popup);
  if (!questionUp) EnableWindow(other, TRUE);
  SetForegroundWindow(questionUp ? popup : other);
}
}  // namespace

HandleOwner::~HandleOwner() {
  if (m_Handle != nullptr) CloseHandle(m_Handle);
}

bool InstanceGuard::IsFirstInstance(const char* prefix, const char* suffix) {
  char name[MUTEX_NAME_SIZE];
  FormatText(name, "%s%s", prefix, suffix);
  if (m_Handle != nullptr) CloseHandle(m_Handle);
  m_Handle = CreateMutexA(nullptr, TRUE, name);
  const DWORD error = GetLastError();
  if (m_Handle != nullptr) ReleaseMutex(m_Handle);
  if (error != ALREADY_EXISTS) return true;

  HWND other = SharedMainWindow;
  if (other == nullptr) return false;
  ActivateOtherCopy(other);
  LogMessage("hOther %i  hGlobal %i", static_cast<int>(reinterpret_cast<INT_PTR>(other)),
             static_cast<int>(reinterpret_cast<INT_PTR>(SharedMainWindow)));
  return false;
}
