// What the in-process register grid tests share: a parent window of their own holding the
// register's real controls over an empty register, and the grid's state put back afterwards.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include "data/OpenAccountState.h"
#include "data/TransactionList.h"
#include "register/EditGrid.h"
#include "register/GridState.h"
#include "register/MainWindowShared.h"
#include "register/RegisterControls.h"
#include "values/DateEntry.h"

namespace grid_test {

// As the main window does, the fields' notifications reach the grid (a text set from outside).
inline LRESULT CALLBACK GridParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && lParam != 0) g_Grid.OnFieldNotification(LOWORD(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

class GridTest : public ::testing::Test {
 protected:
  // A visible 820 x 600 parent of the window class parentClass with the register's controls in
  // it; the register emptied, shown whole, with M/D/Y dates. Call with ASSERT_NO_FATAL_FAILURE.
  void OpenGrid(const char* parentClass) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = GridParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = parentClass;
    RegisterClassA(&windowClass);
    parent_ = CreateWindowExA(0, parentClass, "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 600,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    SetForegroundWindow(parent_);
    g_XOffset = 0;
    CreateRegisterControls(parent_, GetModuleHandleA(nullptr));
    g_Register.Clear();
    g_Register.SetView(RegisterView::All);
    g_DateEntry.SetDateFormat(DATE_FORMAT_MDY);
  }

  // Takes the parent and its controls down and leaves an empty register in its usual view.
  void CloseGrid() {
    DestroyWindow(parent_);
    for (HWND& control : g_FieldHandles) control = nullptr;
    g_hScrollBar = nullptr;
    g_Register.Clear();
    g_Register.SetView(RegisterView::Current);
    lastFilledRow = -1;
    for (auto& entry : nodeTable) entry = nullptr;
    RowsModified = false;
  }

  HWND parent_ = nullptr;
};

}  // namespace grid_test
