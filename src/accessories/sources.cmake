# Sources of src/accessories: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AboutBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Calculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HotLinkText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellOpen.cpp
)
