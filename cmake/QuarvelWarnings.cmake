# The project's warnings, written once, for the build that includes this and for the nested build
# of the Windows tests' Linux side (tests/win32/host), which is given QUARVEL_WERROR: the
# compiler's for every C++ target, and makensis's for the Windows installer
# (QUARVEL_MAKENSIS_WARNINGS, its options). Warnings are errors where the project's own builds run
# (the Makefile, CI); a packager's build with a newer compiler only reports a new warning.
option(QUARVEL_WERROR "Treat warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
set(QUARVEL_MAKENSIS_WARNINGS)
if(QUARVEL_WERROR)
  add_compile_options(-Werror)
  set(QUARVEL_MAKENSIS_WARNINGS -WX)
endif()
