; Tarvellan's installer, made by scripts/release.sh with makensis from the staged release folder.
; It installs the program, its help page, the sample account, README.txt and LICENSE.txt into
; Program Files, adds a Start-menu shortcut and an entry in Add/Remove Programs, copies the sample
; account into the installing user's account folder when none is there, and resets the start-up
; password of that user. The uninstaller removes what the installer put into Program Files and
; never touches the account files in Documents\QuenmarkGames\Tarvellan or the options in the
; application data.
;
; makensis -DVERSION=4.09 -DVERSION4=4.9.0.0 -DSTAGE=<folder> -DICON=<file> -DOUTFILE=<file> Tarvellan.nsi

Unicode true
SetCompressor /SOLID lzma
; No file times inside the installer: the same files make the same installer bytes.
SetDateSave off

!include "MUI2.nsh"

!define PRODUCT "Tarvellan"
!define MAKER "Quenmark Games"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvellan"
; The running program holds this mutex (its window class and instance GUID).
!define INSTANCE_MUTEX "CheckClass-6F3A2C41-9B7E-4D15-A8C2-3E5F71B09D64"
!define OPTIONS_FILE "QuenmarkGames\Tarvellan\Options.dta"
!define ACCOUNT_FOLDER "QuenmarkGames\Tarvellan"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${MAKER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2025 ${MAKER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Drawn by scripts/make-images.py.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/Wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/Wizard.bmp"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tarvellan.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\help\check.htm"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the Tarvellan guide"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running Tarvellan would keep its files in use and write its options (with the old password)
; when it ends: the user closes it first. A silent run gives up.
!macro WaitUntilTarvellanEnds
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${INSTANCE_MUTEX}") p .r0'
    IntPtrCmp $0 0 closed
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tarvellan is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    Abort
  closed:
!macroend

Function .onInit
  !insertmacro WaitUntilTarvellanEnds
FunctionEnd

Function un.onInit
  !insertmacro WaitUntilTarvellanEnds
FunctionEnd

; Reinstalling resets the start-up password: the options file of the installing user keeps its
; settings and gets an empty password field. The field holds 9 bytes at offset 804 of the
; 813-byte file, each stored as the plain byte minus the program's key byte; an empty password
; (nine zero bytes) is therefore stored as the key's negatives. A file of another size or version
; is left alone: the program replaces such a file with the defaults, which have no password.
Function ResetStartupPassword
  SetShellVarContext current
  StrCpy $R0 "$APPDATA\${OPTIONS_FILE}"
  SetShellVarContext all
  IfFileExists "$R0" 0 done
  ClearErrors
  FileOpen $R1 "$R0" a
  IfErrors done
  FileSeek $R1 0 END $R2
  IntCmp $R2 813 0 close close
  FileSeek $R1 0 SET
  FileReadByte $R1 $R3
  IntCmp $R3 253 0 close close
  ; Version -3: bytes FD FF FF FF.
  FileReadByte $R1 $R3
  IntCmp $R3 255 0 close close
  FileReadByte $R1 $R3
  IntCmp $R3 255 0 close close
  FileReadByte $R1 $R3
  IntCmp $R3 255 0 close close
  FileSeek $R1 804 SET
  FileWriteByte $R1 0xA5
  FileWriteByte $R1 0xE9
  FileWriteByte $R1 0x3D
  FileWriteByte $R1 0xD2
  FileWriteByte $R1 0x6F
  FileWriteByte $R1 0xB3
  FileWriteByte $R1 0x58
  FileWriteByte $R1 0xCA
  FileWriteByte $R1 0x8E
  DetailPrint "The start-up password has been reset."
  close:
  FileClose $R1
  done:
FunctionEnd

; The sample account goes into the installing user's account folder only when that folder has
; none: a sample the user has changed, or an account of that name, stays as it is.
Function InstallSampleAccount
  SetShellVarContext current
  StrCpy $R0 "$DOCUMENTS\${ACCOUNT_FOLDER}"
  SetShellVarContext all
  IfFileExists "$R0\SAMPLE.TVL" done
  CreateDirectory "$R0"
  CopyFiles /SILENT "$INSTDIR\SAMPLE.TVL" "$R0\SAMPLE.TVL"
  DetailPrint "The sample account is in $R0."
  done:
FunctionEnd

Section "Tarvellan"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}/Tarvellan.exe"
  File "${STAGE}/SAMPLE.TVL"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  SetOutPath "$INSTDIR\help"
  File "${STAGE}/help/*.*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tarvellan.exe" "" "$INSTDIR\Tarvellan.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tarvellan.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  Call InstallSampleAccount
  Call ResetStartupPassword
SectionEnd

; Only what the installer put there; the folder itself goes only when nothing else is left in it.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\Tarvellan.exe"
  Delete "$INSTDIR\SAMPLE.TVL"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  RMDir /r "$INSTDIR\help"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
