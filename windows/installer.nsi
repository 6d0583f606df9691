; The installer: per user, no administrator, into
; %LOCALAPPDATA%\Programs\plompwissel, with a Start-menu shortcut, the
; program's icon, and an uninstaller that takes all of it away (but for its
; own copy in %TEMP%\~nsuN.tmp, which it runs from, as every NSIS one). Neither
; replaces nor removes a copy of the program that runs: the user is asked to
; close it, and silently it ends with exit status 2. makensis -DVERSION=...
; -DEXE=... -DICON=... -DFINISH=... -DOUT=... installer.nsi; /S installs and uninstalls
; silently. It speaks Dutch, or English to a user whose Windows speaks
; English.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\plompwissel"
; The class of the program's window, which a running copy has.
!define WINDOW_CLASS "plompwissel.TForm1"
Name "plompwissel"
; The line under the pages names the program, not the tool that made it.
BrandingText "plompwissel ${VERSION}"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\plompwissel"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The program's picture beside the finish page, where NSIS has its own.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${FINISH}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\plompwissel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one for a user whose language the installer does not speak.
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"
LangString StartProgram ${LANG_DUTCH} "plompwissel starten"
LangString StartProgram ${LANG_ENGLISH} "Start plompwissel"
LangString StartProgram ${LANG_FRENCH} "Lancer plompwissel"
LangString StartProgram ${LANG_GERMAN} "plompwissel starten"
LangString StillRunning ${LANG_DUTCH} "plompwissel draait nog. Sluit het en kies Opnieuw."
LangString StillRunning ${LANG_ENGLISH} "plompwissel is still running. Close it and choose Retry."
LangString StillRunning ${LANG_FRENCH} "plompwissel est encore ouvert. Fermez-le et choisissez Réessayer."
LangString StillRunning ${LANG_GERMAN} "plompwissel läuft noch. Schließen Sie es und wählen Sie Wiederholen."

VIProductVersion "${VERSION}.0"
!macro VersionKeys LANGUAGE DESCRIPTION
    VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "plompwissel"
    VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "Copyright 2026 the plompwissel authors; MIT"
!macroend
!insertmacro VersionKeys ${LANG_DUTCH} "plompwissel installeren"
!insertmacro VersionKeys ${LANG_ENGLISH} "Install plompwissel"
!insertmacro VersionKeys ${LANG_FRENCH} "Installer plompwissel"
!insertmacro VersionKeys ${LANG_GERMAN} "plompwissel installieren"

!macro CloseRunningCopy
    ${Do}
        FindWindow $0 "${WINDOW_CLASS}"
        ${If} $0 == 0
            ${Break}
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDCANCEL`
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${Loop}
!macroend

Function .onInit
    !insertmacro CloseRunningCopy
FunctionEnd

Function un.onInit
    !insertmacro CloseRunningCopy
FunctionEnd

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=plompwissel.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\plompwissel.lnk" "$INSTDIR\plompwissel.exe"
    WriteRegStr HKCU "${KEY}" "DisplayName" "plompwissel"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "Publisher" "the plompwissel authors"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\plompwissel.exe"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
    ; All it installs, in kilobytes, as Windows' list of programs shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\plompwissel.lnk"
    Delete "$INSTDIR\plompwissel.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${KEY}"
SectionEnd
