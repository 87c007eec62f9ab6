# Sources of src/ui/register: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowShared.cpp
)
