; The setup of Dienstbogen for Windows: installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Dienstbogen, with a Start menu entry and an uninstaller that keeps the user's data
; (the database and the settings lie in the documents folder, which the setup never touches).
; makensis -DVERSION=1.1 -DSTAGE=<the installed folder> -DICON=<the program icon> -DOUTFILE=<the setup> dienstbogen.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dienstbogen"

Name "Dienstbogen"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Dienstbogen"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Dienstbogen ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "Dienstbogen"
VIAddVersionKey /LANG=1031 "FileDescription" "Dienstbogen ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Dienstbogen; Qt unter der LGPL 3"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\dienstbogen.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; A running program holds its executable open without sharing it for writing: then the file cannot be replaced or
; removed, and the setup says so instead of leaving half a program behind.
!macro RefuseWhileRunning
    IfFileExists "$INSTDIR\dienstbogen.exe" 0 +7
    ClearErrors
    FileOpen $0 "$INSTDIR\dienstbogen.exe" a
    IfErrors 0 +3
    MessageBox MB_ICONSTOP|MB_OK "Dienstbogen läuft noch. Bitte beenden Sie Dienstbogen und versuchen Sie es noch einmal." /SD IDOK
    Abort
    FileClose $0
!macroend

Section "Dienstbogen"
    !insertmacro RefuseWhileRunning
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortcut "$SMPROGRAMS\Dienstbogen.lnk" "$INSTDIR\dienstbogen.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Dienstbogen"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Dienstbogen"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dienstbogen.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !insertmacro RefuseWhileRunning
    Delete "$SMPROGRAMS\Dienstbogen.lnk"
    ; Only what the setup put there: a folder the user chose may hold other files.
    Delete "$INSTDIR\dienstbogen.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\Lizenzen"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
