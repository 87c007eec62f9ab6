# Sources of src/find: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FindMatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindEngine.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FindDialogState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindDialogClass.cpp
)
