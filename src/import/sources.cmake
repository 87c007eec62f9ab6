# Sources of src/import: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CsvColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportDates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QifReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextDecoding.cpp
)
