; The installer: per user, no administrator, into
; %LOCALAPPDATA%\Programs\plompwissel, with a Start-menu shortcut and an
; uninstaller that leaves nothing behind. makensis -DVERSION=... -DEXE=...
; -DOUT=... installer.nsi; /S installs and uninstalls silently.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\plompwissel"
Name "plompwissel"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\plompwissel"
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "plompwissel"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "plompwissel installeren"
VIAddVersionKey "LegalCopyright" "Copyright 2026 the plompwissel authors; MIT"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Dutch.nlf"
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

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
    ; In kilobytes, as Windows' list of programs shows it.
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\plompwissel.lnk"
    Delete "$INSTDIR\plompwissel.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${KEY}"
SectionEnd
