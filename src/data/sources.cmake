# Sources of src/data: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TransactionList.cpp
)
list(APPEND WIN32_SOURCES
)
