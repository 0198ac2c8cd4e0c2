; The Windows installer of Quarvel: a 64-bit, Russian-speaking installer that puts the program in
; Program Files, a shortcut in the Start menu and an entry in Apps & features, and an uninstaller
; that takes all of them away again. Administrators run both silently with /S.
;
; cmake/QuarvelWindowsPackaging.cmake builds it, as
;   makensis -INPUTCHARSET UTF8 -DSETTINGS=quarvel-installer.nsh -DPROGRAM=quarvel.exe
;            -DOUTFILE=quarvel-VERSION-setup.exe quarvel.nsi
; SETTINGS holds the version and the texts (quarvel-installer.nsh.in).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include /CHARSET=UTF8 "${SETTINGS}"
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel"
; The Start menu's own folder, not a folder of ours: one shortcut needs none.
!define SHORTCUT "$SMPROGRAMS\Quarvel.lnk"

Name "Quarvel"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quarvel"
; A second install goes where the first went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quarvel ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The installer's own version record, in the program's language.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Quarvel"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка Quarvel"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${COPYRIGHT}"

; Program Files, the Start menu for all users and HKLM are an administrator's to change. A user
; who is none is told so; run silently, the installer ends with ERROR_ELEVATION_REQUIRED.
!macro RequireAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_ICONSTOP "Установить и удалить Quarvel может только администратор." /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro RequireAdministrator
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
FunctionEnd

Section "Quarvel"
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=quarvel.exe" "${PROGRAM}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\quarvel.exe" "" "$INSTDIR\quarvel.exe" 0 SW_SHOWNORMAL "" \
    "${DESCRIPTION}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quarvel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quarvel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Apps & features shows the size in KB of what was installed.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: the program writes no file, and a folder the user chose may
; hold other things, so the folder goes only when it is empty.
Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\quarvel.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
