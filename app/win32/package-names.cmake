# Read by cpack for each Windows package it makes (CPACK_PROJECT_CONFIG_FILE): the installer
# quarvel-VERSION-setup.exe, and the zip quarvel-VERSION-portable.zip with the program and its
# licence at its top, where a Windows user who unpacks it looks.
if(CPACK_GENERATOR STREQUAL "NSIS64")
  set(CPACK_PACKAGE_FILE_NAME "quarvel-${CPACK_PACKAGE_VERSION}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "quarvel-${CPACK_PACKAGE_VERSION}-portable")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
