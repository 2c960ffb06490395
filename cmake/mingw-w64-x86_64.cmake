# Cross-builds a 64-bit Windows console executable with the MinGW-w64 toolchain, linked
# statically so that it runs on its own, and runs what the build runs (the tests) under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KESTRAV_PLATFORM windows)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KESTRAV_WINE64 NAMES wine64 PATHS /usr/lib/wine)
if(KESTRAV_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_WINE64})
endif()
set(KESTRAV_EMULATOR_PACKAGE wine64)
