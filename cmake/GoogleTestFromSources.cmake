# GoogleTest and GoogleMock built in this build from the sources Debian's googletest package
# installs, for a compiler Debian ships no GoogleTest for (MinGW-w64, Emscripten). Its build defines what
# find_package(GTest) would: GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
include_guard(GLOBAL)

set(QUARVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${QUARVEL_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are not in ${QUARVEL_GOOGLETEST_SOURCE}: "
                      "install Debian's googletest package (make windows-deps)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own threads, not winpthread's emulation of POSIX ones; a page's program has one thread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
# The project's warnings are for its own code: the sources are built without them.
get_directory_property(quarvel_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${QUARVEL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${quarvel_compile_options}")
