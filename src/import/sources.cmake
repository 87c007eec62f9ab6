# Sources of src/import: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CsvColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportApply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportDates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportMatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportPlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportPreviewText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportReason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxTokenizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QifReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatementFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextDecoding.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImportPreview.cpp
)
