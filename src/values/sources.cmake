# Sources of src/values: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Amount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateErrorCore.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DateError.cpp
)
