# The Windows packages, made by CPack (cmake/Packaging.cmake includes this in the Windows build)
# from what the install rules below put in place, quarvel.exe and LICENSE.txt:
#   quarvel-VERSION-setup.exe      the installer: NSIS64, from app/win32/NSIS.template.in
#   quarvel-VERSION-portable.zip   ZIP: the program and its licence, to run from any folder
# The default build makes both in the build folder (target quarvel_windows_packages), as
# `cpack` there does. Needs the product version text and the notices (the top CMakeLists.txt).
include_guard(GLOBAL)

# Debian's makensis, with its 64-bit Unicode stubs; it runs on the build machine.
find_program(QUARVEL_MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(CPACK_GENERATOR "NSIS64;ZIP")
# Each package's name, and the zip's files at its top, as a Windows user unpacks it: read by cpack
# for each generator.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/app/win32/package-names.cmake)

# The installer's script is the project's own, in CPack's template's place: it keeps the installer
# as it was written (one shortcut, no folder of ours in the Start menu or the registry's Software).
set(CPACK_MODULE_PATH ${CMAKE_SOURCE_DIR}/app/win32)
set(CPACK_NSIS_EXECUTABLE ${QUARVEL_MAKENSIS})
set(QUARVEL_LICENSE_FILE ${CMAKE_SOURCE_DIR}/LICENSE)
set(QUARVEL_ICON_FILE ${CMAKE_SOURCE_DIR}/ui/pictures/icon.ico)
set(CPACK_QUARVEL_INSTALLER_SETTINGS ${CMAKE_BINARY_DIR}/packaging/quarvel-installer.nsh)
configure_file(${CMAKE_SOURCE_DIR}/app/win32/quarvel-installer.nsh.in ${CPACK_QUARVEL_INSTALLER_SETTINGS} @ONLY)
# makensis's warnings are errors where the compiler's are (cmake/QuarvelWarnings.cmake).
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2 ${QUARVEL_MAKENSIS_WARNINGS})

# The packages carry the program without its debugging information, as the Debian package does:
# this copy, which the install rules take and the tests and the start-up benchmark compare with.
set(QUARVEL_PACKAGED_PROGRAM ${CMAKE_BINARY_DIR}/packaging/quarvel.exe)
add_custom_command(OUTPUT ${QUARVEL_PACKAGED_PROGRAM}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${QUARVEL_PACKAGED_PROGRAM} $<TARGET_FILE:quarvel>
  DEPENDS quarvel
  VERBATIM)
# The licence under the name a Windows user opens: LICENSE.txt opens in Notepad.
install(PROGRAMS ${QUARVEL_PACKAGED_PROGRAM} DESTINATION .)
install(FILES ${QUARVEL_LICENSE_FILE} DESTINATION . RENAME LICENSE.txt)

set(QUARVEL_INSTALLER ${CMAKE_BINARY_DIR}/quarvel-${PROJECT_VERSION}-setup.exe)
set(QUARVEL_PORTABLE_ZIP ${CMAKE_BINARY_DIR}/quarvel-${PROJECT_VERSION}-portable.zip)
add_custom_command(OUTPUT ${QUARVEL_INSTALLER} ${QUARVEL_PORTABLE_ZIP}
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}
  DEPENDS ${QUARVEL_PACKAGED_PROGRAM} ${QUARVEL_LICENSE_FILE} ${QUARVEL_ICON_FILE} ${CPACK_QUARVEL_INSTALLER_SETTINGS}
          ${CMAKE_SOURCE_DIR}/app/win32/NSIS.template.in ${CPACK_PROJECT_CONFIG_FILE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the installer and the portable zip"
  VERBATIM)
add_custom_target(quarvel_windows_packages ALL DEPENDS ${QUARVEL_INSTALLER} ${QUARVEL_PORTABLE_ZIP})
# Where the tests find the packages and what went into them, from any directory of the build.
set_target_properties(quarvel_windows_packages PROPERTIES
  QUARVEL_INSTALLER ${QUARVEL_INSTALLER} QUARVEL_PORTABLE_ZIP ${QUARVEL_PORTABLE_ZIP}
  QUARVEL_PACKAGED_PROGRAM ${QUARVEL_PACKAGED_PROGRAM} QUARVEL_LICENSE_FILE ${QUARVEL_LICENSE_FILE})
