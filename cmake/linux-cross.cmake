# Cross-builds for Linux on another processor with Debian's cross toolchain for the Debian
# architecture KESTRAV_ARCH (a cache variable, which the presets take from the environment), as
# its row of linux-machines.txt describes it, and runs what the build runs (the tests) under
# qemu-user, with the toolchain's own libraries for a program that is not static.
set(machines ${CMAKE_CURRENT_LIST_DIR}/linux-machines.txt)
file(STRINGS ${machines} rows REGEX "^[^#]")
set(known "")
foreach(row IN LISTS rows)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(GET row 0 architecture)
    list(APPEND known ${architecture})
    if(architecture STREQUAL KESTRAV_ARCH)
        list(GET row 1 KESTRAV_TRIPLE)
        list(GET row 2 CMAKE_SYSTEM_PROCESSOR)
        list(GET row 3 qemu)
    endif()
endforeach()
if(NOT KESTRAV_TRIPLE)
    list(JOIN known " " known)
    message(FATAL_ERROR "Set KESTRAV_ARCH to one of the architectures of ${machines}: ${known} "
        "(for a preset, in the environment: KESTRAV_ARCH=armhf cmake --workflow --preset "
        "linux-cross).")
endif()
set(KESTRAV_DEBIAN_ARCH ${KESTRAV_ARCH})
# The compiler checks run this file again in projects of their own, which need the row too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRAV_ARCH)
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
