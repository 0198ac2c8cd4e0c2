# Toolchain file of the arm64 cross build (`make cross-arm64`): Debian's cross compiler, Debian's
# arm64 libraries installed beside the amd64 ones (multiarch), FLTK's and the accessibility
# module's development files from the sysroot that scripts/arm64-sysroot unpacks into the build
# folder, and qemu-user to run what was built. Tools that run during the build are built for the
# build machine (cmake/HostTools.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT QUARVEL_ARM64_SYSROOT)
  set(QUARVEL_ARM64_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
endif()
# The checks CMake compiles in folders of their own read this file again: the build's sysroot, not one there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEL_ARM64_SYSROOT)
list(APPEND CMAKE_PREFIX_PATH ${QUARVEL_ARM64_SYSROOT}/usr)

# Programs are the build machine's; libraries and headers are found in the arm64 folders only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config reads the arm64 modules unpacked into the sysroot (ATK, the AT-SPI bridge, GLib and
# what they require), never the build machine's, and puts the sysroot before the paths they name.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QUARVEL_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${QUARVEL_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QUARVEL_ARM64_SYSROOT}/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

find_program(QUARVEL_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUARVEL_QEMU_AARCH64})

# The Debian package is for arm64 and its library dependencies are looked up among arm64 packages.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
