# Sources of src/framework: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CommonDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogBaseClass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanceSubclasser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaceDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowBaseClass.cpp
)
