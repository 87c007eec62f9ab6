# Sources of src/accounts: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NewAccountRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenAccountState.cpp
)
list(APPEND WIN32_SOURCES
)
