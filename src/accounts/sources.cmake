# Sources of src/accounts: CORE_SOURCES build natively too (no <windows.h>); WIN32_SOURCES only for Windows.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BackupNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportFileName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewAccountRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenAccountState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserAction.cpp
)
list(APPEND WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AccountBackups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BalanceAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangePassword.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChooseAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreatePassword.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeleteAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeleteTransaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditAccountInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewAccountDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewTransaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PasswordEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintJob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintRangeDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemovePassword.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenameAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveAccount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupPassword.cpp
)
