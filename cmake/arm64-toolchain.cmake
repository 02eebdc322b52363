# Cross-building for 64-bit ARM (Debian's arm64, as on a Raspberry Pi) on an amd64 machine with
# Debian's cross compiler and the arm64 libraries installed beside the amd64 ones (multiarch):
#   cmake -S . -B build-arm64 --toolchain cmake/arm64-toolchain.cmake
# Qt's moc, rcc, uic, lupdate and lrelease are the host's (QT_HOST_PATH); the arm64 programs run
# at build and test time under qemu-aarch64-static, which finds the arm64 loader and libraries in
# their multiarch folders.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# pkg-config reads the arm64 descriptions only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Libraries, headers and CMake packages from the arm64 side only; programs (cmark, gzip, ...)
# from the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake files")
# The translation tools (lupdate, lrelease) are the host's as well; Qt looks for them beside the
# arm64 Qt otherwise, where no package puts them.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)

find_program(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# The Debian package's architecture and the arm64 libraries dpkg-shlibdeps reads.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
