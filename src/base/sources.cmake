# Sources of src/base: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
)
if(WIN32)
  list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogClockWin32.cpp ${CMAKE_CURRENT_LIST_DIR}/SystemLibrary.cpp)
else()
  list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogClockPosix.cpp)
endif()
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DataFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadsFolder.cpp
)
