# The Windows packages of the program target quarvel, made in the build folder by the target
# quarvel_windows_packages, part of the default build:
#   quarvel-VERSION-setup.exe      the installer (NSIS, app/win32/quarvel.nsi)
#   quarvel-VERSION-portable.zip   the program and its licence, to run from any folder
# Include it in the Windows build where the product version text and the notices are set
# (app/CMakeLists.txt's directory, or one below it). Sets QUARVEL_INSTALLER and
# QUARVEL_PORTABLE_ZIP to the packages' paths.
include_guard(GLOBAL)

foreach(variable IN ITEMS QUARVEL_PRODUCT_VERSION_TEXT QUARVEL_COMPANY_NAME QUARVEL_LEGAL_COPYRIGHT
                          QUARVEL_COMMENTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "QuarvelWindowsPackaging needs ${variable}, set before it is included")
  endif()
endforeach()

# Debian's makensis, with its 64-bit Unicode stubs; it runs on the build machine.
find_program(QUARVEL_MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH REQUIRED)

get_filename_component(quarvel_source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(QUARVEL_LICENSE_FILE ${quarvel_source}/LICENSE)
set(QUARVEL_ICON_FILE ${quarvel_source}/ui/pictures/icon.ico)
set(QUARVEL_INSTALLER ${CMAKE_BINARY_DIR}/quarvel-${PROJECT_VERSION}-setup.exe)
set(QUARVEL_PORTABLE_ZIP ${CMAKE_BINARY_DIR}/quarvel-${PROJECT_VERSION}-portable.zip)

# The packages carry the program without its debugging information, as the Debian package does.
set(packaged_program ${CMAKE_BINARY_DIR}/packaging/quarvel.exe)
add_custom_command(OUTPUT ${packaged_program}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${packaged_program} $<TARGET_FILE:quarvel>
  DEPENDS quarvel
  VERBATIM)

set(installer_script ${quarvel_source}/app/win32/quarvel.nsi)
set(installer_settings ${CMAKE_BINARY_DIR}/packaging/quarvel-installer.nsh)
configure_file(${quarvel_source}/app/win32/quarvel-installer.nsh.in ${installer_settings} @ONLY)
# makensis's warnings are errors where the compiler's are (cmake/QuarvelWarnings.cmake).
add_custom_command(OUTPUT ${QUARVEL_INSTALLER}
  COMMAND ${QUARVEL_MAKENSIS} -V2 ${QUARVEL_MAKENSIS_WARNINGS} -INPUTCHARSET UTF8 -DSETTINGS=${installer_settings}
          -DPROGRAM=${packaged_program} -DOUTFILE=${QUARVEL_INSTALLER} ${installer_script}
  DEPENDS ${packaged_program} ${installer_script} ${installer_settings} ${QUARVEL_LICENSE_FILE} ${QUARVEL_ICON_FILE}
  COMMENT "Making the installer ${QUARVEL_INSTALLER}"
  VERBATIM)

# The zip holds the files under the names a Windows user opens: LICENSE.txt opens in Notepad.
set(portable ${CMAKE_BINARY_DIR}/packaging/portable)
add_custom_command(OUTPUT ${QUARVEL_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable} ${QUARVEL_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}
  COMMAND ${CMAKE_COMMAND} -E copy ${packaged_program} ${portable}/quarvel.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${QUARVEL_LICENSE_FILE} ${portable}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${portable}
          ${CMAKE_COMMAND} -E tar cf ${QUARVEL_PORTABLE_ZIP} --format=zip quarvel.exe LICENSE.txt
  DEPENDS ${packaged_program} ${QUARVEL_LICENSE_FILE}
  COMMENT "Making the portable zip ${QUARVEL_PORTABLE_ZIP}"
  VERBATIM)

add_custom_target(quarvel_windows_packages ALL DEPENDS ${QUARVEL_INSTALLER} ${QUARVEL_PORTABLE_ZIP})
# Where the tests find the packages and what went into them, from any directory of the build.
set_target_properties(quarvel_windows_packages PROPERTIES
  QUARVEL_INSTALLER ${QUARVEL_INSTALLER} QUARVEL_PORTABLE_ZIP ${QUARVEL_PORTABLE_ZIP}
  QUARVEL_PACKAGED_PROGRAM ${packaged_program} QUARVEL_LICENSE_FILE ${QUARVEL_LICENSE_FILE})
