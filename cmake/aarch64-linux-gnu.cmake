# Cross-builds for 64-bit ARM Linux with Debian's aarch64 toolchain, and runs what the build
# runs (the tests) under qemu-user. Linked statically, the program needs none of the target's
# libraries at run time.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# The Debian architecture whose package build flags apply.
set(KESTRAV_DEBIAN_ARCH arm64)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KESTRAV_QEMU_AARCH64 qemu-aarch64)
if(KESTRAV_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
set(KESTRAV_EMULATOR_PACKAGE qemu-user)
