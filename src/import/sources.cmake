# Sources of src/import: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImportApply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportMatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportPlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportReason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextDecoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatementFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxTokenizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfxReader.cpp
  # DELETE AT MERGE with ReaderStubs.cpp: stand-ins until the QIF and CSV readers land.
  ${CMAKE_CURRENT_LIST_DIR}/ReaderStubs.cpp
)
