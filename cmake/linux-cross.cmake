# Cross-builds for Linux on another processor with Debian's cross toolchain for the GNU triple
# KESTRAV_TRIPLE (a cache variable, set by each preset), and runs what the build runs (the tests)
# under qemu-user, with the toolchain's own libraries for a program that is not static.
if(NOT KESTRAV_TRIPLE)
    message(FATAL_ERROR "Set KESTRAV_TRIPLE to the GNU triple of the target, such as "
        "arm-linux-gnueabihf.")
endif()
# The compiler checks run this file again in projects of their own, which need the triple too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRAV_TRIPLE)

# For each triple: the processor as CMake names it, the Debian architecture whose package
# flags and package name apply, and the qemu-user program that runs it. Neither of the last two
# follows from the triple.
set(targets
    "aarch64-linux-gnu aarch64 arm64 qemu-aarch64"
    "arm-linux-gnueabi arm armel qemu-arm"
    "arm-linux-gnueabihf arm armhf qemu-arm"
    "i686-linux-gnu i686 i386 qemu-i386"
    "powerpc64le-linux-gnu ppc64le ppc64el qemu-ppc64le"
    "riscv64-linux-gnu riscv64 riscv64 qemu-riscv64"
    "s390x-linux-gnu s390x s390x qemu-s390x")
foreach(target IN LISTS targets)
    separate_arguments(target)
    list(GET target 0 triple)
    if(triple STREQUAL KESTRAV_TRIPLE)
        list(GET target 1 CMAKE_SYSTEM_PROCESSOR)
        list(GET target 2 KESTRAV_DEBIAN_ARCH)
        list(GET target 3 qemu)
    endif()
endforeach()
if(NOT KESTRAV_DEBIAN_ARCH)
    message(FATAL_ERROR "No Debian architecture is known for the triple ${KESTRAV_TRIPLE}.")
endif()
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_CXX_COMPILER ${KESTRAV_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRAV_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KESTRAV_QEMU ${qemu})
if(KESTRAV_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_QEMU} -L /usr/${KESTRAV_TRIPLE})
endif()
set(KESTRAV_EMULATOR_PACKAGE qemu-user)
