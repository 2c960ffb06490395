# Cross-builds a Windows console executable with the MinGW-w64 toolchain for the processor
# KESTRAV_WINDOWS_ARCH (a cache variable: x86_64, where it is not set, or i686), linked
# statically so that it runs on its own, and runs what the build runs (the tests) under Wine:
# its 64-bit loader for x86_64, its 32-bit one for i686, each as Debian installs it.
# KESTRAV_WINDOWS_PROCESSOR is the processor as Windows names it, in the program's manifest.
if(NOT KESTRAV_WINDOWS_ARCH)
    set(KESTRAV_WINDOWS_ARCH x86_64)
endif()
if(KESTRAV_WINDOWS_ARCH STREQUAL "x86_64")
    set(wine wine64)
    set(KESTRAV_WINDOWS_PROCESSOR amd64)
elseif(KESTRAV_WINDOWS_ARCH STREQUAL "i686")
    set(wine wine)
    set(KESTRAV_WINDOWS_PROCESSOR x86)
else()
    message(FATAL_ERROR "KESTRAV_WINDOWS_ARCH is x86_64 or i686, not ${KESTRAV_WINDOWS_ARCH}")
endif()
# The compiler checks run this file again in projects of their own, which need it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRAV_WINDOWS_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${KESTRAV_WINDOWS_ARCH})
set(KESTRAV_PLATFORM windows)

set(CMAKE_CXX_COMPILER ${KESTRAV_WINDOWS_ARCH}-w64-mingw32-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRAV_WINDOWS_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's loaders themselves: the 32-bit one only in Wine's own folder, as the wine on the
# PATH is a wrapper that picks a loader by the program.
if(wine STREQUAL "wine")
    find_program(KESTRAV_WINE NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
else()
    find_program(KESTRAV_WINE NAMES wine64 PATHS /usr/lib/wine)
endif()
if(KESTRAV_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_WINE})
endif()
set(KESTRAV_EMULATOR_NEED ${wine})
