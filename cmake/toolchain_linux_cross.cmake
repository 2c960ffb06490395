# Cross-builds for Linux on another processor with Debian's cross toolchain for the Debian
# architecture KESTRAV_ARCH (a cache variable, which the presets take from the environment), as
# its row of linux_machines.txt describes it, and runs what the build runs (the tests) under
# qemu-user, with the toolchain's own libraries for a program that is not static.
include(${CMAKE_CURRENT_LIST_DIR}/read_table.cmake)
foreach(column triple processor qemu rpm)
    kestrav_table(machine_${column} linux_machines ${column}
        WHERE debian=${KESTRAV_ARCH} HOLDING static=linux-cross)
endforeach()
if(NOT machine_triple)
    kestrav_table(known linux_machines debian WHERE static=linux-cross)
    list(JOIN known " " known)
    message(FATAL_ERROR "Set KESTRAV_ARCH to one of the cross-built architectures of "
        "linux_machines.txt (this machine's own is the linux-static preset's): "
        "${known} (for a preset, in the environment: KESTRAV_ARCH=armhf cmake --workflow "
        "--preset linux-cross).")
endif()
set(KESTRAV_TRIPLE ${machine_triple})
set(KESTRAV_DEBIAN_ARCH ${KESTRAV_ARCH})
set(KESTRAV_RPM_ARCH ${machine_rpm})
# The compiler checks run this file again in projects of their own, which need the row too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRAV_ARCH)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${machine_processor})

set(CMAKE_CXX_COMPILER ${KESTRAV_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRAV_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KESTRAV_QEMU ${machine_qemu})
if(KESTRAV_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_QEMU} -L /usr/${KESTRAV_TRIPLE})
endif()
set(KESTRAV_EMULATOR_NEED qemu-user)
