# Toolchain file of the Windows build (`make windows`): Debian's MinGW-w64 cross compiler with
# POSIX threads, a 64-bit program for Windows 10 and later that needs no DLL but Windows' own, and
# Wine to run what was built (tests/support/with-wine). Tools that run during the build are built
# for the build machine (cmake/HostTools.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Programs are the build machine's; libraries and headers are found among MinGW's only.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10's API, in its wide-character form.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DUNICODE -D_UNICODE")
# libgcc, libstdc++ and winpthread are linked into each executable, so that it runs where MinGW's
# DLLs are not installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Each build folder keeps its own Wine prefixes; see tests/support/with-wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/support/with-wine --prefixes
                                  ${CMAKE_BINARY_DIR}/wine)
