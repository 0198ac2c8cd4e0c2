# Toolchain file of the browser build (`make web`): Debian's Emscripten (3.1.6: clang 14, binaryen,
# its libc++ 13 and musl, its libraries prebuilt in a frozen cache), WebAssembly that a page loads
# and that node runs (the tests, through CMAKE_CROSSCOMPILING_EMULATOR). Tools that run during the
# build are built for the build machine (cmake/HostTools.cmake).
set(QUARVEL_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's folder")
find_program(QUARVEL_NODE node REQUIRED)
# Node 18 and later have a fetch of their own, which 3.1.6's loader would ask for the .wasm file by
# its path; without it the loader reads the file as node's loaders before it did. A page fetches it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUARVEL_NODE} --no-experimental-fetch)
include(${QUARVEL_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions, as the toolkit reports errors by them: Emscripten's JavaScript-based ones, which
# its prebuilt libraries (libc++-except) come with.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# No eval and no new Function in the glue, so that the page's Content-Security-Policy can forbid
# them; long double written by printf in full (it is a 128-bit quad here).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sDYNAMIC_EXECUTION=0 -sPRINTF_LONG_DOUBLE=1")
# The link minifies the glue with Debian's acorn, which node finds only on this path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Libraries linked whole (the toolkit's classes register themselves): wasm-ld knows the flags, CMake
# does not know it does.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
