; The player's installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\RecItem, with a Start-menu shortcut, an optional start with
; Windows and an entry in the system's list of installed programs.
;
; tools/package.sh compiles it with:
;   VERSION   the project version (1.2.3)
;   ARCH      win64 or win32
;   STAGE     the folder holding the files a player gets
;   FILES     an include with the macros INSTALL_FILES and REMOVE_FILES (one line per file)
;   OUTFILE   the setup program to write
;   ICON      the program's icon
; Silent use: setup.exe /S [/AUTOSTART=1|0] [/D=folder]; Uninstall.exe /S [/REMOVEDATA].

Unicode true
!if "${ARCH}" == "win64"
  Target amd64-unicode
!else
  Target x86-unicode
!endif
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "RecItem"
!define PUBLISHER "Ombrix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define UNINSTALLER "Uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The player's plans and the launcher's settings: never part of the program files.
!define DATA_DIR "$APPDATA\${PRODUCT}"
; What the player starts: the launcher, which finds the game and starts the tool.
!define LAUNCHER "RecItemLauncher.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${LAUNCHER}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\ReadMe.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "© ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"

!include "${FILES}"

; Ends a running launcher and tool before their files are replaced or removed. The
; launcher is asked to close (it closes the tool the way the tool's own close button
; does, so a player with unsaved plans is asked about them) and the tool directly
; when it runs without the launcher. Nothing is ever killed: while the tool stays
; open the player is asked to close it, and a silent run gives up (exit code 2)
; before anything is changed.
!define SYNCHRONIZE 0x00100000
; Time for the player to answer the tool's question.
!define WAIT_FOR_CLOSE_MS 60000
!define POLL_MS 250
!define FILE_MAP_READ 4
!define HOST_RECORD "Ombrix-LOL IPC"
!define TOOL_WINDOW_OFFSET 524

!macro CLOSE_RUNNING_PROGRAM un
Function ${un}OpenProcessOf
  ; $0: a window, or 0 -> $1: a handle on its process that can be waited on, or 0
  StrCpy $1 0
  ${If} $0 <> 0
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r2) i'
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r2) p .r1'
  ${EndIf}
FunctionEnd

Function ${un}HasEnded
  ; $1: a process handle, or 0 -> $2: 1 when it has ended
  StrCpy $2 1
  ${If} $1 <> 0
    System::Call 'kernel32::WaitForSingleObject(p r1, i 0) i .r3'
    ${If} $3 <> 0
      StrCpy $2 0
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ${un}FindToolWindow
  ; -> $R1: the tool's main window as the tool publishes it for its host (the shared
  ; record "Ombrix-LOL IPC", a 32-bit handle at offset 524), or 0
  StrCpy $R1 0
  System::Call 'kernel32::OpenFileMappingW(i ${FILE_MAP_READ}, i 0, w "${HOST_RECORD}") p .r0'
  ${If} $0 != 0
    System::Call 'kernel32::MapViewOfFile(p r0, i ${FILE_MAP_READ}, i 0, i 0, p 0) p .r1'
    ${If} $1 != 0
      IntPtrOp $2 $1 + ${TOOL_WINDOW_OFFSET}
      System::Call 'kernel32::RtlMoveMemory(*i .R1, p r2, p 4)'
      System::Call 'kernel32::UnmapViewOfFile(p r1)'
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  ${If} $R1 <> 0
    System::Call 'user32::IsWindow(p R1) i .r3'
    ${If} $3 = 0
      StrCpy $R1 0
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ${un}CloseRunningProgram
  Push $0
  Push $1
  Push $2
  Push $3
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
retry:
  StrCpy $R4 0
ask:
  FindWindow $R0 "RecItemLauncher"
  Call ${un}FindToolWindow
  ${If} $R0 = 0
  ${AndIf} $R1 = 0
    Goto done
  ${EndIf}
  StrCpy $0 $R0
  Call ${un}OpenProcessOf
  StrCpy $R2 $1
  StrCpy $0 $R1
  Call ${un}OpenProcessOf
  StrCpy $R3 $1
  DetailPrint "正在关闭 ${PRODUCT}……"
  ; A disabled main window is already asking the player something: no second request.
  StrCpy $3 1
  ${If} $R1 <> 0
    System::Call 'user32::IsWindowEnabled(p R1) i .r3'
  ${EndIf}
  ${If} $3 <> 0
    ${If} $R0 <> 0
      System::Call 'user32::PostMessageW(p R0, i ${WM_CLOSE}, p 0, p 0)'
    ${Else}
      System::Call 'user32::PostMessageW(p R1, i ${WM_CLOSE}, p 0, p 0)'
    ${EndIf}
  ${EndIf}
wait:
  StrCpy $1 $R2
  Call ${un}HasEnded
  StrCpy $0 $2
  StrCpy $1 $R3
  Call ${un}HasEnded
  ${If} $0 = 1
  ${AndIf} $2 = 1
    System::Call 'kernel32::CloseHandle(p R2)'
    System::Call 'kernel32::CloseHandle(p R3)'
    ; Look again: for a copy started meanwhile, or one whose process could not be
    ; followed (within the same time limit).
    ${If} $R4 >= ${WAIT_FOR_CLOSE_MS}
      Goto still_running
    ${EndIf}
    Sleep ${POLL_MS}
    IntOp $R4 $R4 + ${POLL_MS}
    Goto ask
  ${EndIf}
  ${If} $R4 < ${WAIT_FOR_CLOSE_MS}
    Sleep ${POLL_MS}
    IntOp $R4 $R4 + ${POLL_MS}
    Goto wait
  ${EndIf}
  System::Call 'kernel32::CloseHandle(p R2)'
  System::Call 'kernel32::CloseHandle(p R3)'
still_running:
  ; Aborting from here stops the calling section: the exit code is 2.
  ${IfNot} ${Silent}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} 仍在运行。请先在 ${PRODUCT} 中保存或放弃未保存的方案并关闭它，然后点击“重试”。" \
      IDRETRY retry
  ${EndIf}
  Abort "${PRODUCT} 仍在运行，未做任何更改。"
done:
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PROGRAM ""
!insertmacro CLOSE_RUNNING_PROGRAM "un."

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetShellVarContext current
  Call CloseRunningProgram
  SetOutPath "$INSTDIR"
  ; The picture caches beside the program were drawn from the old version's
  ; pictures: the new version draws its own.
  RMDir /r "$INSTDIR\ItemBlue"
  RMDir /r "$INSTDIR\HeroBlue"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${LAUNCHER}" "" "$INSTDIR\${LAUNCHER}" 0
SectionEnd

Section /o "开机时自动启动 ${PRODUCT}" SecAutostart
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\${LAUNCHER}"'
SectionEnd

Section "-Register"
  ${IfNot} ${SectionIsSelected} ${SecAutostart}
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  ${EndIf}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${LAUNCHER},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
  SetShellVarContext current
  ; An earlier installation's choice stands until the player changes it.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  ${If} $0 != ""
    !insertmacro SelectSection ${SecAutostart}
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AUTOSTART=" $2
  ${IfNot} ${Errors}
    ${If} $2 == "1"
      !insertmacro SelectSection ${SecAutostart}
    ${ElseIf} $2 == "0"
      !insertmacro UnselectSection ${SecAutostart}
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}" UnSecProgram
  SectionIn RO
  SetShellVarContext current
  Call un.CloseRunningProgram
  !insertmacro REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir /r "$INSTDIR\ItemBlue"
  RMDir /r "$INSTDIR\HeroBlue"
  ; Not recursive: whatever else the player put into the folder stays.
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.同时删除我的出装方案和设置（%APPDATA%\${PRODUCT}）" UnSecData
  RMDir /r "${DATA_DIR}"
SectionEnd

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEDATA" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSecData}
  ${EndIf}
FunctionEnd
