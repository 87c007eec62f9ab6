# Sources of src/register: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GridState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterScrollBarCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleBarCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelAccumulator.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BalanceBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloseCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditWindw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldProc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridFindTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainPaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowShared.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreCommandChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterRefresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterScrollBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollBarEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleBar.cpp
)
