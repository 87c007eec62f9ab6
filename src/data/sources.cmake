# Sources of src/data: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AccountFileCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountInfoCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ByteChannel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeSerializer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorReporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenAccountState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QifExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunningBalances.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Serializer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreamExceptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransactionList.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AccountBackups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFileBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreamFile.cpp
)
