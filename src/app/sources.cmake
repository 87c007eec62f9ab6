# Sources of src/app: WIN32_SOURCES only for Windows (WinMain.cpp is the program's own, in CMakeLists.txt).
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/InstanceGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupDialog.cpp
)
